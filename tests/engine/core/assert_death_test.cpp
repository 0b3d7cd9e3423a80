#include <gtest/gtest.h>

#include "engine/core/assert.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

class AssertDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TESSARO_ASSERTS_ON) GTEST_SKIP() << "assertions are off in this build";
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
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(AssertDeathTest, DestroyingAnObjectOutsideTheSceneAborts) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject detached("Detached");
  EXPECT_DEATH(engine.scene().Destroy(&detached), "scene\\.cpp:[0-9]+: assertion failed.*outside this scene");
}

}  // namespace
}  // namespace engine
