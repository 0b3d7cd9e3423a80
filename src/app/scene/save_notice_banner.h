#pragma once

#include "engine/core/scene.h"

namespace app {

/// The banner that says progress cannot be saved: a canvas of its own drawn above every
/// screen (screens raise themselves within "Canvas"), with the `SaveNotice` that shows it.
struct SaveNoticeBanner {
  static void Build(engine::Scene& scene);
};

}  // namespace app
