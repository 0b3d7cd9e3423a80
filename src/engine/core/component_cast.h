#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// `dynamic_cast<T*>(object)` for the scene's hot loops. The scene walks thousands of
/// components a frame looking for images, colliders or handlers, and with GCC each failing
/// `dynamic_cast` compares type names as strings. An object's type fixes where (and whether)
/// its T part sits, so the answer is kept per dynamic type in a small table of each thread:
/// the first object of a type pays for one real `dynamic_cast`, later ones for a look-up.
/// The table is plain data (no destructor, no heap), so it also serves code that runs while
/// the program exits.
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
  thread_local Entry table[kSlots];
  auto* base = const_cast<Base*>(object);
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
