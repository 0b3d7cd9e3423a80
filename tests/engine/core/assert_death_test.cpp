/*
 * Checks that a broken assertion ends the process with a message naming the place and the reason,
 * and that misusing refs, scenes and published sprites runs into such assertions. A death
 * statement runs in a child process, so the parent's objects are untouched and can be used
 * afterwards; it passes when the child dies and its error output matches the pattern.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "engine/core/assert.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

class AssertDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TESSARO_ASSERTS_ON) GTEST_SKIP() << "assertions are off in this build";
    // This style starts the test binary afresh for the child instead of only forking, which
    // matters because the sprite test uses threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(AssertDeathTest, BrokenAssertionNamesFileLineAndCondition) {
  const int cells = 61;
  EXPECT_DEATH(TESSARO_ASSERT(cells == 60, "the board has 60 cells"),
               "assert_death_test\\.cpp:[0-9]+: assertion failed: cells == 60 \\(the board has 60 cells\\)");
  TESSARO_ASSERT(cells == 61, "a kept assertion is silent");
}

TEST_F(AssertDeathTest, UsingARefOfADestroyedObjectAborts) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* object = engine.scene().CreateRoot("Gone");
  Ref<GameObject> ref(object);
  EXPECT_EQ(ref->name, "Gone");
  engine.scene().DestroyImmediate(object);
  EXPECT_DEATH((void)ref->name, "object\\.h:[0-9]+: assertion failed.*destroyed");
  EXPECT_DEATH((void)(*ref).name, "object\\.h:[0-9]+: assertion failed.*destroyed");
  // get() is the way to ask whether the object is still there: it answers null where the operators
  // abort.
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(AssertDeathTest, DestroyingAnObjectOutsideTheSceneAborts) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject detached("Detached");
  EXPECT_DEATH(engine.scene().Destroy(&detached), "scene\\.cpp:[0-9]+: assertion failed.*outside this scene");
}

TEST_F(AssertDeathTest, APublishedSpriteBelongsToTheMainThread) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Test/Worker";
  sprite->width = sprite->height = 2;
  // Made and painted on a worker before anyone else can see it: allowed.
  std::thread([&] {
    sprite->PaintLater([](Sprite& s) { s.pixels().assign(4, 0xff0000ffu); });
    (void)std::as_const(*sprite).pixels();
  }).join();
  // Registering is what publishes the sprite: the read that was fine on a worker before now aborts
  // there.
  SpriteLibrary::Register(sprite);
  EXPECT_EQ(std::as_const(*sprite).pixels().size(), 4u);
  EXPECT_DEATH(std::thread([&] { (void)std::as_const(*sprite).pixels(); }).join(),
               "sprite\\.cpp:[0-9]+: assertion failed.*off the main thread");
  // The library outlives the test, so the sprite is taken out before another test can find it.
  SpriteLibrary::Clear();
}

}  // namespace
}  // namespace engine
