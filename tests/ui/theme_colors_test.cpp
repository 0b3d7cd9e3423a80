// The themed elements: camera, image and label handlers and the theme switch.
#include "ui/theme_colors.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/theme_button.h"
#include "ui/theme_camera_handler.h"
#include "ui/theme_manager.h"
#include "ui/theme_sprite_handler.h"
#include "ui/theme_text_handler.h"

namespace game {
namespace {

// Every colour differs from the others, so a handler that took another element's colour would be
// noticed. Each list below holds the dark colour at index 0 and the light one at index 1.
const engine::Color kDarkBack{0.1f, 0.1f, 0.2f, 1.f};
const engine::Color kLightBack{0.9f, 0.9f, 0.8f, 1.f};
const engine::Color kDarkPlate{0.2f, 0.2f, 0.3f, 1.f};
const engine::Color kLightPlate{1.f, 1.f, 1.f, 1.f};
const engine::Color kDarkInk{0.95f, 0.95f, 1.f, 1.f};
const engine::Color kLightInk{0.1f, 0.1f, 0.1f, 1.f};
constexpr float kTravel = 50.f;

/// One launch: a theme manager with an authored default, a camera, an image and a label
/// with their handlers, and the theme switch. The settings store outlives it.
class Launch {
 public:
  explicit Launch(bool authoredDark) {
    engine.AddModule(std::make_unique<engine::TweenModule>());
    auto managerObject = std::make_unique<engine::GameObject>("ThemeManager");
    manager = managerObject->AddComponent<ThemeManager>();
    // Set before the object enters the scene, because this value is what the manager falls back on
    // when no choice is stored.
    manager->isDarkTheme = authoredDark;
    engine.scene().AddRoot(std::move(managerObject));

    auto cameraObject = std::make_unique<engine::GameObject>("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    cameraHandler = cameraObject->AddComponent<ThemeCameraHandler>();
    cameraHandler->ThemeColors = {kDarkBack, kLightBack};
    engine.scene().AddRoot(std::move(cameraObject));

    auto canvas = std::make_unique<engine::GameObject>("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* plateObject = canvas->CreateChild("Plate");
    plate = plateObject->AddComponent<engine::Image>();
    plateHandler = plateObject->AddComponent<ThemeSpriteHandler>();
    plateHandler->ThemeColors = {kDarkPlate, kLightPlate};
    engine::GameObject* labelObject = canvas->CreateChild("Label");
    label = labelObject->AddComponent<engine::Text>();
    labelHandler = labelObject->AddComponent<ThemeTextHandler>();
    labelHandler->ThemeColors = {kDarkInk, kLightInk};
    engine::GameObject* switchObject = canvas->CreateChild("ThemeBtn");
    switchObject->AddComponent<engine::Image>();
    engine::GameObject* knob = switchObject->CreateChild("Knob");
    // The switch takes its travel from where the knob is authored: placed at +50, it shows dark at
    // +50 and light at the mirrored -50.
    knob->transform().Place({0.5f, 0.5f}, {kTravel, 0.f}, {40.f, 40.f});
    themeSwitch = switchObject->AddComponent<ThemeButton>();
    themeSwitch->btnToggleGraphics = knob->AddComponent<engine::Image>();
    engine.scene().AddRoot(std::move(canvas));
    engine.Step();
    // Has to follow the Step, which lets the switch start and the manager settle on a theme. It
    // puts the knob in place at once, so tests can read an exact position without advancing time.
    themeSwitch->initThemeStatus();
  }
  // The event is static and outlives the scene. This body runs before the members are destroyed,
  // so the list no longer holds this launch's handlers when the engine goes and the next launch
  // cannot call them.
  ~Launch() { ThemeManager::OnThemeChangedEvent.Clear(); }

  /// Whether camera, image and label all show the colours of this theme.
  void ExpectTheme(bool dark) const {
    EXPECT_EQ(camera->backgroundColor, dark ? kDarkBack : kLightBack);
    EXPECT_EQ(plate->color, dark ? kDarkPlate : kLightPlate);
    EXPECT_EQ(label->color, dark ? kDarkInk : kLightInk);
  }
  [[nodiscard]] float KnobX() const { return themeSwitch->btnToggleGraphics->transform().anchoredPosition().x; }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  ThemeManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  ThemeCameraHandler* cameraHandler = nullptr;
  engine::Image* plate = nullptr;
  ThemeSpriteHandler* plateHandler = nullptr;
  engine::Text* label = nullptr;
  ThemeTextHandler* labelHandler = nullptr;
  ThemeButton* themeSwitch = nullptr;
};

class ThemeHandlersTest : public ::testing::Test {
 protected:
  ThemeHandlersTest() {
    engine::PlayerPrefs::UseMemory();
    // Drops subscribers that an earlier test may have left in the static event.
    ThemeManager::OnThemeChangedEvent.Clear();
  }
};

TEST_F(ThemeHandlersTest, FreshInstallFollowsTheAuthoredDefaultAndTheSwitchShowsIt) {
  for (bool authoredDark : {true, false}) {
    SCOPED_TRACE(authoredDark ? "authored dark" : "authored light");
    // Without an empty store, a stored choice would override the authored default under test.
    engine::PlayerPrefs::DeleteAll();
    Launch launch(authoredDark);
    launch.ExpectTheme(authoredDark);
    EXPECT_FLOAT_EQ(launch.KnobX(), authoredDark ? kTravel : -kTravel) << "knob right means dark";
  }
}

TEST_F(ThemeHandlersTest, SwitchRecoloursEveryElementAndTheChoiceSurvivesARelaunch) {
  {
    Launch launch(true);
    launch.themeSwitch->Tap();
    EXPECT_FALSE(launch.manager->isDarkTheme);
    // The stored number is the theme's index and not the truth of its name: 1 means light, 0 means
    // dark.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isDarkTheme", -1), 1);
    // Checked before any time passes, since the colours change at once while the knob slides. The
    // 0.6 s that follow outlast the slide.
    launch.ExpectTheme(false);
    launch.engine.Advance(0.6);
    EXPECT_NEAR(launch.KnobX(), -kTravel, 0.05f);
  }
  {
    // Authored dark again, yet it comes up light, so the stored choice must win over the default.
    Launch relaunched(true);
    relaunched.ExpectTheme(false);
    EXPECT_FLOAT_EQ(relaunched.KnobX(), -kTravel);
    relaunched.themeSwitch->Tap();
    relaunched.ExpectTheme(true);
  }
  // The opposite case: authored light, but the tap in the previous launch stored dark.
  Launch again(false);
  again.ExpectTheme(true);
  EXPECT_FLOAT_EQ(again.KnobX(), kTravel);
}

TEST_F(ThemeHandlersTest, HiddenImageAndLabelCatchUpWhenShownTheCameraOnlyWithTheNextEvent) {
  Launch launch(true);
  // All three elements are out of action during the toggle, the image and label through their
  // objects and the camera handler through its own enabled flag.
  launch.plate->gameObject()->SetActive(false);
  launch.label->gameObject()->SetActive(false);
  launch.cameraHandler->SetEnabled(false);
  launch.manager->ToggleThemeStatus(false);
  EXPECT_EQ(launch.plate->color, kDarkPlate) << "a hidden image misses the event";
  launch.plate->gameObject()->SetActive(true);
  launch.label->gameObject()->SetActive(true);
  launch.cameraHandler->SetEnabled(true);
  EXPECT_EQ(launch.plate->color, kLightPlate);
  EXPECT_EQ(launch.label->color, kLightInk);
  // Enabling the camera handler does not make it read the current theme, so the camera stays dark
  // although the theme is already light.
  EXPECT_EQ(launch.camera->backgroundColor, kDarkBack);
  // Going to dark and back sends the camera two events, and the last one leaves it light.
  launch.manager->ToggleThemeStatus(true);
  launch.manager->ToggleThemeStatus(false);
  EXPECT_EQ(launch.camera->backgroundColor, kLightBack);
}

TEST_F(ThemeHandlersTest, LabelWithoutItsListOrLabelIsLeftAloneShortListsOfTheOthersAreLogged) {
  Launch launch(true);
  // One entry covers index 0 only, so the light theme at index 1 has no colour here. White is
  // neither ink colour, so a write to the label would show.
  launch.labelHandler->ThemeColors = {kLightInk};
  launch.label->color = engine::Color::white();
  launch.plateHandler->ThemeColors.clear();
  launch.cameraHandler->ThemeColors.clear();
  const int errors = engine::Log::Count(engine::LogLevel::Error);
  launch.manager->ToggleThemeStatus(false);
  EXPECT_EQ(launch.label->color, engine::Color::white());
  EXPECT_EQ(launch.plate->color, kDarkPlate);
  // The image and the camera log one error each for their empty lists; the label handler skips its
  // short list without logging.
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 2);

  // This object has no Text component. Its list is complete, so the missing label is the only
  // reason to do nothing, and the toggle has to pass without using the null pointer.
  auto* bare = launch.engine.scene().Find("Canvas")->CreateChild("Bare")->AddComponent<ThemeTextHandler>();
  bare->ThemeColors = {kDarkInk, kLightInk};
  launch.engine.Step();
  launch.manager->ToggleThemeStatus(true);
  EXPECT_FALSE(bare->text);
}

}  // namespace
}  // namespace game
