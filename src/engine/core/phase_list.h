#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

/// Components in the order they woke, for one phase of the frame. Joining and leaving keep
/// that order, also while the list is being visited: one that joins behind the component
/// being visited is visited in this pass, one that joins ahead of it is not, as a walk over
/// every component in waking order that skipped the idle ones would do.
class PhaseList {
 public:
  void Add(const Component& component);
  void Remove(const Component& component);
  /// Calls `hook` for each component that woke before `wokeBefore`, in waking order.
  template <class Hook>
  void Visit(std::uint64_t wokeBefore, Hook hook);
  /// Drops the entries of components that are gone.
  void DropGone();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t order;
    Handle handle;
  };
  [[nodiscard]] std::size_t Position(std::uint64_t order) const;

  std::vector<Entry> entries_;
  // While visiting: the index of the next entry to visit, and the order of the last visited.
  std::size_t next_ = 0;
  std::uint64_t visited_ = 0;
  bool visiting_ = false;
};

template <class Hook>
void PhaseList::Visit(std::uint64_t wokeBefore, Hook hook) {
  visiting_ = true;
  visited_ = 0;
  for (next_ = 0; next_ < entries_.size() && entries_[next_].order < wokeBefore;) {
    visited_ = entries_[next_].order;
    const Handle handle = entries_[next_++].handle;
    if (auto* c = static_cast<Component*>(Object::Resolve(handle))) hook(*c);
  }
  visiting_ = false;
}

}  // namespace engine
