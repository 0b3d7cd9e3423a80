#include "ui/rate_us_manger.h"

namespace game {

void RateUsManger::Awake() { instance = this; }

void RateUsManger::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RateUsManger::RateUIAutoShow() {}

}  // namespace game
