#include "framework/interpolation/interpolation_manager.h"

namespace zarnith {

void InterpolationManager::Push(InterpolationBase& interpolation) {
  auto it = pools.find(std::type_index(interpolation.Kind()));
  if (it == pools.end()) return;
  // One that was never owned by a shared_ptr cannot be handed out again: it is dropped.
  if (std::shared_ptr<InterpolationBase> shared = interpolation.weak_from_this().lock()) it->second->PushAny(shared);
}

void InterpolationManager::Clear() {
  for (auto& [kind, pool] : pools) pool->Clear();
}

}  // namespace zarnith
