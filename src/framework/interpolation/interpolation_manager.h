#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/interpolation/interpolation_pool.h"

namespace zarnith {

/// The host's pools, one per value kind, each created by the first `Pop` of its kind.
class InterpolationManager {
 public:
  static constexpr int kInitialPoolCapacity = 5;

  /// An interpolation of kind T from the pool of T, reset to these values.
  template <class T>
  std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, typename Interpolation<T>::Setter setter) {
    auto& pool = pools[std::type_index(typeid(T))];
    if (!pool) pool = std::make_unique<InterpolationPool<T>>(kInitialPoolCapacity);
    return static_cast<InterpolationPool<T>&>(*pool).Pop(std::move(starts), std::move(ends), duration,
                                                         std::move(setter));
  }

  /// Returns an interpolation to the pool of its kind; without such a pool it is dropped.
  template <class T>
  void Push(std::shared_ptr<Interpolation<T>> interpolation) {
    if (auto* pool = Pool<T>()) pool->Push(std::move(interpolation));
  }
  void Push(InterpolationBase& interpolation);

  /// Empties every pool; the pools stay registered.
  void Clear();

  /// The pool of kind T, or null before the first `Pop` of that kind.
  template <class T>
  [[nodiscard]] InterpolationPool<T>* Pool() const {
    auto it = pools.find(std::type_index(typeid(T)));
    return it == pools.end() ? nullptr : static_cast<InterpolationPool<T>*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IInterpolationPool>> pools;
};

}  // namespace zarnith
