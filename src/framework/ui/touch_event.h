#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zarnith {

/// An event without arguments whose subscriptions may change from any thread: each change
/// is atomic, and a raise calls the subscribers present when it began. Each subscription
/// carries a key (the subscriber's address or any stable token) to remove it again.
class TouchEvent {
 public:
  using Handler = std::function<void()>;

  /// Subscribes `handler` under `key`, replacing an earlier subscription under that key.
  void Add(const void* key, Handler handler) {
    std::lock_guard guard(mutex_);
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == key; });
    handlers_.emplace_back(key, std::move(handler));
  }
  void Remove(const void* key) {
    std::lock_guard guard(mutex_);
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == key; });
  }
  void Clear() {
    std::lock_guard guard(mutex_);
    handlers_.clear();
  }
  [[nodiscard]] bool HasSubscribers() const {
    std::lock_guard guard(mutex_);
    return !handlers_.empty();
  }
  /// Calls every subscriber in subscription order; nothing without subscribers.
  void Raise() const {
    std::vector<std::pair<const void*, Handler>> snapshot;
    {
      std::lock_guard guard(mutex_);
      snapshot = handlers_;
    }
    for (const auto& entry : snapshot) {
      if (entry.second) entry.second();
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<const void*, Handler>> handlers_;
};

}  // namespace zarnith
