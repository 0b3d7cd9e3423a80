/*
 * Keeps a table of slots through which a handle finds its live object. Construction takes a slot,
 * reusing a freed one first, and destruction empties it and raises its generation, so handles
 * given out earlier stop matching. Resolve compares the two generations.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/assert.h"

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// Index 0 is never handed out, so a default Handle never resolves.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}
std::uint64_t g_gone = 0;
}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = this;
  handle_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slot = Slots()[handle_.index];
  TESSARO_ASSERT(slot.object == this && slot.generation == handle_.generation, "handle table out of step");
  slot.object = nullptr;
  // With slot 5 at generation 1, this makes it 2: a kept handle {5, 1} reads null even after a new
  // object takes the slot as {5, 2}.
  ++slot.generation;
  FreeSlots().push_back(handle_.index);
  ++g_gone;
}

Object* Object::Resolve(Handle handle) {
  if (handle.index == 0) return nullptr;
  const auto& slots = Slots();
  if (handle.index >= slots.size()) return nullptr;
  const auto& slot = slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

std::uint64_t Object::GoneCount() { return g_gone; }

}  // namespace engine
