/*
 * Checks how a component type is kept to one instance: Instance finds it or creates it, extra
 * copies remove themselves, and DestroySingleton ends it. Enabling a copy triggers the lookup, so
 * the tests choose that moment with SetActive, SetEnabled or AddRoot. DestroySingleton takes
 * effect only when the frame ends, so a frame must run before its result is checked.
 */
#include "framework/core/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "../framework_fixture.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;
using testing::LogCapture;

// Passes itself as the template argument, so Instance returns a TestManager pointer and no cast is
// needed.
class TestManager : public Singleton<TestManager> {};

class SingletonTest : public FrameworkTest {};

TEST_F(SingletonTest, AMissingInstanceIsCreatedOnANewObjectThatSurvivesSceneLoads) {
  engine::SceneRegistry::Register("SingletonNext", [](engine::Scene& scene) { scene.CreateRoot("Next"); });
  EXPECT_TRUE(TestManager::IsMissingInScene());
  TestManager* manager = TestManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(TestManager::IsMissingInScene());
  EXPECT_EQ(manager->gameObject()->name, FullTypeName<TestManager>() + " (Singleton)");
  EXPECT_EQ(manager->gameObject()->parent(), nullptr);
  // Its absence after the load proves that the old scene was cleared; otherwise a load that did
  // nothing would pass too.
  engine.scene().CreateRoot("Old");
  engine.LoadScene("SingletonNext");
  Frames(1);
  EXPECT_EQ(engine.scene().Find("Old"), nullptr);
  EXPECT_EQ(TestManager::Instance(), manager);
}

TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsFoundNotCreated) {
  engine::GameObject* object = engine.scene().CreateRoot("Manager");
  auto* authored = object->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), authored);
  EXPECT_EQ(engine.scene().roots().size(), 1u);
  // The mark is added when the component is enabled, so an object that was found and not created
  // is renamed as well.
  EXPECT_EQ(object->name, "Manager (Singleton)");
}

TEST_F(SingletonTest, TwoCopiesWithNoInstanceKnownLogTheErrorAndTheFirstWins) {
  LogCapture log;
  // Built outside the scene, so neither copy is known until AddRoot brings in both together. Added
  // to the scene one by one, the first could be known before the second arrived, which is the case
  // of the next test.
  auto tree = std::make_unique<engine::GameObject>("Managers");
  auto* first = tree->CreateChild("A")->AddComponent<TestManager>();
  tree->CreateChild("B")->AddComponent<TestManager>();
  engine::GameObject* root = engine.scene().AddRoot(std::move(tree));
  EXPECT_NE(log.Text().find("[Singleton]- There should never be more than 1 singleton! "), std::string::npos);
  EXPECT_EQ(TestManager::Instance(), first);
  // The second copy removed itself as soon as an instance was known.
  EXPECT_EQ(root->Find("B"), nullptr);
  EXPECT_EQ(root->childCount(), 1);
}

TEST_F(SingletonTest, ASecondCopyAddedLaterIsDestroyedAtOnce) {
  TestManager* manager = TestManager::Instance();
  engine::GameObject* extra = engine.scene().CreateRoot("Extra");
  // Inactive while the component is added, so that its enabling happens at the SetActive call
  // below and not inside AddComponent.
  extra->SetActive(false);
  extra->AddComponent<TestManager>();
  extra->SetActive(true);  // its OnEnable asks for the instance, which removes it
  EXPECT_EQ(engine.scene().Find("Extra"), nullptr);
  EXPECT_EQ(TestManager::Instance(), manager);
}

TEST_F(SingletonTest, EachEnableAppendsTheMarkAgain) {
  engine::GameObject* object = engine.scene().CreateRoot("Manager");
  auto* manager = object->AddComponent<TestManager>();
  manager->SetEnabled(false);
  manager->SetEnabled(true);
  // One mark comes from adding the component to an active object, the other from switching it off
  // and on.
  EXPECT_EQ(object->name, "Manager (Singleton) (Singleton)");
}

TEST_F(SingletonTest, DestroySingletonRemovesTheObjectAtTheEndOfTheFrame) {
  // The reference turns false once its target is destroyed, where a raw pointer would be left
  // dangling.
  engine::Ref<TestManager> manager(TestManager::Instance());
  TestManager::DestroySingleton();
  EXPECT_TRUE(manager);
  Frames(1);
  EXPECT_FALSE(manager);
  EXPECT_TRUE(TestManager::IsMissingInScene());
  // Asking again makes a fresh one.
  EXPECT_NE(TestManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ConcurrentFirstCallsProduceOneInstance) {
  constexpr int kThreads = 8;
  // Sized before the threads start and with one slot for each, so no two threads write to the same
  // element and the vector needs no lock.
  std::vector<TestManager*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&seen, i] { seen[static_cast<std::size_t>(i)] = TestManager::Instance(); });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_NE(seen[0], nullptr);
  for (TestManager* manager : seen) EXPECT_EQ(manager, seen[0]);
  // Equal pointers alone would not reveal a spare copy left in the scene, so the objects and the
  // roots are counted too.
  EXPECT_EQ(CountObjectsOfType<TestManager>(engine.scene()), 1);
  EXPECT_EQ(engine.scene().roots().size(), 1u);
}

// Runs without a fixture and so without an engine: there is no scene to search or to create in,
// and the call returns null.
TEST(SingletonWithoutEngine, HasNoInstance) { EXPECT_EQ(TestManager::Instance(), nullptr); }

}  // namespace
}  // namespace zarnith
