#pragma once

#include "engine/core/scene.h"

namespace app {

/// Builds the framework demo: its own "Main Camera" carrying the blending pass, the
/// "EventSystem", and a "Canvas" (1080 × 1920 reference) with a countdown bar that restarts
/// itself, a pooled burst of sparks and a label seen through the rippled glass; a toast
/// greets at the start and after each run of the bar.
void BuildFrameworkDemoScene(engine::Scene& scene);

}  // namespace app
