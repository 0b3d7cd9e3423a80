/*
 * Builds the framework demo scene in a headless engine with silent audio, runs it for 120 steps
 * and then looks at what its parts have done. Objects are looked up by path before the run, and
 * the same pointers are read afterwards, so those objects have to survive all the steps. The
 * checks cover the log, the timer bar, the toast, the spark pool and the drawn frames.
 */
#include "app/framework_demo/framework_demo_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "app/framework_demo/demo_burst.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/ui/image.h"
#include "framework/effects/blending_effect.h"
#include "framework/pools/pool_manager.h"
#include "framework/ui/timer.h"
#include "framework/ui/toast.h"

namespace app {
namespace {

TEST(FrameworkDemoScene, BuildsAndRunsTwoSecondsHeadlessWithoutErrors) {
  engine::PlayerPrefs::UseMemory();
  engine::EngineConfig config;
  config.headless = true;
  config.silentAudio = true;
  config.size = {270, 480};
  auto engine = engine::CreateEngine(config);
  ASSERT_NE(engine, nullptr);
  // Counting restarts after the engine exists but before the scene is built, so messages from
  // building count towards the zero checked below, while those from engine start-up do not.
  engine::Log::ResetCounts();
  BuildFrameworkDemoScene(engine->scene());

  engine::Scene& scene = engine->scene();
  ASSERT_NE(scene.Find("Main Camera"), nullptr);
  ASSERT_NE(scene.Find("EventSystem"), nullptr);
  ASSERT_NE(scene.Find("Canvas"), nullptr);
  auto* camera = scene.Find("Main Camera")->GetComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), camera);
  EXPECT_TRUE(camera->HasImageEffects());
  auto* timer = scene.Find("Canvas/TimerBar")->GetComponent<zarnith::Timer>();
  auto* fill = scene.Find("Canvas/TimerBar/Fill")->GetComponent<engine::Image>();
  auto* burst = scene.Find("Canvas/Burst")->GetComponent<DemoBurst>();
  // These two assert because the checks after the run depend on them.
  ASSERT_NE(timer, nullptr);
  ASSERT_NE(burst, nullptr);

  for (int i = 0; i < 120; ++i) engine->Step();

  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
  // The bar runs, the toast greets, the pool lends its sparks, the pass has drawn.
  EXPECT_GT(fill->fillAmount, 0.25f);
  EXPECT_LT(fill->fillAmount, 0.5f);
  EXPECT_TRUE(zarnith::Toast::IsVisible());
  EXPECT_GE(burst->bursts(), 2);
  EXPECT_GT(burst->sparksInFlight(), 0);
  zarnith::ObjectPooler* pool = zarnith::PoolManager::Instance()->GetPool("Spark");
  ASSERT_NE(pool, nullptr);
  // The pool must own at least one full burst of sparks, whether in flight or idle.
  EXPECT_GE(pool->allObjects().size(), static_cast<std::size_t>(burst->sparkCount));
  auto* blend = scene.Find("Main Camera")->GetComponent<zarnith::BlendingEffect>();
  ASSERT_NE(blend->material, nullptr);
  // One frame drawn for each step, even without a window.
  EXPECT_EQ(engine->GetModule<engine::RenderModule>()->framesDrawn(), 120);
}

}  // namespace
}  // namespace app
