/*
 * Builds the game-play window: an outer object that carries the controller and a content object,
 * hidden at first, that holds the visible parts. Helpers make the board, the tray, the trash
 * button and two templates; Build places them in order and then links the parts to the controller.
 * Later siblings are drawn over earlier ones, so the order of the calls decides what covers what.
 * Elements that follow the theme are registered with the ThemedLook as they are made, except the
 * cells, whose two colours go to the board's own components.
 */
#include "app/scene/game_play_screen.h"

#include "app/assets/asset_names.h"
#include "app/assets/cell_sprites.h"
#include "app/assets/game_assets.h"
#include "app/assets/shape_canvas.h"
#include "app/scene/board_layout.h"
#include "app/scene/feedback_layer.h"
#include "app/scene/hint_layer.h"
#include "app/scene/localized_label.h"
#include "app/scene/push_window_on_show.h"
#include "app/scene/scene_layout.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/ui/slider.h"
#include "game/board/destroy_hex.h"
#include "game/board/game_play.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/particle_manager.h"
#include "game/state/trush_manager.h"

namespace app {

using engine::Color;
using engine::Vector2;
using L = SceneLayout;
namespace names = asset_names;

namespace {

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// Makes the plate, then the board with one image and one collider for each address in
// BoardLayout::Cells(). The HexManager is added after the loop, when the cells already exist as
// children.
engine::GameObject* BuildBoard(engine::GameObject* content, ThemedLook& look) {
  const float plateScale = CellSprites::kPlateScale;
  const engine::SpritePtr plateSprite = GameAssets::Sprite(names::kBoardPlate);
  // The size is the sprite's own width and height times kPlateScale, so a plate image of another
  // size changes the plate on screen without an edit here.
  engine::Image* plate = UiBuilder::Image(content, "BoardPlate", plateSprite, Dark().boardPlate, L::kBoardCentre,
                                          {plateSprite->width * plateScale, plateSprite->height * plateScale});
  look.Add(plate, Dark().boardPlate, Light().boardPlate);

  engine::GameObject* board = UiBuilder::Rect(content, "Board", L::kBoardCentre, {1000.f, 900.f});
  // The probe must find a cell wherever the marker is over the board, so the colliders are
  // the cells' full hexagons, touching their neighbours, while the images leave a groove.
  std::vector<Vector2> hexagon;
  // Corners run counter-clockwise in steps of 60 degrees from the top. With radius r, k = 0 gives
  // (0, r), k = 1 at 150 degrees gives (-0.866 r, 0.5 r), and k = 3 is the bottom point, so the
  // cells stand on a corner.
  for (int k = 0; k < 6; ++k) {
    const float angle = (90.f + 60.f * static_cast<float>(k)) * 3.14159265f / 180.f;
    hexagon.push_back({BoardLayout::kCellRadius * std::cos(angle), BoardLayout::kCellRadius * std::sin(angle)});
  }
  const engine::SpritePtr empty = GameAssets::Sprite(names::kEmptyCell);
  for (const CellAddress& cell : BoardLayout::Cells()) {
    // The name carries the row and the column, and the position counts from the board's centre,
    // because the cells are children of the board.
    engine::Image* image =
        UiBuilder::Image(board, BoardLayout::CellName(cell.row, cell.column), empty, Dark().emptyCell,
                         BoardLayout::CellCentre(cell.row, cell.column), L::kCellImageSize);
    // Each collider gets its own copy of the corners. They are relative to the cell, so one list
    // serves the whole board.
    image->gameObject()->AddComponent<engine::PolygonCollider2D>()->points = hexagon;
  }
  auto* manager = board->AddComponent<game::HexManager>();
  // Dark first, then light. The cells are not registered with the look, so this list is where
  // their empty colour for each theme comes from.
  manager->ThemeColors = {Dark().emptyCell, Light().emptyCell};
  return board;
}

// The manager's list refers to the templates and does not move them under the tray, so their
// holder has to live as long as the tray does.
engine::GameObject* BuildTray(engine::GameObject* content, const std::vector<engine::GameObject*>& pieceTemplates,
                              ThemedLook& look) {
  // A sibling made before the tray, not a child of it: it is drawn behind the pieces, and the tray
  // starts with nothing but its slots as children.
  engine::Image* plate = UiBuilder::Image(content, "TrayPlate", GameAssets::Sprite(names::kPanel), Dark().trayPlate,
                                          L::kTrayCentre - Vector2{0.f, 56.f}, {1040.f, 300.f});
  look.Add(plate, Dark().trayPlate, Light().trayPlate);
  engine::GameObject* tray = UiBuilder::Rect(content, "Tray", L::kTrayCentre, {3.f * L::kSlotSpacing, L::kSlotSize.y});
  for (int k = 0; k < 3; ++k) {
    // Invisible hit areas: a press anywhere near a tray piece picks it up.
    UiBuilder::Image(tray, "objcontainer" + std::to_string(k + 1), nullptr, Color::clear(),
                     {L::kSlotSpacing * static_cast<float>(k - 1), 0.f}, L::kSlotSize, true);
  }
  auto* manager = tray->AddComponent<game::HexTrayManager>();
  manager->hexContainer = tray;
  for (engine::GameObject* t : pieceTemplates) manager->hexList.emplace_back(t);
  return tray;
}

// The button is made without an icon or a handler. Two icons share its face, so they are added by
// hand, and the listener follows at the end.
void BuildTrash(engine::GameObject* content, ThemedLook& look) {
  engine::Button* button =
      UiBuilder::Button(content, "TrashBtn", GameAssets::Sprite(names::kPanel), Dark().panel, L::kTrash,
                        {L::kCornerButton, L::kCornerButton}, nullptr, Color::white(), nullptr);
  engine::GameObject* object = button->gameObject();
  look.Add(button->targetGraphic.get(), Dark().panel, Light().panel);
  // As large as the button, so the area that physics finds is the same as the area that is drawn.
  object->AddComponent<engine::BoxCollider2D>()->size = {L::kCornerButton, L::kCornerButton};
  engine::Image* icon = UiBuilder::Image(object, "TrashIcon", GameAssets::Sprite(names::kTrashIcon), Dark().text,
                                         {0.f, 14.f}, {76.f, 76.f});
  look.Add(icon, Dark().text, Light().text);
  // Lies on the same spot as the bin icon, so it starts hidden; the manager gets both objects
  // below.
  engine::Image* video = UiBuilder::Image(object, "TrashVideo", GameAssets::Sprite(names::kRestartIcon), Dark().accent,
                                          {0.f, 14.f}, {70.f, 70.f});
  video->gameObject()->SetActive(false);

  engine::Image* track = UiBuilder::Image(object, "Gauge", GameAssets::Sprite(names::kPanel), Dark().boardPlate,
                                          {0.f, -46.f}, {96.f, 14.f});
  look.Add(track, Dark().emptyCell, Light().emptyCell);
  // The fill sits in an area as wide as the track, so its full extent is the track's length.
  engine::GameObject* fillArea = UiBuilder::Stretched(track->gameObject(), "FillArea");
  engine::Image* fill = UiBuilder::Image(fillArea, "Fill", GameAssets::Sprite(names::kPanel), PieceColours()[0].base,
                                         {0.f, 0.f}, {0.f, 0.f});
  fill->gameObject()->transform().Stretch();
  auto* gauge = track->gameObject()->AddComponent<engine::Slider>();
  // The slider only displays a level; the player cannot drag it.
  gauge->interactable = false;
  gauge->fillRect = fill->gameObject();

  auto* trashManager = object->AddComponent<game::TrushManager>();
  trashManager->trash = gauge;
  trashManager->trashImg = icon->gameObject();
  trashManager->trashvideoImg = video->gameObject();
  trashManager->colorImage = fill;
  // The same colour the fill was made with, so the gauge starts in this one of the manager's two
  // colours.
  trashManager->colorRed = PieceColours()[0].base;
  trashManager->colorBlue = Dark().accent;
  // The manager is looked up on each press, so the listener holds no pointer to it and a press
  // without one does nothing.
  button->onClick.AddListener([] {
    if (game::TrushManager* trash = game::TrushManager::instance) trash->TrashClear();
  });
}

// The template is made by a recipe and also carries that recipe, so further labels can be made by
// running the same code again.
engine::GameObject* BuildBombLabelTemplate(engine::GameObject* content) {
  // Captures nothing, so it can run at any later time without depending on this call's arguments.
  engine::Recipe recipe = [] {
    auto label = std::make_unique<engine::GameObject>("txt-Bomb", true);
    label->transform().sizeDelta = {80.f, 80.f};
    engine::Text* number = UiBuilder::Label(label.get(), "Number", "", 46, Color::white(), {0.f, -4.f}, {80.f, 70.f},
                                            engine::TextAnchor::MiddleCenter, true);
    // Otherwise the number would be a pointer target itself and could take presses meant for what
    // lies under it.
    number->raycastTarget = false;
    return label;
  };
  // The recipe has to run before it is moved into the template, as a moved-from function must not
  // be called.
  std::unique_ptr<engine::GameObject> label = recipe();
  label->recipe = std::move(recipe);
  // Set on the template and not inside the recipe, so labels made by the recipe do not start
  // switched off.
  label->SetActive(false);
  return content->AddChild(std::move(label));
}

// Follows the same pattern as the bomb label. The image gets no sprite here, so whoever makes a
// copy has to supply one.
engine::GameObject* BuildSampleHex(engine::GameObject* layer) {
  engine::Recipe recipe = [] {
    auto copy = std::make_unique<engine::GameObject>("SampleHex", true);
    copy->transform().sizeDelta = L::kCellImageSize;
    // The copies are shown over the board and must not take the pointer from the cells below.
    copy->AddComponent<engine::Image>()->raycastTarget = false;
    copy->AddComponent<game::DestroyHex>();
    return copy;
  };
  std::unique_ptr<engine::GameObject> sample = recipe();
  sample->recipe = std::move(recipe);
  sample->SetActive(false);
  return layer->AddChild(std::move(sample));
}

}  // namespace

game::GamePlay* GamePlayScreen::Build(engine::GameObject* canvas,
                                      const std::vector<engine::GameObject*>& pieceTemplates, ThemedLook& look) {
  engine::GameObject* window = UiBuilder::Stretched(canvas, "GamePlay");
  engine::GameObject* content = UiBuilder::Stretched(window, "GamePlay-Content");
  // Switched off before PushWindowOnShow is attached, so building the screen does not count as
  // showing it.
  content->SetActive(false);
  // The component watches the content, but the window it pushes is the outer object.
  content->AddComponent<PushWindowOnShow>()->window = window;
  // Opaque and taking the presses: the main screen stays up underneath a game.
  engine::Image* backdrop =
      UiBuilder::Image(content, "Backdrop", nullptr, Dark().background, {0.f, 0.f}, {0.f, 0.f}, true);
  backdrop->gameObject()->transform().Stretch();
  look.Add(backdrop, Dark().background, Light().background);

  // Header: the best score under a crown on the left, the score large in the middle.
  UiBuilder::Image(content, "BestCrown", GameAssets::Sprite(names::kCrownIcon), PieceColours()[4].base,
                   L::kBestRow + Vector2{-430.f, 0.f}, {64.f, 64.f});
  // The crown spans -462 to -398 from the row's centre and this label starts at -150 - 240 = -390,
  // so the text begins 8 units after the crown.
  engine::Text* best =
      UiBuilder::Label(content, "txtBestScore", "", 44, Dark().textMuted, L::kBestRow + Vector2{-150.f, 0.f},
                       {480.f, 100.f}, engine::TextAnchor::MiddleLeft);
  FollowLanguageFont(best);
  look.Add(best, Dark().textMuted, Light().textMuted);
  engine::Text* score = UiBuilder::Label(content, "txtScore", "0", 120, Dark().text, L::kScore, {900.f, 160.f},
                                         engine::TextAnchor::MiddleCenter, true);
  look.Add(score, Dark().text, Light().text);

  // The time bar of the timer mode: its parent holds the whole bar and is shown only then.
  engine::GameObject* timerBar = UiBuilder::Rect(content, "TimerBar", L::kTimerBar, L::kTimerBarSize);
  engine::Image* timerTrack = UiBuilder::Image(timerBar, "Track", GameAssets::Sprite(names::kPanel), Dark().emptyCell,
                                               {0.f, 0.f}, L::kTimerBarSize);
  look.Add(timerTrack, Dark().emptyCell, Light().emptyCell);
  engine::Image* timerFill =
      UiBuilder::Image(timerBar, "Timer", GameAssets::Sprite(names::kPanel), PieceColours()[1].base,
                       {-L::kTimerBarSize.x / 2.f, 0.f}, L::kTimerBarSize);
  // With the pivot on its left edge, the position set above is where the bar begins. A change of
  // width or scale then moves only the right end; a centred pivot would shrink the bar from both
  // sides.
  timerFill->gameObject()->transform().pivot = {0.f, 0.5f};
  timerBar->SetActive(false);

  BuildBoard(content, look);
  // Made after the board, so the shrinking copies are drawn over the cells.
  engine::GameObject* copyLayer = UiBuilder::Stretched(content, "ClearingLayer");
  engine::GameObject* sampleHex = BuildSampleHex(copyLayer);
  FeedbackLayer::Build(content, timerBar);
  HintLayer::Build(content, look);

  engine::Button* undo =
      UiBuilder::Button(content, "UndoBtn", GameAssets::Sprite(names::kPanel), Dark().panel, L::kUndo,
                        {L::kCornerButton, L::kCornerButton}, GameAssets::Sprite(names::kUndoIcon), Dark().text, [] {
                          // The controller is added only at the end of Build, so there is no
                          // pointer to capture here yet; the handler finds it when pressed.
                          if (game::GamePlay* controller = game::GamePlay::instance) {
                            controller->OnUndoButtonPressed();
                          }
                        });
  look.Add(undo->targetGraphic.get(), Dark().panel, Light().panel);
  look.Add(undo->gameObject()->Find("Icon")->GetComponent<engine::Image>(), Dark().text, Light().text);
  // Starts hidden. The controller gets this object as btnUndo below.
  undo->gameObject()->SetActive(false);
  BuildTrash(content, look);

  // The tray comes after the board and the buttons, so a dragged piece is drawn over them.
  engine::GameObject* tray = BuildTray(content, pieceTemplates, look);
  // After the tray, so the bursts are drawn over the pieces as well as the board.
  engine::GameObject* effects = UiBuilder::Stretched(content, "Effects");
  auto* particles = effects->AddComponent<game::ParticleManager>();
  particles->particlePlayZone = effects;

  engine::GameObject* bombLabel = BuildBombLabelTemplate(content);

  engine::Image* reasonPanel = UiBuilder::Image(content, "ReasonPanel", GameAssets::Sprite(names::kPanel), Dark().panel,
                                                L::kReasonPanel, L::kReasonPanelSize);
  look.Add(reasonPanel, WithAlpha(Dark().panel, 0.96f), WithAlpha(Light().panel, 0.96f));
  // Hidden by a scale of zero, not switched off: the panel stays active and appears as soon as its
  // scale grows.
  reasonPanel->gameObject()->transform().SetLocalScale({0.f, 0.f, 0.f});
  // The text box is 60 narrower and 40 lower than the panel, which leaves margins of 30 at the
  // sides and 20 above and below.
  engine::Text* reason =
      UiBuilder::Label(reasonPanel->gameObject(), "txtGameOverReason", "", 64, Dark().text, {0.f, 0.f},
                       L::kReasonPanelSize - Vector2{60.f, 40.f}, engine::TextAnchor::MiddleCenter, true);
  FollowLanguageFont(reason);
  look.Add(reason, Dark().text, Light().text);

  // Sits on the window, outside the content, so hiding the content does not switch the controller
  // off.
  auto* controller = window->AddComponent<game::GamePlay>();
  controller->hexImage = GameAssets::Sprite(names::kEmptyCell);
  // Sprites are added in the order of PieceColours(), so an index here means the same colour as in
  // the table that game_scene.cpp builds.
  for (const PieceColour& colour : PieceColours())
    controller->hexSprite.push_back(GameAssets::Sprite(colour.spriteName()));
  controller->bombImage = GameAssets::Sprite(names::kBombCell);
  controller->ThemeColors = {Dark().emptyCell, Light().emptyCell};
  controller->nextHexs = tray;
  controller->upcomingHexFillMode = game::UpcomingHexFillModeHex::AddNewOnAllEmpty;
  controller->sampleHex = sampleHex;
  controller->txtScore = score;
  controller->txtBestScore = best;
  controller->txtGameOverReason = reason;
  controller->GameUI = content;
  controller->btnUndo = undo->gameObject();
  // Timer and BarImage are the same element, once as the object and once as its image.
  controller->Timer = timerFill->gameObject();
  controller->BarImage = timerFill;
  controller->BombTxtPerfeb = bombLabel;
  return controller;
}

}  // namespace app
