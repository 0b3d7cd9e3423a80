/*
 * Checks the canvas group fades step by step, on a fixture whose frames last a tenth of a second
 * each. Fading out or in sets the opening alpha at once, but the tween moves only after Start, so
 * the tests call Start before they count frames. The hidden or shown state of the object is read
 * beside the alpha, since the fades change both.
 */
#include "framework/core/canvas_group_extensions.h"

#include <gtest/gtest.h>

#include "../framework_fixture.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

class CanvasGroupFadeTest : public FrameworkTest {
 protected:
  engine::GameObject* object = engine.scene().CreateRoot("Dialog", true);
  engine::CanvasGroup* group = object->AddComponent<engine::CanvasGroup>();
};

TEST_F(CanvasGroupFadeTest, FadeOutTakesOpacityFromOneToZeroInOneSecondThenHidesTheObject) {
  group->alpha = 0.3f;
  auto fade = CanvasGroupExtensions::DOFadeOut(*group, 1.f);
  EXPECT_EQ(group->alpha, 1.f);  // set at once
  EXPECT_EQ(fade->SceneObject(), object);
  EXPECT_FALSE(fade->IsStarted());
  Frames(2);
  EXPECT_EQ(group->alpha, 1.f);  // not started yet
  fade->Start();
  Frames(5);
  // Five frames are 0.5 s of a one second fade, so a linear walk from 1 to 0 stands at 0.5.
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_TRUE(object->activeSelf());
  Frames(5);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(CanvasGroupFadeTest, FadeInShowsTheObjectAndStartsFromTransparent) {
  object->SetActive(false);
  auto fade = CanvasGroupExtensions::DOFadeIn(*group, 0.5f);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(group->alpha, 0.f);
  fade->Start();
  Frames(5);
  EXPECT_EQ(group->alpha, 1.f);
}

TEST_F(CanvasGroupFadeTest, AFadeStandsStillWhileItsObjectIsHidden) {
  auto fade = CanvasGroupExtensions::DOFade(*group, 0.f, 1.f, 1.f);
  fade->Start();
  Frames(2);
  const float reached = group->alpha;
  object->SetActive(false);
  Frames(4);
  EXPECT_EQ(group->alpha, reached);
}

}  // namespace
}  // namespace zarnith
