#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/assert.h"

namespace engine {

/// Identifies a live engine object; the generation changes when the slot is reused, so an
/// old handle never resolves to a newer object.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
};

/// Base of every scene object and component. Registers itself in the handle table on
/// construction and leaves it on destruction, which is what makes `Ref` read null.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] Handle handle() const { return handle_; }

  /// The object with this handle, or null once it is destroyed.
  [[nodiscard]] static Object* Resolve(Handle handle);
  /// Objects destroyed so far: lists of handles need sweeping only when it moved.
  [[nodiscard]] static std::uint64_t GoneCount();

 private:
  Handle handle_;
};

/// `Ref<T>` is a weak, generation-checked handle: it reads as null once its object is destroyed.
/// Copyable, cheap, and safe to hold across frames and routine waits; test it (or `get()`)
/// before `->` or `*`, which assert that the object is alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                             // NOLINT: a null Ref reads naturally as nullptr
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}  // NOLINT

  [[nodiscard]] T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
  T* operator->() const { return Alive(); }
  T& operator*() const { return *Alive(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* Alive() const {
    T* object = get();
    TESSARO_ASSERT(object != nullptr, "Ref used after its object was destroyed");
    return object;
  }
  Handle handle_;
};

}  // namespace engine
