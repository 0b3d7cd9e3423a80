#include "app/scene/settings_screen.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/assets/menu_sprites.h"
#include "app/assets/promo_icons.h"
#include "app/scene/dialog_frame.h"
#include "app/scene/localized_label.h"
#include "app/scene/one_size_labels.h"
#include "app/scene/store_settings.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "services/app_button.h"
#include "services/random_apps_manager.h"
#include "ui/colour_marks_button.h"
#include "ui/music_button.h"
#include "ui/settings.h"
#include "ui/settings_manager.h"
#include "ui/sound_button.h"
#include "ui/theme_button.h"
#include "ui/theme_text_handler.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace names = asset_names;
namespace menu = menu_sprites;

namespace {

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// The drop-down hangs from its top-right corner just under the menu button.
constexpr Vector2 kDropDownCorner{SettingsScreen::kMenuButtonX + 60.f, SettingsScreen::kMenuButtonY - 82.f};
// Four switch rows; the whole menu is centred on its middle, so what lies above the rows
// sits half a row higher than with three, and what lies below half a row lower.
constexpr Vector2 kDropDownSize{660.f, 1075.f};
constexpr float kHalfRow = 57.5f;
constexpr float kRowTop = 300.f + kHalfRow;
constexpr float kRowStep = 115.f;
constexpr float kPageRowY = -95.f - kHalfRow;
constexpr Vector2 kSwitchSize{150.f, 78.f};
constexpr int kRowFontSize = 46;
// Distance of the knob from the track's centre. A 72-unit knob at 36 reaches to 72, which leaves 3
// units inside the track's edge at 75.
constexpr float kKnobTravel = 36.f;
constexpr Vector2 kAppButtonSize{132.f, 176.f};
const Color kSwitchOff{0.55f, 0.58f, 0.65f, 1.f};

// Starts fast and settles slowly, for t from 0 to 1: halfway through the time, the result is
// already 1 - 0.125 = 0.875.
float EaseOutCubic(float t) { return 1.f - std::pow(1.f - t, 3.f); }

// Folds the drop-down in or out: it grows from the corner under the button and fades.
void ShowDropDown(GameObject& page, float openness) {
  // The panel is looked up by name on each call, so renaming the DropDown object would silently
  // stop the animation.
  GameObject* drop = page.Find("DropDown");
  if (!drop) return;
  // At 0 the panel is switched off entirely, not just made transparent, so a closed menu cannot
  // take presses.
  drop->SetActive(openness > 0.f);
  // Height changes far more than width: at an openness of 0.5 the scale is 0.96 across and 0.675
  // down.
  drop->transform().SetLocalScale({engine::Lerp(0.92f, 1.f, openness), engine::Lerp(0.35f, 1.f, openness), 1.f});
  if (auto* group = drop->GetComponent<engine::CanvasGroup>()) group->alpha = openness;
}

void AddMenuStates(engine::Animator& animator) {
  // Real time: the menu opens the same way when the game's clock is stopped.
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  // The state names are the handle by which the animation is started, so they must match the names
  // used by the code that plays them.
  animator.AddState("Open-Settings", 0.25f, [](GameObject& page, float t) { ShowDropDown(page, EaseOutCubic(t)); });
  // Runs the opening curve backwards: openness is 1 at the start and exactly 0 when t reaches 1,
  // which deactivates the panel.
  animator.AddState("Close-Settings", 0.18f,
                    [](GameObject& page, float t) { ShowDropDown(page, 1.f - EaseOutCubic(t)); });
}

template <class Switch>
Switch* AddSwitch(GameObject* row, const std::string& name) {
  engine::Image* track = UiBuilder::Image(row, name, MenuSprites::Sprite(menu::kSwitchTrack), Dark().accent,
                                          {220.f, 0.f}, kSwitchSize, true);
  engine::Image* knob = UiBuilder::Image(track->gameObject(), "Knob", MenuSprites::Sprite(menu::kKnob), Color::white(),
                                         {kKnobTravel, 0.f}, {72.f, 72.f});
  // A switch is on with its knob to the right, whichever way the row reads.
  track->gameObject()->transform().SetLayoutDirection(engine::LayoutDirection::LeftToRight);
  auto* control = track->gameObject()->template AddComponent<Switch>();
  control->btnToggleGraphics = knob;
  return control;
}

GameObject* SwitchRow(GameObject* drop, const std::string& name, const char* icon, const char* key, int index,
                      ThemedLook& look) {
  GameObject* row = UiBuilder::Rect(drop, name + "Row", {0.f, kRowTop - kRowStep * static_cast<float>(index)},
                                    {kDropDownSize.x - 60.f, 100.f});
  look.Add(UiBuilder::Image(row, "Icon", MenuSprites::Sprite(icon), Dark().textMuted, {-255.f, 0.f}, {64.f, 64.f}),
           Dark().textMuted, Light().textMuted);
  // As wide as the gap before the switch allows and a row tall: a long name takes two lines
  // before it shrinks.
  engine::Text* label = UiBuilder::Label(row, "Label", "", kRowFontSize, Dark().text, {-33.f, 0.f}, {340.f, 100.f},
                                         engine::TextAnchor::MiddleLeft);
  label->wrap = true;
  label->lineSpacing = 0.9f;
  Localize(label, key);
  look.Add(label, Dark().text, Light().text);
  return row;
}

GameObject* SocialButtons(GameObject* drop, game::Settings* settings, ThemedLook& look) {
  GameObject* group = UiBuilder::Rect(drop, "SocalBtns", {0.f, kPageRowY}, {kDropDownSize.x - 60.f, 110.f});
  struct Social {
    const char* name;
    const char* icon;
    Color colour;
    void (game::Settings::*handler)();
  };
  // Each entry ties a button to the Settings method it calls, so another network needs an entry
  // here and room in the row.
  const Social socials[] = {
      {"FacebookBtn", menu::kFacebook, Color::FromBytes(24, 119, 242), &game::Settings::FacebookBtn},
      {"TwitterBtn", menu::kTwitter, Color::FromBytes(29, 161, 242), &game::Settings::TwitterBtn},
      {"TiktokBtn", menu::kTiktok, Color::FromBytes(238, 29, 82), &game::Settings::TiktokBtn},
  };
  // Centres fall at -250, -135 and -20. The last circle ends at 30, and the "more games" button
  // starts at 180 - 120 = 60.
  float x = -250.f;
  for (const Social& s : socials) {
    // The handler is copied into the lambda because the table is local and gone by the time of a
    // press. The Settings component is held by plain pointer and must outlive the button.
    UiBuilder::Button(group, s.name, GameAssets::Sprite(names::kCircle), s.colour, {x, 0.f}, {100.f, 100.f},
                      MenuSprites::Sprite(s.icon), Color::white(), [settings, h = s.handler] { (settings->*h)(); });
    x += 115.f;
  }
  engine::Button* more = DialogFrame::TextButton(group, "MoreGameBtn", "TxtMoregame", {180.f, 0.f}, {240.f, 100.f},
                                                 true, look, [settings] { settings->MoreGameBtn(); });
  // Depends on TextButton naming its text child "Label".
  engine::Text* moreLabel = more->gameObject()->Find("Label")->GetComponent<engine::Text>();
  moreLabel->fontSize = 38;
  // "More games" runs long in some languages: two lines rather than a tiny one.
  moreLabel->wrap = true;
  // Leaves 15 units free on each side of the 240-unit button and 4 above and below.
  moreLabel->gameObject()->transform().sizeDelta = {210.f, 92.f};
  return group;
}

// A pill with an icon on its left and a label: the game-play page's two buttons.
GameObject* IconPill(GameObject* drop, const std::string& name, const char* key, const engine::SpritePtr& icon, float x,
                     ThemedLook& look, std::function<void()> onClick) {
  // The sign of x also picks the style: the left pill is plain and the right one highlighted. At
  // -152 and 152, pills of 296 units stand 8 apart.
  const Vector2 size{296.f, 104.f};
  engine::Button* button =
      DialogFrame::TextButton(drop, name, key, {x, kPageRowY}, size, x > 0.f, look, std::move(onClick));
  GameObject* object = button->gameObject();
  engine::GameObject* label = object->Find("Label");
  // The label starts clear of the icon, so a long word never touches it.
  label->transform().SetAnchoredPosition({26.f, 2.f});
  // The text covers -88 to 140, while the icon ends at -122 + 22 = -100, so 12 units stay free
  // between them.
  label->transform().sizeDelta = {228.f, 100.f};
  // "Restart" runs long in some languages (Tamil): two lines rather than a tiny one.
  label->GetComponent<engine::Text>()->wrap = true;
  engine::Image* image = UiBuilder::Image(object, "Icon", icon, Color::white(), {-122.f, 4.f}, {44.f, 44.f});
  // The plain pill changes with the theme, so its icon must too; on the highlighted pill the icon
  // stays white.
  if (x <= 0.f) look.Add(image, Dark().text, Light().text);
  return object;
}

// Returns the whole file as a string, or nullopt with a warning when it cannot be opened. An empty
// file gives an empty string, which differs from nullopt.
std::optional<std::string> ReadAsset(const std::string& relativePath) {
  const std::string path = engine::Application::assetPath() + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::LogWarning("app", "no cross-promotion list at {}", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One icon button of the cross-promotion row: the icon with the game's name under it.
engine::Recipe AppButtonRecipe() {
  // Each call builds a new, independent button and passes its ownership to the caller. The lambda
  // captures nothing, so it can run long after this function has returned.
  return [] {
    auto object = std::make_unique<GameObject>("AppButton", true);
    object->transform().sizeDelta = kAppButtonSize;
    auto* hit = object->AddComponent<engine::Image>();
    // Transparent, but it gives the button a hit area of the full 132 by 176 units, name included.
    hit->color = Color::clear();
    auto* button = object->AddComponent<engine::Button>();
    engine::Image* icon = UiBuilder::Image(object.get(), "Icon", nullptr, Color::white(), {0.f, 22.f}, {118.f, 118.f});
    // Two short lines rather than one shrunken one for the longer titles.
    engine::Text* name = UiBuilder::Label(object.get(), "Name", "", 26, Dark().textMuted, {0.f, -76.f}, {140.f, 70.f});
    name->wrap = true;
    // With automatic fitting off, the text keeps its size of 26 and wraps instead.
    name->bestFit = false;
    name->lineSpacing = 0.9f;
    // The label carries its own theme handler, so each copy made from the recipe brings its
    // colours along without being registered with ThemedLook.
    name->gameObject()->AddComponent<game::ThemeTextHandler>(game::ThemeColorList{Dark().textMuted, Light().textMuted});
    auto* app = object->AddComponent<game::AppButton>();
    app->img = icon;
    app->text = name;
    app->btn = button;
    button->transition = engine::Button::Transition::ColorTint;
    // Pressing tints the icon, since the button's own image is invisible.
    button->targetGraphic = icon;
    return object;
  };
}

// The manager sits on `owner`, which is always active, so the buttons are built at start-up
// and not the first time the drop-down unfolds.
void BuildCrossPromotion(GameObject* owner, GameObject* drop, ThemedLook& look) {
  GameObject* promotion =
      UiBuilder::Rect(drop, "CrossPromotion", {0.f, -300.f - kHalfRow}, {kDropDownSize.x - 40.f, 300.f});
  engine::Text* help = UiBuilder::Label(promotion, "Help", "", 38, Dark().textMuted, {0.f, 100.f}, {560.f, 84.f},
                                        engine::TextAnchor::MiddleCenter, true);
  Localize(help, "TxtTryThis");
  look.Add(help, Dark().textMuted, Light().textMuted);
  help->gameObject()->SetActive(false);
  GameObject* row = UiBuilder::Rect(promotion, "GameList", {0.f, -30.f}, {kDropDownSize.x - 40.f, kAppButtonSize.y});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 14.f;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  GameObject* holder = UiBuilder::Rect(promotion, "Holder", {0.f, 0.f}, {0.f, 0.f});
  holder->SetActive(false);

  engine::Recipe recipe = AppButtonRecipe();
  std::unique_ptr<GameObject> buttonTemplate = recipe();
  buttonTemplate->recipe = std::move(recipe);
  buttonTemplate->SetActive(false);
  GameObject* templateObject = promotion->AddChild(std::move(buttonTemplate));

  auto* manager = owner->AddComponent<game::RandomAppsManager>();
  manager->buttonTemplate = templateObject;
  manager->holder = holder;
  manager->gamelist = row;
  manager->help = help->gameObject();
  manager->textAsset = ReadAsset(StoreSettings::kPromotionList);
}

}  // namespace

game::SettingsManager* SettingsScreen::Build(GameObject* canvas, ThemedLook& look) {
  MenuSprites::Register();
  PromoIcons::Register();
  GameObject* root = UiBuilder::Stretched(canvas, "SettingsManager");

  // Behind the open menu: dims the screen and takes the taps, which fold the menu up.
  engine::Image* background =
      UiBuilder::Image(root, "SettingBG", nullptr, {0.f, 0.f, 0.f, 0.4f}, {0.f, 0.f}, {0.f, 0.f}, true);
  background->gameObject()->transform().Stretch();
  background->gameObject()->SetActive(false);

  GameObject* page = UiBuilder::Stretched(root, "Settings-Screen-GamePlay");
  auto* settings = page->AddComponent<game::Settings>();
  background->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
      [settings] { settings->OnMenuButtonPressed(); });
  settings->FacebookUrl = StoreSettings::kFacebook;
  settings->TwitterUrl = StoreSettings::kTwitter;
  settings->TiktokUrl = StoreSettings::kTiktok;
  settings->MoreGameUrl = StoreSettings::kMoreGames;

  engine::Image* dropPanel = UiBuilder::Image(page, "DropDown", GameAssets::Sprite(names::kPanel), Dark().panel,
                                              kDropDownCorner, kDropDownSize, true);
  look.Add(dropPanel, Dark().panel, Light().panel);
  GameObject* drop = dropPanel->gameObject();
  drop->transform().pivot = {1.f, 1.f};
  drop->AddComponent<engine::CanvasGroup>();
  engine::Text* title = UiBuilder::Label(drop, "Title", "", 56, Dark().text, {0.f, 405.f + kHalfRow}, {560.f, 120.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, "TxtSettings");
  look.Add(title, Dark().text, Light().text);

  auto* sound = AddSwitch<game::SoundButton>(SwitchRow(drop, "Sound", menu::kSpeaker, "TxtSound", 0, look), "SoundBtn");
  auto* music = AddSwitch<game::MusicButton>(SwitchRow(drop, "Music", menu::kNote, "TxtMusic", 1, look), "MusicBtn");
  auto* theme =
      AddSwitch<game::ThemeButton>(SwitchRow(drop, "Theme", menu::kContrast, "TxtDarkTheme", 2, look), "ThemeBtn");
  auto* marks = AddSwitch<game::ColourMarksButton>(
      SwitchRow(drop, "ColourMarks", menu::kStar, "TxtColorMarks", 3, look), "ColourMarksBtn");
  // The four rows are one list: their names share one size.
  std::vector<engine::Text*> names;
  for (const char* row : {"SoundRow", "MusicRow", "ThemeRow", "ColourMarksRow"}) {
    names.push_back(drop->Find(std::string(row) + "/Label")->GetComponent<engine::Text>());
  }
  ShareOneSize(drop, names, kRowFontSize);
  // On is dark for the theme switch ("Dark theme"): its track greys out for the light theme.
  sound->OnColor = music->OnColor = theme->OnColor = marks->OnColor = PieceColours()[1].base;
  sound->OffColor = music->OffColor = theme->OffColor = marks->OffColor = kSwitchOff;
  settings->SoundBtn = sound->gameObject();
  settings->MusicBtn = music->gameObject();
  settings->ThemeBtn = theme->gameObject();

  engine::Image* divider = UiBuilder::Image(drop, "Divider", GameAssets::Sprite(names::kPanel), Dark().emptyCell,
                                            {0.f, -12.f - kHalfRow}, {kDropDownSize.x - 80.f, 5.f});
  look.Add(divider, Dark().emptyCell, Light().emptyCell);

  GameObject* social = SocialButtons(drop, settings, look);
  GameObject* home = IconPill(drop, "HomeBtn", "BtnHome", GameAssets::Sprite(names::kHomeIcon), -152.f, look,
                              [settings] { settings->OnHomeButtonPressed(); });
  GameObject* restart = IconPill(drop, "RestartBtn", "BtnRestart", GameAssets::Sprite(names::kRestartIcon), 152.f, look,
                                 [settings] { settings->OnRestartButtonPressed(); });
  BuildCrossPromotion(root, drop, look);
  drop->SetActive(false);

  engine::Button* menuButton =
      UiBuilder::Button(page, "MenuBtn", GameAssets::Sprite(names::kCircle), Dark().panel, {kMenuButtonX, kMenuButtonY},
                        {kMenuButtonSize, kMenuButtonSize}, GameAssets::Sprite(names::kGearIcon), Dark().text,
                        [settings] { settings->OnMenuButtonPressed(); });
  look.Add(menuButton->targetGraphic.get(), Dark().panel, Light().panel);
  auto* icon = menuButton->gameObject()->Find("Icon")->GetComponent<engine::Image>();
  look.Add(icon, Dark().text, Light().text);
  settings->MenuButtonImage = icon;
  settings->MenuClosedSprite = GameAssets::Sprite(names::kGearIcon);
  settings->MenuOpenedSprite = MenuSprites::Sprite(menu::kClose);
  AddMenuStates(*page->AddComponent<engine::Animator>());

  auto* manager = root->AddComponent<game::SettingsManager>();
  manager->SocalBtns = social;
  manager->HomeBtn = home;
  manager->RestartBtn = restart;
  manager->settingsPage = page;
  manager->settingBG = background->gameObject();
  page->SetActive(false);
  return manager;
}

}  // namespace app
