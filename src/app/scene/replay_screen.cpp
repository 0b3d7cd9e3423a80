/*
 * Builds the replay screen as an active root that carries the game::ReplayViewer and a content
 * child that holds everything visible. The helpers create the board cells, the tray images and the
 * round controls, and store in the viewer whatever it has to update during playback. The controls
 * reach the viewer through its static instance, each with a member function to call. Themed
 * widgets are registered with ThemedLook, but board and tray cells are not, as their pictures are
 * left to the viewer. The content is switched off before Build returns.
 */
#include "app/scene/replay_screen.h"

#include <functional>
#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/board_layout.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "ui/replay_viewer.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

// The board is drawn at this share of the game's size, above the tray and the controls.
constexpr float kBoardScale = 0.82f;
constexpr Vector2 kBoardCentre{0.f, 120.f};
constexpr float kTrayY = -520.f;
constexpr float kControlsY = -760.f;
constexpr float kTrayPitch = 46.f;

using Handler = void (game::ReplayViewer::*)();

// Places a round button on the controls row at the given x. The handler is a member function
// pointer called on whichever viewer is current at press time, so no viewer pointer is captured
// and a press without one is ignored. A null icon is allowed, as the speed button uses it.
engine::Button* Control(engine::GameObject* parent, const char* name, const char* icon, float x, ThemedLook& look,
                        Handler handler) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::Button* button =
      UiBuilder::Button(parent, name, GameAssets::Sprite(names::kCircle), dark.panel, {x, kControlsY}, {140.f, 140.f},
                        icon ? GameAssets::Sprite(icon) : nullptr, dark.text, [handler] {
                          if (game::ReplayViewer* viewer = game::ReplayViewer::instance) (viewer->*handler)();
                        });
  look.Add(button->targetGraphic.get(), dark.panel, light.panel);
  // A button made without an icon may have no such child, so the lookup is tested before its
  // colours are registered.
  if (engine::GameObject* iconObject = button->gameObject()->Find("Icon"))
    look.Add(iconObject->GetComponent<engine::Image>(), dark.text, light.text);
  return button;
}

// Two upright bars: the pause sign, drawn from the panel sprite.
engine::GameObject* PauseSign(engine::GameObject* button, ThemedLook& look) {
  engine::GameObject* sign = UiBuilder::Rect(button, "PauseIcon", {0.f, 0.f}, {60.f, 60.f});
  // Each bar is 16 wide, so they cover -22 to -6 and 6 to 22, with a gap of 12 between them.
  for (const float x : {-14.f, 14.f}) {
    engine::Image* bar = UiBuilder::Image(sign, "Bar", GameAssets::Sprite(names::kPanel), ThemePalette::Dark().text,
                                          {x, 0.f}, {16.f, 56.f});
    look.Add(bar, ThemePalette::Dark().text, ThemePalette::Light().text);
  }
  return sign;
}

void BuildBoard(engine::GameObject* content, game::ReplayViewer& viewer) {
  engine::GameObject* board = UiBuilder::Rect(content, "Board", kBoardCentre, {1000.f, 1000.f});
  const engine::SpritePtr empty = GameAssets::Sprite(names::kEmptyCell);
  // Size and cell centres are multiplied by the same scale, so the cells and their spacing shrink
  // together: a centre 100 units from the middle lands at 82.
  const Vector2 size{BoardLayout::kCellPitch * kBoardScale, 2.f * BoardLayout::kCellRadius * kBoardScale};
  for (const CellAddress& cell : BoardLayout::Cells()) {
    // Not "Hex_": those names are the game board's, found by name.
    const std::string name = "Cell_" + std::to_string(cell.row) + "_" + std::to_string(cell.column);
    // Cells are appended in the order of BoardLayout::Cells(), so an index into viewer.cells names
    // the same cell as that index in the layout. The list must be empty beforehand, or the indices
    // would no longer match.
    viewer.cells.push_back(UiBuilder::Image(board, name, empty, ThemePalette::Dark().emptyCell,
                                            BoardLayout::CellCentre(cell.row, cell.column) * kBoardScale, size));
  }
}

void BuildTray(engine::GameObject* content, game::ReplayViewer& viewer) {
  engine::GameObject* tray = UiBuilder::Rect(content, "Tray", {0.f, kTrayY}, {900.f, 240.f});
  for (int slot = 0; slot < 3; ++slot) {
    // Slots 0, 1 and 2 are centred at x = -300, 0 and 300.
    engine::GameObject* holder = UiBuilder::Rect(tray, "Slot" + std::to_string(slot),
                                                 {300.f * static_cast<float>(slot - 1), 0.f}, {260.f, 240.f});
    for (std::size_t k = 0; k < game::ReplayViewer::kPieceCells; ++k) {
      engine::Image* image = UiBuilder::Image(holder, "Cell" + std::to_string(k), nullptr, Color::white(), {0.f, 0.f},
                                              {kTrayPitch, kTrayPitch * 1.1547f});
      // Hidden at first, as the image has no sprite yet and is stacked with the slot's others at
      // its centre.
      image->gameObject()->SetActive(false);
      viewer.trayCells[static_cast<std::size_t>(slot)][k] = image;
    }
  }
  // The viewer gets the same pitch that set the image width, so the spacing of a piece's cells and
  // their size change together.
  viewer.trayPitch = kTrayPitch;
}

}  // namespace

game::ReplayViewer* ReplayScreen::Build(engine::GameObject* canvas, ThemedLook& look) {
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();
  engine::GameObject* screen = UiBuilder::Stretched(canvas, "ReplayScreen");
  engine::GameObject* content = UiBuilder::Stretched(screen, "ReplayScreen-Content");
  // Opaque and taking the presses: nothing under the replay can be played while it shows.
  engine::Image* backdrop =
      UiBuilder::Image(content, "Backdrop", nullptr, dark.background, {0.f, 0.f}, {0.f, 0.f}, true);
  // The zero size passed above is only a placeholder; stretching makes the backdrop fill the
  // content. It is created first so that everything added later is drawn over it.
  backdrop->gameObject()->transform().Stretch();
  look.Add(backdrop, dark.background, light.background);

  // The viewer sits on the root rather than on the content, so hiding the content does not switch
  // the viewer off with it.
  auto* viewer = screen->AddComponent<game::ReplayViewer>();
  engine::Text* title = UiBuilder::Label(content, "txtTitle", "", 64, dark.text, {0.f, 830.f}, {760.f, 120.f},
                                         engine::TextAnchor::MiddleCenter, true);
  Localize(title, "TxtReplay");
  look.Add(title, dark.text, light.text);
  viewer->txtScore = UiBuilder::Label(content, "txtScore", "0", 96, dark.text, {0.f, 700.f}, {600.f, 130.f},
                                      engine::TextAnchor::MiddleCenter, true);
  look.Add(viewer->txtScore.get(), dark.text, light.text);
  viewer->txtStep = UiBuilder::Label(content, "txtStep", "", 40, dark.textMuted, {0.f, 600.f}, {400.f, 70.f});
  look.Add(viewer->txtStep.get(), dark.textMuted, light.textMuted);

  BuildBoard(content, *viewer);
  BuildTray(content, *viewer);

  Control(content, "CloseBtn", names::kCloseIcon, -400.f, look, &game::ReplayViewer::Close);
  engine::Button* pause =
      Control(content, "PauseBtn", names::kPlayIcon, -200.f, look, &game::ReplayViewer::TogglePause);
  // Both signs live on the same button, and the viewer is given each of them. The lookup relies on
  // this control having been made with an icon.
  viewer->playIcon = pause->gameObject()->Find("Icon");
  viewer->pauseIcon = PauseSign(pause->gameObject(), look);
  engine::Button* step = Control(content, "StepBtn", names::kPlayIcon, 0.f, look, &game::ReplayViewer::Step);
  // The step sign: the play triangle against a bar.
  engine::Image* stepBar = UiBuilder::Image(step->gameObject(), "Bar", GameAssets::Sprite(names::kPanel), dark.text,
                                            {30.f, 0.f}, {12.f, 56.f});
  look.Add(stepBar, dark.text, light.text);
  // Moves the triangle left to make room for the bar, which covers x = 24 to 36.
  step->gameObject()->Find("Icon")->transform().SetAnchoredPosition({-10.f, 0.f});
  engine::Button* speed = Control(content, "SpeedBtn", nullptr, 200.f, look, &game::ReplayViewer::NextSpeed);
  Control(content, "ExportBtn", names::kShareIcon, 400.f, look, &game::ReplayViewer::Export);
  viewer->txtSpeed = UiBuilder::Label(speed->gameObject(), "txtSpeed", "1\u00d7", 56, dark.text, {0.f, 0.f},
                                      {130.f, 100.f}, engine::TextAnchor::MiddleCenter, true);
  look.Add(viewer->txtSpeed.get(), dark.text, light.text);

  viewer->emptySprite = GameAssets::Sprite(names::kEmptyCell);
  // Sprites are stored in the order of PieceColours(), so a colour's index there also selects its
  // sprite here.
  for (const PieceColour& colour : PieceColours())
    viewer->lookSprites.push_back(GameAssets::Sprite(colour.spriteName()));
  viewer->MainUI = content;
  content->SetActive(false);
  return viewer;
}

}  // namespace app
