/*
 * Keeps entries sorted by wake order, so a binary search finds the place to insert or erase. Both
 * edits also shift the cursor of a running Visit, so hooks may change the list without an entry
 * being skipped or repeated.
 */
#include "engine/core/phase_list.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

std::size_t PhaseList::Position(std::uint64_t order) const {
  return static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), order,
                                                   [](const Entry& e, std::uint64_t o) { return e.order < o; }) -
                                  entries_.begin());
}

void PhaseList::Add(const Component& component) {
  const std::size_t at = Position(component.wakeOrder_);
  if (at < entries_.size() && entries_[at].order == component.wakeOrder_) return;
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{component.wakeOrder_, component.handle()});
  // Behind the one being visited (or that one itself, back again): not visited this pass.
  if (visiting_ && component.wakeOrder_ <= visited_) ++next_;
}

void PhaseList::Remove(const Component& component) {
  const std::size_t at = Position(component.wakeOrder_);
  if (at >= entries_.size() || entries_[at].order != component.wakeOrder_) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  // With next_ at 3, erasing index 1 moves the unvisited entries down one, so next_ becomes 2.
  if (visiting_ && at < next_) --next_;
}

void PhaseList::DropGone() {
  // Erasing here would not adjust next_; until a later sweep, Visit skips handles that resolve to
  // null.
  if (visiting_) return;
  std::erase_if(entries_, [](const Entry& e) { return Object::Resolve(e.handle) == nullptr; });
}

}  // namespace engine
