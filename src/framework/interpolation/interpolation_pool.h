#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/interpolation/i_interpolation_pool.h"
#include "framework/interpolation/interpolation.h"

namespace zarnith {

/// Interpolations of kind T ready for reuse: a stack, so the most recently returned one is
/// handed out first. It grows by one whenever it is empty.
template <class T>
class InterpolationPool final : public IInterpolationPool {
 public:
  using Setter = typename Interpolation<T>::Setter;

  /// Pre-fills the pool with `initialCapacity` empty interpolations.
  explicit InterpolationPool(int initialCapacity) {
    for (int i = 0; i < initialCapacity; ++i) Add(T{}, T{}, 0.f, nullptr);
  }

  /// An interpolation reset to these values, reused when one is available.
  std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, Setter setter) {
    if (availables.empty()) Add(starts, ends, duration, nullptr);
    std::shared_ptr<Interpolation<T>> interpolation = std::move(availables.back());
    availables.pop_back();
    interpolation->Reset(std::move(starts), std::move(ends), duration, std::move(setter));
    return interpolation;
  }

  /// Makes an interpolation available again; no check is made.
  void Push(std::shared_ptr<Interpolation<T>> interpolation) { availables.push_back(std::move(interpolation)); }

  void PushAny(const std::shared_ptr<InterpolationBase>& interpolation) override {
    Push(std::static_pointer_cast<Interpolation<T>>(interpolation));
  }

  void Clear() override {
    std::vector<std::shared_ptr<Interpolation<T>>>().swap(availables);
    std::vector<std::shared_ptr<Interpolation<T>>>().swap(all);
  }

  /// Interpolations ready for reuse.
  [[nodiscard]] int availableCount() const { return static_cast<int>(availables.size()); }
  /// Interpolations this pool created since it was made or last cleared.
  [[nodiscard]] int createdCount() const { return static_cast<int>(all.size()); }
  /// Whether this interpolation is ready for reuse in this pool.
  [[nodiscard]] bool Holds(const InterpolationBase* interpolation) const {
    for (const auto& available : availables) {
      if (available.get() == interpolation) return true;
    }
    return false;
  }

 private:
  void Add(T starts, T ends, float duration, Setter setter) {
    auto interpolation =
        std::make_shared<Interpolation<T>>(std::move(starts), std::move(ends), duration, std::move(setter));
    all.push_back(interpolation);
    availables.push_back(std::move(interpolation));
  }

  std::vector<std::shared_ptr<Interpolation<T>>> availables;
  std::vector<std::shared_ptr<Interpolation<T>>> all;
};

}  // namespace zarnith
