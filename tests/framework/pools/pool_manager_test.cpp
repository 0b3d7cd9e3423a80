/*
 * Checks how pools of scene objects are made, handed out, taken back and emptied. Popping with a
 * template creates the pool for its name when needed, while popping by tag needs an existing pool.
 * A pool hands out the most recently returned object first, and makes a new copy when none is
 * waiting. Copies carry numbered names, from which a push without a tag finds the pool again.
 * Destruction takes effect at the end of a frame, so tests that check for it step frames first.
 */
#include "framework/pools/pool_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;
using testing::LogCapture;

// How often `needle` occurs in `text`.
int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  // The search resumes one character after each hit, so overlapping matches count separately: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

class PoolManagerTest : public FrameworkTest {
 protected:
  // A template as authored data: a detached object that knows how to copy itself.
  static std::unique_ptr<engine::GameObject> Template(const std::string& name) {
    // Captures the name by value, since the recipe is stored on the object and called long after
    // this function has returned.
    engine::Recipe recipe = [name] { return std::make_unique<engine::GameObject>(name); };
    auto made = recipe();
    made->recipe = recipe;
    return made;
  }

  // Gives a null pointer when the scene has no such object, which tests use to check that a pool's
  // object is gone.
  engine::GameObject* Root(const std::string& name) { return engine.scene().Find(name); }

  // Owned by the fixture and not part of the scene, so it is still usable as a template after a
  // scene change.
  std::unique_ptr<engine::GameObject> bullet = Template("Bullet");
};

TEST_F(PoolManagerTest, FirstPopMakesTenInactiveCopiesAndHandsOutTheTenthAtTheOrigin) {
  engine::GameObject* popped = PoolManager::Pop(*bullet);
  engine::GameObject* pool = Root("Bullet Pool");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->childCount(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* copy = pool->GetChild(i);
    EXPECT_EQ(copy->name, "Bullet_[" + std::to_string(i + 1) + "]");
    // Names count from 1 and children from 0, so index 9 is "Bullet_[10]", the last copy made and
    // the one handed out first.
    EXPECT_EQ(copy->activeSelf(), i == 9);
  }
  ASSERT_EQ(popped, pool->GetChild(9));
  EXPECT_EQ(popped->transform().position(), engine::Vector3{});
  EXPECT_EQ(popped->transform().localRotation(), 0.f);
  EXPECT_EQ(PoolManager::Instance()->GetPool("Bullet")->availableCount(), 9);
}

TEST_F(PoolManagerTest, TheEleventhPopMakesANewCopy) {
  std::vector<std::string> names;
  for (int i = 0; i < 11; ++i) names.push_back(PoolManager::Pop(*bullet)->name);
  // Ten copies come out from last made to first, [10] down to [1]; the pool is then empty and the
  // eleventh request makes [11].
  EXPECT_EQ(names.front(), "Bullet_[10]");
  EXPECT_EQ(names[9], "Bullet_[1]");
  EXPECT_EQ(names.back(), "Bullet_[11]");
  EXPECT_EQ(Root("Bullet Pool")->childCount(), 11);
}

TEST_F(PoolManagerTest, APushedCopyIsDeactivatedAndHandedOutNext) {
  engine::GameObject* third = nullptr;
  // Each round overwrites the pointer: eight pops run from [10] down to [3], which leaves [3] here
  // with [2] and [1] still waiting.
  for (int i = 0; i < 8; ++i) third = PoolManager::Pop(*bullet);
  ASSERT_EQ(third->name, "Bullet_[3]");
  PoolManager::Push(third);
  EXPECT_FALSE(third->activeSelf());
  engine::GameObject* again = PoolManager::Pop(*bullet);
  EXPECT_EQ(again, third);
  EXPECT_TRUE(again->activeSelf());
}

TEST_F(PoolManagerTest, PushingAnUnpooledObjectMakesAPoolOfTenCopiesOfIt) {
  engine::GameObject* enemy = engine.scene().AddRoot(Template("Enemy"));
  PoolManager::Push(enemy);
  EXPECT_FALSE(enemy->activeSelf());
  engine::GameObject* pool = Root("Enemy Pool");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->childCount(), 10);
  EXPECT_EQ(pool->GetChild(0)->name, "Enemy_[1]");
  EXPECT_EQ(pool->GetChild(9)->name, "Enemy_[10]");
  // The object itself waits on top of the pool, where it was (not moved under the pool).
  EXPECT_EQ(enemy->parent(), nullptr);
  ObjectPooler* pooler = PoolManager::Instance()->GetPool("Enemy");
  // Ten new copies plus the pushed object wait in the pool, but allObjects lists just the ten that
  // the pool made itself.
  EXPECT_EQ(pooler->availableCount(), 11);
  EXPECT_EQ(pooler->allObjects().size(), 10u);
  EXPECT_EQ(PoolManager::Pop("Enemy"), enemy);
  EXPECT_TRUE(enemy->activeSelf());
}

TEST_F(PoolManagerTest, PushedNamesFindTheirPoolByTheTextBeforeTheLastUnderscore) {
  // The name is cut when it ends with "]" and contains an underscore, and then at the last one, so
  // "Big_Bullet_[12]" keeps its inner underscore. What stands between is not checked, as "x_]"
  // shows; "Bullet_7" lacks the bracket and stays whole.
  const struct {
    const char* name;
    const char* tag;
  } cases[] = {
      {"Bullet_[7]", "Bullet"}, {"Big_Bullet_[12]", "Big_Bullet"},
      {"Crate]", "Crate]"},     {"Bullet_7", "Bullet_7"},
      {"Plain", "Plain"},       {"x_]", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PoolManager::TagOf(c.name), c.tag);
  }
  // A name ending with "]" without "_" makes a pool of that whole name.
  engine::GameObject* crate = engine.scene().AddRoot(Template("Crate]"));
  PoolManager::Push(crate);
  EXPECT_NE(Root("Crate] Pool"), nullptr);
}

TEST_F(PoolManagerTest, PushingNothingDoesNothing) {
  PoolManager::Push(nullptr);
  PoolManager::Push("Bullet", nullptr);
  // Neither form may create a pool, not even the one that names a tag.
  EXPECT_TRUE(PoolManager::Instance()->poolers().empty());
}

TEST_F(PoolManagerTest, ResettingATagWithoutAPoolLogsOneErrorAndNothingElse) {
  ASSERT_NE(PoolManager::Instance(), nullptr);  // made before the roots are counted
  // Counted so that the last check can show that the failed reset added no object to the scene.
  const std::size_t roots = engine.scene().roots().size();
  LogCapture log;
  PoolManager::ResetPoolWithTag("Ghost");
  const std::string text = log.Text();
  EXPECT_EQ(Occurrences(text, "Ghost"), 1) << text;
  EXPECT_EQ(Occurrences(text, "[error]"), 1) << text;
  EXPECT_TRUE(PoolManager::Instance()->poolers().empty());
  EXPECT_EQ(engine.scene().roots().size(), roots);
}

TEST_F(PoolManagerTest, TagPopsHandOutFromThatPoolWithTheSamePlacement) {
  // A tag pop cannot create a pool, so one pop with the template makes it and the push puts the
  // copy back.
  PoolManager::Push(PoolManager::Pop(*bullet));
  engine::GameObject* pool = Root("Bullet Pool");
  // Moves and turns the pool's object so that world and local placement give different numbers for
  // its children.
  pool->transform().SetLocalPosition({100.f, 0.f, 0.f});
  pool->transform().SetLocalRotation(30.f);

  engine::GameObject* world = PoolManager::Pop("Bullet", {5.f, 6.f, 0.f}, Quaternion::AroundZ(90.f), Space::World);
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(world->activeSelf());
  EXPECT_NEAR(world->transform().position().x, 5.f, 1e-3f);
  EXPECT_NEAR(world->transform().position().y, 6.f, 1e-3f);
  // The pool is turned by 30 degrees, so a world rotation of 90 leaves 90 - 30 = 60 as the local
  // one.
  EXPECT_NEAR(world->transform().localRotation(), 60.f, 1e-3f);

  engine::GameObject* local = PoolManager::Pop("Bullet", {5.f, 6.f, 0.f}, Quaternion::AroundZ(90.f), Space::Self);
  // With Space::Self the given values are used as local ones, so the pool's own offset and
  // rotation do not enter into them.
  EXPECT_NEAR(local->transform().localPosition().x, 5.f, 1e-3f);
  EXPECT_NEAR(local->transform().localRotation(), 90.f, 1e-3f);

  int initialised = 0;
  engine::GameObject* viaInit = PoolManager::Pop("Bullet", [&](engine::GameObject* object) {
    // Initialisation happens while the copy is still inactive.
    EXPECT_FALSE(object->activeSelf());
    ++initialised;
  });
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(viaInit->activeSelf());
  // Three pops out of ten waiting copies, so none had to be made.
  EXPECT_EQ(pool->childCount(), 10);
}

TEST_F(PoolManagerTest, ATagPopWithoutAPoolLogsAndHandsOutNothing) {
  LogCapture log;
  EXPECT_EQ(PoolManager::Pop("Ghost"), nullptr);
  // The initialiser must not run when there is no object to give it; FAIL would report the call.
  EXPECT_EQ(PoolManager::Pop("Ghost", [](engine::GameObject*) { FAIL(); }), nullptr);
  EXPECT_EQ(Occurrences(log.Text(), "Ghost"), 2);
  EXPECT_TRUE(PoolManager::Instance()->poolers().empty());
}

TEST_F(PoolManagerTest, ResetTakesCopiesBackAndForgetsForeignObjects) {
  engine::GameObject* a = PoolManager::Pop(*bullet);
  engine::GameObject* b = PoolManager::Pop(*bullet);
  engine::GameObject* stranger = engine.scene().AddRoot(Template("Stranger"));
  // The explicit tag decides the pool here, whatever the object is called.
  PoolManager::Push("Bullet", stranger);
  PoolManager::ResetAllPools();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  ObjectPooler* pooler = PoolManager::Instance()->GetPool("Bullet");
  // Eight copies and the stranger were waiting and two copies were out. After the reset the ten
  // made copies are back and the stranger is no longer counted.
  EXPECT_EQ(pooler->availableCount(), 10);
  // Handed out in reverse order of making: the last copy made comes first.
  EXPECT_EQ(PoolManager::Pop(*bullet)->name, "Bullet_[10]");
  for (int i = 0; i < 9; ++i) EXPECT_NE(PoolManager::Pop(*bullet), stranger);
  // Ten pops have emptied the pool, so this one makes a new copy, numbered on from the ten that
  // still exist.
  EXPECT_EQ(PoolManager::Pop(*bullet)->name, "Bullet_[11]");
}

TEST_F(PoolManagerTest, ASceneChangeThroughTheFrameworkEmptiesEveryPool) {
  engine::SceneRegistry::Register("PoolNext", [](engine::Scene& scene) { scene.CreateRoot("Next"); });
  engine::GameObject* popped = PoolManager::Pop(*bullet);
  // A Ref turns false once its object is destroyed, which the raw pointer could not tell.
  const engine::Ref<engine::GameObject> poppedRef(popped);
  Zarnith::LoadLevelAfterDelay("PoolNext", 0.f);
  Frames(3);
  EXPECT_FALSE(poppedRef);
  EXPECT_EQ(Root("Bullet Pool"), nullptr);
  ObjectPooler* pooler = PoolManager::Instance()->GetPool("Bullet");
  ASSERT_NE(pooler, nullptr);
  // The pool stays registered under its tag after the change, but holds no pointers to objects of
  // the old scene.
  EXPECT_EQ(pooler->availableCount(), 0);
  EXPECT_TRUE(pooler->allObjects().empty());
  // The pool's own object went with the old scene: new copies stand at the top level.
  engine::GameObject* fresh = PoolManager::Pop(*bullet);
  // Numbering starts again at 1 because the list of made objects was emptied.
  EXPECT_EQ(fresh->name, "Bullet_[1]");
  EXPECT_EQ(fresh->parent(), nullptr);
}

TEST_F(PoolManagerTest, CreatingAPoolUnderATakenTagClearsTheOldOneAndKeepsIt) {
  PoolManager::Pop(*bullet);
  PoolManager* manager = PoolManager::Instance();
  ObjectPooler* old = manager->GetPool("Bullet");
  // The new pool is not installed: the lookup below still returns the old one, which has lost its
  // contents.
  manager->CreatePool("Bullet", std::make_unique<ObjectPooler>("Other", *bullet, 2));
  EXPECT_EQ(manager->GetPool("Bullet"), old);
  EXPECT_EQ(old->availableCount(), 0);
  // The copies leave the waiting list at once but stay children of the pool's object until the
  // frame ends.
  Frames(1);
  EXPECT_EQ(Root("Bullet Pool")->childCount(), 0);
}

TEST_F(PoolManagerTest, ClearDestroysWaitingAndMadeObjectsOnceAndKeepsThePoolObject) {
  ObjectPooler pooler("Solo", *bullet, 3);
  engine::GameObject* stranger = engine.scene().AddRoot(Template("Stranger"));
  const engine::Ref<engine::GameObject> strangerRef(stranger);
  // A foreign object that waits in the pool is destroyed by Clear, whereas a reset merely forgets
  // it.
  pooler.Push(stranger);
  pooler.Clear();
  Frames(1);
  EXPECT_FALSE(strangerRef);
  ASSERT_NE(Root("Solo Pool"), nullptr);
  EXPECT_EQ(Root("Solo Pool")->childCount(), 0);
  EXPECT_EQ(pooler.availableCount(), 0);
  // A null object has to be accepted; returning from the call is the whole check.
  ObjectPooler::SetActive(nullptr, true);
}

}  // namespace
}  // namespace zarnith
