#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one listener of an `Event`, to remove it again.
using ListenerId = std::uint64_t;

/// A list of listeners that a control calls (a button's click, a slider's new value...).
/// Listeners run in the order they were added. A listener may add or remove listeners while
/// the event runs: the change applies from the next `Invoke`.
template <class... Args>
class Event {
 public:
  /// Adds a listener; the id removes it again.
  ListenerId AddListener(std::function<void(Args...)> listener) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls every listener with the arguments.
  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;  // listeners may edit the list
    for (const Entry& e : snapshot) {
      if (e.listener) e.listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::function<void(Args...)> listener;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
