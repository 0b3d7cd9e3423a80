#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zarnith {

/// An event without arguments. Each subscription carries a key (the subscriber's address,
/// or any stable token) so that it can be removed again; one key holds one subscription.
class Event {
 public:
  /// Subscribes `handler` under `key`, replacing an earlier subscription under that key.
  void Add(const void* key, std::function<void()> handler) {
    Remove(key);
    handlers_.emplace_back(key, std::move(handler));
  }
  void Remove(const void* key) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == key; });
  }
  [[nodiscard]] bool HasSubscribers() const { return !handlers_.empty(); }
  [[nodiscard]] int subscriberCount() const { return static_cast<int>(handlers_.size()); }
  /// Calls every handler in subscription order; a handler may subscribe or unsubscribe.
  void Raise() const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) {
      if (entry.second) entry.second();
    }
  }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> handlers_;
};

}  // namespace zarnith
