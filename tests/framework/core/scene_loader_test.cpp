/*
 * Checks that a SceneLoader loads its scene once, after a delay in real time, either on start or
 * on request. The registered scene counts its builds in the fixture, so a test can tell no load,
 * one load and a repeated one apart.
 */
#include "framework/core/scene_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "../framework_fixture.h"
#include "engine/core/time.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

class SceneLoaderTest : public FrameworkTest {
 protected:
  SceneLoaderTest() {
    // The builder writes to this fixture's counter, so it may run only while the fixture lives.
    engine::SceneRegistry::Register("LoaderNext", [this](engine::Scene& scene) {
      ++builds;
      scene.CreateRoot("NextRoot");
    });
  }
  SceneLoader* AddLoader(float delay, bool loadOnStart) {
    engine::GameObject* object = engine.scene().CreateRoot("Loader");
    // Kept inactive while the fields are filled in, so the component wakes with its settings in
    // place; a delay of -4 already reads 0 on return.
    object->SetActive(false);
    auto* loader = object->AddComponent<SceneLoader>();
    loader->scene = Scene("LoaderNext");
    loader->delay = delay;
    loader->loadOnStart = loadOnStart;
    object->SetActive(true);
    return loader;
  }
  int builds = 0;
};

TEST_F(SceneLoaderTest, LoadOnStartWithADelayOfTwoLoadsTwoRealSecondsLaterEvenWithTimeStopped) {
  AddLoader(2.f, true);
  engine::Time::timeScale = 0.f;
  Frames(1);  // the loader starts here, at 0.1 s, and sets the time scale back to 1
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  engine::Time::timeScale = 0.f;
  Frames(19);  // 2.0 s
  EXPECT_EQ(builds, 0);
  Frames(1);  // 2.1 s: two seconds after the start
  EXPECT_EQ(builds, 1);
  EXPECT_NE(engine.scene().Find("NextRoot"), nullptr);
  EXPECT_EQ(engine.scene().Find("Loader"), nullptr);
}

TEST_F(SceneLoaderTest, LoadCalledTwiceLoadsTheSceneOnce) {
  SceneLoader* loader = AddLoader(0.3f, false);
  loader->Load();
  Frames(1);
  // Comes 0.1 s into the 0.3 s delay, while the first load is still pending.
  loader->Load();
  Frames(10);
  EXPECT_EQ(builds, 1);
}

TEST_F(SceneLoaderTest, ANegativeDelayBecomesZero) {
  SceneLoader* loader = AddLoader(-4.f, false);
  EXPECT_EQ(loader->delay, 0.f);
  loader->delay = -1.f;
  loader->OnValidate();
  EXPECT_EQ(loader->delay, 0.f);
  loader->Load();
  Frames(1);
  EXPECT_EQ(builds, 1);
}

TEST(SceneReference, ReadsAsItsName) {
  const Scene scene("Main");
  const std::string& name = scene;
  EXPECT_EQ(name, "Main");
  EXPECT_EQ(scene.SceneName(), "Main");
}

}  // namespace
}  // namespace zarnith
