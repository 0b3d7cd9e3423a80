#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

/// The theme-changed event: subscribers in the order they subscribed, each keyed by its
/// owner so it can leave again. Subscribing and leaving replace the list as a whole, so a
/// change made by a subscriber does not disturb the notification in progress.
class ThemeChangedEvent {
 public:
  using Handler = std::function<void(bool)>;

  /// Adds a subscriber; an owner already subscribed is replaced at its place.
  void Subscribe(const void* owner, Handler handler) {
    auto next = std::make_shared<List>(*list_);
    for (auto& entry : *next) {
      if (entry.first == owner) {
        entry.second = std::move(handler);
        list_ = std::move(next);
        return;
      }
    }
    next->emplace_back(owner, std::move(handler));
    list_ = std::move(next);
  }
  void Unsubscribe(const void* owner) {
    auto next = std::make_shared<List>(*list_);
    std::erase_if(*next, [&](const auto& entry) { return entry.first == owner; });
    list_ = std::move(next);
  }
  [[nodiscard]] bool empty() const { return list_->empty(); }
  [[nodiscard]] int count() const { return static_cast<int>(list_->size()); }
  /// Calls every subscriber of the list as it stands now, in order.
  void Raise(bool isDarkTheme) const {
    const std::shared_ptr<const List> snapshot = list_;
    for (const auto& entry : *snapshot) entry.second(isDarkTheme);
  }
  void Clear() { list_ = std::make_shared<List>(); }

 private:
  using List = std::vector<std::pair<const void*, Handler>>;
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace game
