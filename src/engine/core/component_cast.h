#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace component_cast_detail {
// Whether this thread keeps the tables: 0 not asked yet, 1 yes, 2 no.
inline thread_local signed char role = 0;
inline std::atomic<bool> claimed{false};
// The tables serve the first thread that casts (the main thread, which owns the scene).
// Tables in every thread would put 3 KB a cast type (about 110 KB) into each thread the
// program starts, painters and audio included, none of which walk the scene.
inline bool KeepsTables() {
  if (role == 0) role = claimed.exchange(true) ? 2 : 1;
  return role == 1;
}
}  // namespace component_cast_detail

/// `dynamic_cast<T*>(object)` for the scene's hot loops. The scene walks thousands of
/// components a frame looking for images, colliders or handlers, and with GCC each failing
/// `dynamic_cast` compares type names as strings. An object's type fixes where (and whether)
/// its T part sits, so the answer is kept per dynamic type in a small table: the first
/// object of a type pays for one real `dynamic_cast`, later ones for a look-up. Only the
/// thread that casts first keeps tables; others cast directly. The table is plain data (no
/// destructor, no heap), so it also serves code that runs while the program exits.
template <class T, class From>
[[nodiscard]] T* ComponentCast(From* object) {
  static_assert(std::is_polymorphic_v<From> && std::is_polymorphic_v<std::remove_cv_t<T>>);
  if (!object) return nullptr;
  using Base = std::remove_cv_t<From>;
  using Target = std::remove_cv_t<T>;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  constexpr std::size_t kSlots = 128;  // a power of two; two types in one slot just take turns
  static Entry table[kSlots];
  auto* base = const_cast<Base*>(object);
  if (!component_cast_detail::KeepsTables()) return dynamic_cast<T*>(object);
  const std::type_info* type = &typeid(*base);
  Entry& entry = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1)];
  if (entry.type != type) {
    Target* cast = dynamic_cast<Target*>(base);
    entry = {type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(base) : 0,
             cast != nullptr};
  }
  if (!entry.is) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(base) + entry.offset);
}

}  // namespace engine
