/*
 * Builds the game scene without drawing it and compares the resulting objects with the board
 * layout, the piece table and the links between the game's components. What the builder sets
 * directly is read at once. Board and tray sit in a window that starts hidden, so their tests
 * activate it first, and the board test also runs a frame. Each test has an engine and scene of
 * its own.
 */
#include "app/scene/game_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/scene/board_layout.h"
#include "app/scene/piece_shapes.h"
#include "engine/engine_factory.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "ui/music.h"
#include "ui/sound.h"

namespace app {
namespace {

// The names, paths and fields the game's code relies on, as the scene builder authors them.
class GameSceneTest : public ::testing::Test {
 protected:
  // The settings store is switched to memory and cleared before the build, so that the scene
  // starts from defaults whatever an earlier test stored.
  GameSceneTest()
      : engine_(engine::CreateEngine(
            {.headless = true, .size = {1080, 1920}, .seed = 2, .silentAudio = true, .render = false})) {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    BuildGameScene(engine_->scene(), {.music = false});
  }
  // Owns the scene that the static `instance` pointers lead into. Destroying it has to reset them
  // too: the tray test expects a null HexTrayManager::instance even when the board test has opened
  // the same window before it in this process.
  std::unique_ptr<engine::Engine> engine_;
};

// No frame runs and the window stays hidden here, so the values are those the builder left, and
// the lookups by path have to work on inactive objects.
TEST_F(GameSceneTest, TheCanvasHoldsTheGameWindowUnderItsContractNames) {
  engine::GameObject* canvas = engine_->scene().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
  const auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1080.f, 1920.f}));

  game::GamePlay* controller = game::GamePlay::instance;
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject()->name, "GamePlay");
  EXPECT_EQ(controller->gameObject()->parent(), canvas);
  engine::GameObject* bombLabel = controller->gameObject()->Find("GamePlay-Content/txt-Bomb");
  ASSERT_NE(bombLabel, nullptr);
  // Compares identity, not just presence: the controller's field must lead to the very object
  // found by path.
  EXPECT_EQ(controller->BombTxtPerfeb.get(), bombLabel);
  ASSERT_GE(bombLabel->childCount(), 1);
  EXPECT_NE(bombLabel->GetChild(0)->GetComponent<engine::Text>(), nullptr) << "the countdown is the first child's text";
  EXPECT_FALSE(bombLabel->activeSelf());
  EXPECT_TRUE(bombLabel->recipe) << "the label is copied onto bomb cells";

  ASSERT_NE(controller->sampleHex.get(), nullptr);
  EXPECT_TRUE(controller->sampleHex->recipe);
  EXPECT_NE(controller->txtScore.get(), nullptr);
  EXPECT_NE(controller->txtBestScore.get(), nullptr);
  ASSERT_NE(controller->txtGameOverReason.get(), nullptr);
  EXPECT_EQ(controller->txtGameOverReason->gameObject()->parent()->transform().localScale().x, 0.f)
      << "the reason panel waits scaled down";
  ASSERT_NE(controller->Timer.get(), nullptr);
  EXPECT_FLOAT_EQ(controller->Timer->transform().sizeDelta.x, 555.f);
  EXPECT_NE(controller->btnUndo.get(), nullptr);
  EXPECT_NE(engine_->scene().Find("Canvas/GamePlay/GamePlay-Content/TrashBtn"), nullptr);
  // The same button again, this time by its bare name from GameUI, so it must stay a child of that
  // object as well as keep its full path.
  engine::GameObject* trash = controller->GameUI->Find("TrashBtn");
  ASSERT_NE(trash, nullptr);
  EXPECT_NE(trash->GetComponent<engine::BoxCollider2D>(), nullptr) << "a drop finds the trash by its collider";
}

TEST_F(GameSceneTest, TheBoardHasItsSixtyOneCellsWithImagesAndTouchingColliders) {
  game::GamePlay* controller = game::GamePlay::instance;
  // The board sets itself up only once its window is active, and the step gives it a frame to do
  // so before its list and colliders are read.
  controller->GameUI->SetActive(true);
  engine_->Step();
  game::HexManager* board = game::HexManager::instance;
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->HexList.size(), 61u);
  // Counts the scene objects apart from HexList, which holds the cells' data. A stray child under
  // the board would fail here even with the list at 61.
  int cells = 0;
  for (const auto& child : board->gameObject()->children()) {
    SCOPED_TRACE(child->name);
    ++cells;
    ASSERT_NE(child->GetComponent<engine::Image>(), nullptr);
    EXPECT_FALSE(child->GetComponent<engine::Image>()->raycastTarget) << "presses pass to the tray";
  }
  EXPECT_EQ(cells, 61);
  // Board and controller each hold their own ThemeColors, so both entries are compared to keep the
  // two in step.
  EXPECT_TRUE(engine::ColorsEqual(board->ThemeColors[0], controller->ThemeColors[0]));
  EXPECT_TRUE(engine::ColorsEqual(board->ThemeColors[1], controller->ThemeColors[1]));
  // Every point of a cell, out to its corners, probes to that cell, and the groove between
  // cells belongs to one of them.
  for (const CellAddress& a : BoardLayout::Cells()) {
    // Ties the layout's addresses to the object names: row 3, column 7 must be found as "Hex_3_7".
    engine::GameObject* cell = board->gameObject()->Find(BoardLayout::CellName(a.row, a.column));
    ASSERT_NE(cell, nullptr);
    const engine::Vector2 centre = cell->transform().position().xy();
    // The cells are pointy-top, so 58 up heads for the top corner and 50 right for the flat side.
    // Too small a collider would miss there, and one overlapping its neighbour could return the
    // wrong cell.
    for (const engine::Vector2 offset :
         {engine::Vector2{0.f, 0.f}, engine::Vector2{0.f, 58.f}, engine::Vector2{50.f, 0.f}}) {
      // With a zero direction the cast tests just the point itself.
      const engine::RaycastHit2D hit = engine::Physics2D::Raycast(centre + offset, {0.f, 0.f});
      ASSERT_TRUE(hit) << a.row << "," << a.column;
      EXPECT_EQ(hit.gameObject, cell) << a.row << "," << a.column;
    }
  }
}

TEST_F(GameSceneTest, TheTrayKeepsEveryTemplateWithItsMarkerOnTheAnchorCell) {
  // The tray wakes with the game-play screen.
  EXPECT_EQ(game::HexTrayManager::instance, nullptr);
  // Activation alone must set `instance`; no frame is run before it is read.
  game::GamePlay::instance->GameUI->SetActive(true);
  game::HexTrayManager* tray = game::HexTrayManager::instance;
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(tray->hexContainer->childCount(), 3);
  // Slots count from 0 in code but from 1 in their names: k = 0 is "objcontainer1" and k = 2 is
  // "objcontainer3".
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* slot = tray->hexContainer->GetChild(k);
    EXPECT_EQ(slot->name, "objcontainer" + std::to_string(k + 1));
    ASSERT_NE(slot->GetComponent<engine::Image>(), nullptr);
    EXPECT_TRUE(slot->GetComponent<engine::Image>()->raycastTarget) << "the slot takes the press";
  }
  // The controller reaches the slots through its own field, which must be the tray's container
  // itself.
  EXPECT_EQ(game::GamePlay::instance->nextHexs.get(), tray->hexContainer.get());
  const auto& table = PieceTemplates();
  ASSERT_EQ(tray->hexList.size(), table.size());
  // Templates are matched by position, so hexList has to keep the order of the table. The size
  // check above keeps the indexing in range.
  for (std::size_t i = 0; i < table.size(); ++i) {
    engine::GameObject* t = tray->hexList[i].get();
    SCOPED_TRACE(table[i].name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, table[i].name);
    EXPECT_TRUE(t->recipe);
    const game::Hex* hex = t->GetComponent<game::Hex>();
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->blockProbability, table[i].blockProbability);
    // Block ids and images are both counted against the table: an entry with three cells needs
    // three of each, or the piece would show a different shape from the one it fills.
    ASSERT_EQ(hex->ObjectDetails.objectBlocksids.size(), table[i].cells.size());
    ASSERT_EQ(hex->MainSet.get(), t->GetChild(0));
    std::vector<engine::Image*> images;
    t->GetChild(0)->GetComponentsInChildren(images, true);
    ASSERT_EQ(images.size(), table[i].cells.size()) << "one image per cell under the first child";
    for (const engine::Image* image : images) EXPECT_FALSE(image->raycastTarget);
    // The marker sits on the image of the anchor cell.
    engine::GameObject* marker = hex->ObjectDetails.ColliderObject.get();
    ASSERT_NE(marker, nullptr);
    // `markerIndex` is used as a position in the image list, so the images must be collected in
    // the order of the table's cells. A drag steers this marker onto the target cell, so a shift
    // here would shift every drop. The small tolerance allows for float rounding through the
    // transforms.
    const engine::Vector2 anchor = images[static_cast<std::size_t>(table[i].markerIndex)]->transform().position().xy();
    EXPECT_NEAR((marker->transform().position().xy() - anchor).Length(), 0.f, 0.01f);
  }
}

TEST_F(GameSceneTest, ColoursAndSoundsAreAllAuthored) {
  game::GameHexColors* colours = game::GameHexColors::instance;
  ASSERT_NE(colours, nullptr);
  ASSERT_EQ(colours->DarkThemeHexColorData.size(), 7u);
  ASSERT_EQ(colours->LightThemeHexColorData.size(), 7u);
  std::set<std::string> sprites, effects;
  for (std::size_t i = 0; i < 7; ++i) {
    const game::colorData& entry = colours->DarkThemeHexColorData[i];
    // The colour's enum value must equal its position, so that a colour can serve directly as an
    // index into these lists.
    EXPECT_EQ(static_cast<std::size_t>(entry.hexColorName), i);
    ASSERT_TRUE(entry.Sprite);
    ASSERT_TRUE(entry.Particle);
    EXPECT_TRUE(entry.Particle->recipe);
    sprites.insert(entry.Sprite->name);
    effects.insert(entry.Particle->name);
    EXPECT_EQ(colours->LightThemeHexColorData[i].Sprite, entry.Sprite) << "bursts play in the light theme too";
    EXPECT_EQ(game::GamePlay::instance->hexSprite[i], entry.Sprite) << "the document's sprite index";
  }
  // The sets drop repeated names, so two colours sharing a sprite or a burst effect would leave 6
  // instead of 7.
  EXPECT_EQ(sprites.size(), 7u);
  EXPECT_EQ(effects.size(), 7u);
  game::Sound* sound = game::Sound::instance;
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->SFX_ButtonClick && sound->SFX_HexPlace && sound->SFX_GameOver);
  EXPECT_EQ(sound->SFX_blast.size(), 3u);
  EXPECT_FALSE(sound->SFX_SingleLine.empty());
  EXPECT_FALSE(sound->SFX_DoubleLine.empty());
  EXPECT_FALSE(sound->SFX_MultiLine.empty());
  // A loop over an empty list checks nothing, which is why the lists are first shown to have
  // entries.
  for (const auto* list : {&sound->SFX_blast, &sound->SFX_SingleLine, &sound->SFX_DoubleLine, &sound->SFX_MultiLine}) {
    for (const auto& clip : *list) EXPECT_TRUE(clip);
  }
  // The fixture builds with music off, yet the component, its clip and its loop flag must still be
  // in place.
  ASSERT_NE(game::Music::instance, nullptr);
  EXPECT_TRUE(game::Music::instance->MainBGM);
  EXPECT_TRUE(game::Music::instance->audioSource->loop);
}

}  // namespace
}  // namespace app
