/*
 * Checks how the theme manager chooses, stores and announces the theme. A Launch can subscribe a
 * recorder before it creates the manager, so events raised during start-up are caught as well. The
 * change event is static, hence it is cleared both before each test and when a Launch ends, while
 * the preferences store carries the choice from one Launch to the next.
 */
#include "ui/theme_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

/// One launch of the program: an engine and a scene holding a theme manager with the given
/// authored default. The settings store outlives it, as the file on disk does.
struct Launch {
  explicit Launch(bool authoredDark, std::vector<bool>* events = nullptr) {
    if (events) {
      // The vector's address serves as the subscriber key. The vector must outlive the Launch, so
      // tests declare it first.
      ThemeManager::OnThemeChangedEvent.Subscribe(events, [events](bool dark) { events->push_back(dark); });
    }
    auto object = std::make_unique<engine::GameObject>("ThemeManager");
    manager = object->AddComponent<ThemeManager>();
    manager->isDarkTheme = authoredDark;
    engine.scene().AddRoot(std::move(object));
    engine.Step();
  }
  ~Launch() { ThemeManager::OnThemeChangedEvent.Clear(); }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  ThemeManager* manager = nullptr;
};

class ThemeManagerTest : public ::testing::Test {
 protected:
  ThemeManagerTest() {
    engine::PlayerPrefs::UseMemory();
    ThemeManager::OnThemeChangedEvent.Clear();
  }
};

TEST_F(ThemeManagerTest, FreshInstallTakesTheAuthoredDefaultAndStoresNothing) {
  for (bool authoredDark : {true, false}) {
    SCOPED_TRACE(authoredDark ? "dark by default" : "light by default");
    engine::PlayerPrefs::DeleteAll();
    std::vector<bool> events;
    Launch launch(authoredDark, &events);
    EXPECT_EQ(launch.manager->isDarkTheme, authoredDark);
    // Reading the default must not write it, otherwise a default changed later could never take
    // effect on this store.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("isDarkTheme"));
    EXPECT_EQ(ThemeIndex(), authoredDark ? 0 : 1);
    // Only the light theme is announced at start-up.
    EXPECT_EQ(events, authoredDark ? std::vector<bool>{} : std::vector<bool>{false});
  }
}

TEST_F(ThemeManagerTest, ChoiceIsStoredAndComesBackQuietlyAfterARestart) {
  {
    Launch first(false);
    // Starts light, so this is a real change; dark is stored as 0, the same number ThemeIndex
    // gives for it.
    first.manager->ToggleThemeStatus(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isDarkTheme", -1), 0);
  }
  std::vector<bool> events;
  // The authored default is light, so ending up dark proves that the stored 0 was read.
  Launch second(false, &events);
  EXPECT_TRUE(second.manager->isDarkTheme);
  EXPECT_TRUE(events.empty()) << "the dark theme raises nothing at start-up";
  second.manager->ToggleThemeStatus(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isDarkTheme", -1), 1);
}

TEST_F(ThemeManagerTest, TwoQuickTogglesRaiseTwoEventsInOrderAndEndInTheSecondState) {
  std::vector<bool> events;
  Launch launch(true, &events);
  launch.manager->ToggleThemeStatus(false);
  launch.manager->ToggleThemeStatus(true);
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_TRUE(launch.manager->isDarkTheme);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isDarkTheme", -1), 0);
}

TEST_F(ThemeManagerTest, SubscribersChangingTheListDoNotDisturbTheNotificationInProgress) {
  Launch launch(true);
  std::vector<int> calls;
  int second = 0;
  ThemeManager::OnThemeChangedEvent.Subscribe(&calls, [&](bool) {
    calls.push_back(1);
    // The first subscriber removes the second while the event is being raised. The round in
    // progress still reaches both, giving 1, 2; the next round reaches only the first, giving 1,
    // 2, 1.
    ThemeManager::OnThemeChangedEvent.Unsubscribe(&second);
  });
  ThemeManager::OnThemeChangedEvent.Subscribe(&second, [&](bool) { calls.push_back(2); });
  launch.manager->ToggleThemeStatus(false);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  launch.manager->ToggleThemeStatus(true);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(ThemeManagerTest, InstanceIsFoundBeforeTheManagerWokeAndASecondOneRemovesItself) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  engine::GameObject* asleep = engine.scene().CreateRoot("Settings");
  // Deactivated before the component is added, so the manager has not woken and instance() has to
  // find it in the scene.
  asleep->SetActive(false);
  ThemeManager* manager = asleep->AddComponent<ThemeManager>();
  EXPECT_EQ(ThemeManager::instance(), manager);

  asleep->SetActive(true);
  // The awake manager keeps its place as the instance, and the newcomer takes its whole object
  // with it.
  engine.scene().CreateRoot("Another")->AddComponent<ThemeManager>();
  engine.Step();
  EXPECT_EQ(engine.scene().Find("Another"), nullptr);
  EXPECT_EQ(ThemeManager::instance(), manager);
}

}  // namespace
}  // namespace game
