/*
 * Builds the language picker window and offers two ways to reach it from code: opening it, and
 * choosing a language by name. One button is made for each language, named after it and carrying
 * an `omu::Flag`; `LanguagePages` on the inner "TransUI" object arranges them in pages, while the
 * `TransManager` and the window animation sit on the outer "TransScreen". That split matters,
 * since the inner object is switched off while the picker is closed and the outer one is not. The
 * command-line path looks a button up by the same name and clicks its flag.
 */
#include "app/scene/language_picker_screen.h"

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/language_pages.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "localization/flag.h"
#include "localization/language.h"
#include "localization/language_fonts.h"
#include "localization/language_own_name.h"
#include "localization/trans_manager.h"
#include "ui/input_manager.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

constexpr Vector2 kPanelSize{960.f, 1560.f};
constexpr Vector2 kButtonSize{430.f, 150.f};
constexpr Vector2 kFirstCell{-225.f, 540.f};
// The grid fills the panel between header and pager. Two columns at -225 and 225 leave 20 units
// between buttons 430 wide. Six rows reach down to 540 - 5 × 170 = -310, so the last buttons end
// at -385, above the pager arrows, whose top edge is at -420.
constexpr Vector2 kPitch{450.f, 170.f};
constexpr float kHeaderY = 690.f;
constexpr float kPagerY = -480.f;
constexpr float kCloseY = -640.f;

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// Silent when the scene has no `Sound`.
void Click() {
  if (game::Sound* sound = game::Sound::instance) sound->PlayButtonSound();
}

// The object's name is what `ApplyLanguageFromCommandLine` searches for, so both must take it from
// `LanguageName`. All buttons are created at the list's centre; `LanguagePages` gives them their
// places.
void BuildLanguageButton(engine::GameObject* list, omu::Language language, ThemedLook& look) {
  const std::string name = omu::LanguageName(language);
  engine::Button* button = UiBuilder::Button(list, name, GameAssets::Sprite(names::kPanel), Dark().boardPlate,
                                             {0.f, 0.f}, kButtonSize, nullptr, Color::white(), Click);
  engine::GameObject* object = button->gameObject();
  look.Add(button->targetGraphic.get(), Dark().boardPlate, Light().boardPlate);
  // The flag's sprite is given when the picker first opens.
  UiBuilder::Image(object, "Flag", nullptr, Color::white(), {-130.f, 0.f}, {132.f, 88.f});
  // Two lines where a name is long ("Bahasa Indonesia"); room for the taller Arabic face.
  engine::Text* label = UiBuilder::Label(object, "Name", omu::LanguageOwnName(language), 46, Dark().text, {75.f, 0.f},
                                         {250.f, 134.f}, engine::TextAnchor::MiddleCenter);
  label->wrap = true;
  label->minSize = 20;
  // The font is that of the button's own language, not the current one, and the name is not
  // localized: it reads the same whatever language is set.
  omu::LanguageFonts::ApplyTo(*label, language);
  look.Add(label, Dark().text, Light().text);
  // The mark is a bar 370 wide near the button's lower edge, at -75 + 10 = -65. It starts hidden,
  // and `LanguagePages` marks the current language.
  UiBuilder::Image(object, "Selected", GameAssets::Sprite(names::kPanel), Dark().accent,
                   {0.f, -kButtonSize.y / 2.f + 10.f}, {kButtonSize.x - 60.f, 10.f})
      ->gameObject()
      ->SetActive(false);
  auto* flag = object->AddComponent<omu::Flag>();
  flag->language = language;
}

// A round arrow button of the pager; its glyph needs no translation.
engine::Button* PagerButton(engine::GameObject* panel, const char* name, const char* arrow, float x) {
  engine::Button* button = UiBuilder::Button(panel, name, GameAssets::Sprite(names::kCircle), Dark().accent,
                                             {x, kPagerY}, {120.f, 120.f}, nullptr, Color::white(), Click);
  engine::Text* glyph = UiBuilder::Label(button->gameObject(), "Arrow", arrow, 96, Color::white(), {0.f, 8.f},
                                         {110.f, 110.f}, engine::TextAnchor::MiddleCenter, true);
  // Right to left, "previous" sits on the right and points there.
  glyph->pointsAlongReading = true;
  return button;
}

}  // namespace

omu::TransManager* LanguagePickerScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "TransScreen");
  engine::GameObject* ui = UiBuilder::Stretched(screen, "TransUI");
  // Switched off before its contents are added, so `LanguagePages` is not enabled until the picker
  // opens. Enabled while being built, it would run before its references below are set and would
  // draw the flags at launch.
  ui->SetActive(false);
  // The dimmer takes the pointer; its alpha is the window animation's.
  engine::Image* dimmer = UiBuilder::Image(ui, "Dimmer", nullptr, {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, true);
  dimmer->gameObject()->transform().Stretch();

  engine::Image* panel =
      UiBuilder::Image(ui, "Window", GameAssets::Sprite(names::kPanel), Dark().panel, {0.f, 0.f}, kPanelSize);
  look.Add(panel, Dark().panel, Light().panel);
  engine::GameObject* p = panel->gameObject();

  engine::Image* headerFlag =
      UiBuilder::Image(p, "CurrentFlag", nullptr, Color::white(), {-260.f, kHeaderY}, {120.f, 80.f});
  engine::Text* headerName = UiBuilder::Label(p, "CurrentName", "", 64, Dark().text, {70.f, kHeaderY}, {520.f, 140.f},
                                              engine::TextAnchor::MiddleLeft, true);
  look.Add(headerName, Dark().text, Light().text);

  engine::GameObject* list = UiBuilder::Rect(p, "TransList", {0.f, 0.f}, kPanelSize);
  for (const omu::Language language : omu::AllLanguages()) BuildLanguageButton(list, language, look);

  // Starting text only; `LanguagePages` holds this label and keeps the page number. At 12 buttons
  // a page, 34 languages make 3 pages.
  engine::Text* pageNumber =
      UiBuilder::Label(p, "PageNumber", "1 / 3", 48, Dark().textMuted, {0.f, kPagerY}, {300.f, 90.f});
  look.Add(pageNumber, Dark().textMuted, Light().textMuted);
  engine::Button* previous = PagerButton(p, "PreviousPage", "\u2039", -300.f);
  engine::Button* next = PagerButton(p, "NextPage", "\u203A", 300.f);

  // Built without a click handler, because the animation it has to start does not exist yet; the
  // listener is added further down.
  engine::Button* close = UiBuilder::Button(p, "CloseBtn", GameAssets::Sprite(names::kPanel), Dark().accent,
                                            {0.f, kCloseY}, {420.f, 130.f}, nullptr, Color::white(), nullptr);
  Localize(UiBuilder::Label(close->gameObject(), "Label", "", 54, Color::white(), {0.f, 0.f}, {380.f, 120.f},
                            engine::TextAnchor::MiddleCenter, true),
           "BtnClose");

  // Placed on the object that is shown and hidden, so that its `OnEnable` runs at each opening.
  auto* pages = ui->AddComponent<LanguagePages>();
  pages->list = list;
  pages->pageNumber = pageNumber;
  pages->currentFlag = headerFlag;
  pages->currentName = headerName;
  pages->firstCell = kFirstCell;
  pages->pitch = kPitch;
  previous->onClick.AddListener([pages = engine::Ref<LanguagePages>(pages)] {
    if (pages) pages->PreviousPage();
  });
  next->onClick.AddListener([pages = engine::Ref<LanguagePages>(pages)] {
    if (pages) pages->NextPage();
  });

  // The window slides in when it shows and out when it closes, as every pop-up does.
  auto* anime = screen->AddComponent<game::WindowAnimeManager>();
  anime->MainUI = ui;
  anime->WindowUI = p;
  anime->MainUIBG = dimmer;
  // The panel's resting place, read here while the panel still stands where it was built and no
  // slide has moved it.
  anime->initPos = p->transform().anchoredPosition3D();
  pages->slide = anime;
  close->onClick.AddListener([anime = engine::Ref<game::WindowAnimeManager>(anime)] {
    // The gate comes first, so a press it refuses neither clicks nor closes the window.
    if (!game::PassesInputGate()) return;
    Click();
    if (anime) anime->HideWindowAnime();
  });

  auto* manager = screen->AddComponent<omu::TransManager>();
  manager->TransUI = ui;
  manager->TransList = list;
  return manager;
}

bool OpenLanguagePicker() {
  omu::TransManager* picker = omu::TransManager::instance;
  if (!picker) return false;
  picker->UIShow();
  return true;
}

// Fails in three steps: an unknown name, no picker, no button with a flag. `error` is written only
// on failure, and for an unknown name it also lists the accepted ones.
bool ApplyLanguageFromCommandLine(const std::string& name, std::string& error) {
  const std::optional<omu::Language> language = omu::ParseLanguage(name, true);
  if (!language) {
    error = "unknown language '" + name + "'; the languages are";
    for (const omu::Language each : omu::AllLanguages()) error += " " + omu::LanguageName(each);
    return false;
  }
  omu::TransManager* picker = omu::TransManager::instance;
  if (!picker || !picker->TransList) {
    error = "the scene has no language picker";
    return false;
  }
  engine::GameObject* button = picker->TransList->Find(omu::LanguageName(*language));
  omu::Flag* flag = button ? button->GetComponent<omu::Flag>() : nullptr;
  if (!flag) {
    error = "the language picker has no button for " + omu::LanguageName(*language);
    return false;
  }
  // Each failure has returned before this point, so a false result means that no language was
  // applied.
  flag->OnClick();
  return true;
}

}  // namespace app
