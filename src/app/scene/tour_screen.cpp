/*
 * Builds the introduction pages for the hex, timer and bomb modes inside one dimmed panel and
 * hands them to a `TourManager`. `Build` makes the shared frame, then calls `BuildPage` once per
 * mode with a `Page` description holding the text keys, the picture, the colour and the method
 * that closes it. Both the pages and the UI around them start inactive, so showing a tour takes
 * activating its page as well as `TourUI`. The bomb page gets one more label afterwards, placed by
 * the picture's own measurements.
 */
#include "app/scene/tour_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/assets/mode_pictures.h"
#include "app/scene/localized_label.h"
#include "app/scene/one_size_labels.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/focus_ring.h"
#include "ui/tour_manager.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

constexpr Vector2 kPanelSize{920.f, 1480.f};
// The height follows the picture's proportions. The product starts from a float and runs left to
// right, so whole-number constants would not be cut off in the division.
constexpr Vector2 kPictureSize{800.f, 800.f * ModePictures::kHeight / ModePictures::kWidth};
constexpr float kPictureY = 250.f;
// The intro lines: the first one's top, the room they share down to the play button, and
// the most one line takes.
constexpr float kFirstLineTop = -25.f;
// The room starts at -25 and ends at -25 - 530 = -555, exactly the top edge of the play button
// (-630 + 75). Moving or resizing that button means changing this too.
constexpr float kLinesRoom = 530.f;
constexpr float kMaxLineStep = 180.f;

// What differs between the pages. The descriptions in `Build` are filled in by position, so the
// order of the fields matters.
struct Page {
  const char* object;
  const char* titleKey;
  const char* picture;
  std::vector<const char*> lines;
  void (game::TourManager::*close)();
  // Index into `PieceColours()`, 0 to 6, used unchecked for the underline and the bullets: 2 gives
  // the hex page blue, 1 the timer page green, 0 the bomb page red.
  int colour;
};

// Returns the page's root, already inactive. `page` is needed only during the call: what the play
// button uses later is copied out of it.
engine::GameObject* BuildPage(engine::GameObject* panel, const Page& page, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* root = UiBuilder::Stretched(panel, page.object);
  // Tall enough for a line of Arabic, whose lines run half as tall again as Latin's.
  engine::Text* title = UiBuilder::Label(root, "txtTitle", "", 76, dark.text, {0.f, 620.f}, {820.f, 165.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, page.titleKey);
  look.Add(title, dark.text, light.text);
  // The underline and the bullets are not given to `look`, because piece colours are the same in
  // both themes.
  UiBuilder::Image(root, "Underline", GameAssets::Sprite(names::kPanel), PieceColours()[page.colour].base, {0.f, 548.f},
                   {160.f, 12.f});
  UiBuilder::Image(root, "Picture", GameAssets::Sprite(page.picture), Color::white(), {0.f, kPictureY}, kPictureSize);

  // The lines share the room between the picture and the play button, so a page of few
  // lines gives a long translation three lines before it has to shrink.
  const float step = std::min(kMaxLineStep, kLinesRoom / static_cast<float>(page.lines.size()));
  // Four lines get a step of 530 / 4 = 132.5 and three about 176.7; two would get 265 but are held
  // to 180, so they end well above the button.
  float top = kFirstLineTop;
  std::vector<engine::Text*> lines;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const std::string index = std::to_string(i + 1);
    // Placed from the line's top rather than its middle, so the bullet stays beside the first row
    // of text when a translation wraps. It ends at x = -353, and the text box begins at 40 - 370 =
    // -330.
    UiBuilder::Image(root, "Bullet" + index, GameAssets::Sprite(names::kEmptyCell), PieceColours()[page.colour].base,
                     {-370.f, top - 36.f}, {34.f, 38.f});
    const float height = step - 5.f;
    engine::Text* line = UiBuilder::Label(root, "txtLine" + index, "", 42, dark.text, {40.f, top - height / 2.f},
                                          {740.f, height}, engine::TextAnchor::UpperLeft);
    line->wrap = true;
    Localize(line, page.lines[i]);
    lines.push_back(line);
    look.Add(line, dark.text, light.text);
    top -= step;
  }
  // Runs after the loop because the common size depends on all the lines. The 42 repeats the size
  // the labels were built with; change both together.
  ShareOneSize(root, lines, 42);

  // Copied so that the handler captures the method pointer by value. `page` refers to a temporary
  // in `Build` that is gone long before the button is pressed.
  auto close = page.close;
  engine::Button* play = UiBuilder::Button(root, "PlayBtn", GameAssets::Sprite(names::kButton), dark.accent,
                                           {0.f, -630.f}, {520.f, 150.f}, nullptr, Color::white(), [close] {
                                             if (game::TourManager* tour = game::TourManager::instance)
                                               (tour->*close)();
                                           });
  play->gameObject()->AddComponent<game::KeyDefault>();
  UiBuilder::Image(play->gameObject(), "Icon", GameAssets::Sprite(names::kPlayIcon), Color::white(), {-150.f, 4.f},
                   {72.f, 72.f});
  // The caption's box starts at 70 - 174 = -104, ten units right of the icon's edge at -114, so a
  // long translation does not run over the icon.
  engine::Text* caption = UiBuilder::Label(play->gameObject(), "txtPlay", "", 58, Color::white(), {70.f, 4.f},
                                           {348.f, 124.f}, engine::TextAnchor::MiddleCenter, true);
  Localize(caption, "BtnPlay");
  root->SetActive(false);
  return root;
}

}  // namespace

game::TourManager* TourScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "Tour");
  engine::GameObject* ui = UiBuilder::Stretched(screen, "TourUI");
  // The zero size is replaced by the `Stretch` on the next line. The dimmer is not given to `look`
  // and stays the same black in both themes.
  engine::Image* dimmer = UiBuilder::Image(ui, "Dimmer", nullptr, {0.f, 0.f, 0.f, 0.7f}, {0.f, 0.f}, {0.f, 0.f}, true);
  dimmer->gameObject()->transform().Stretch();
  engine::Image* panel =
      UiBuilder::Image(ui, "Panel", GameAssets::Sprite(names::kPanel), dark.panel, {0.f, 0.f}, kPanelSize, true);
  look.Add(panel, dark.panel, light.panel);
  engine::GameObject* p = panel->gameObject();

  // The component sits on "Tour", one level above the `ui` object that is hidden at the end, so
  // hiding the UI leaves the manager's own object active.
  auto* tour = screen->AddComponent<game::TourManager>();
  tour->TourUI = ui;
  tour->HexTour = BuildPage(p,
                            {"HexTour",
                             "TxtWelcome",
                             names::kHexModePicture,
                             {"TxtHexIntro01", "TxtHexIntro02", "TxtIntro02", "TxtIntro03"},
                             &game::TourManager::HideHexTour,
                             2},
                            look);
  tour->TimeTour = BuildPage(p,
                             {"TimeTour",
                              "TxtTimeMode",
                              names::kTimerModePicture,
                              {"TxtTimeModeIntro1", "TxtTimeModeIntro2", "TxtTimeModeIntro3"},
                              &game::TourManager::HideTimeTour,
                              1},
                             look);
  engine::GameObject* bomb = BuildPage(p,
                                       {"BombTour",
                                        "TxtBomb",
                                        names::kBombModePicture,
                                        {"TxtBombIntro", "TxtIntro02"},
                                        &game::TourManager::HideBombTour,
                                        0},
                                       look);
  // The bomb's countdown, over the bomb's face as the board shows it.
  const float scale = kPictureSize.x / static_cast<float>(ModePictures::kWidth);
  // The label's place is given in the picture's own units from its centre; `scale` turns it into
  // canvas units. One factor serves both axes because the picture keeps its proportions, and only
  // y needs an offset, as the picture is centred at x = 0.
  engine::Text* countdown =
      UiBuilder::Label(bomb, "txtCountdown", "5", 44, Color::white(),
                       {ModePictures::kBombLabelX * scale, kPictureY + ModePictures::kBombLabelY * scale}, {80.f, 70.f},
                       engine::TextAnchor::MiddleCenter, true);
  countdown->raycastTarget = false;
  tour->BombTour = bomb;
  ui->SetActive(false);
  return tour;
}

}  // namespace app
