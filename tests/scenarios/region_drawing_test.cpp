// The software renderer redraws only what changed since the last frame: every frame of a
// game, in both themes and three window shapes, must equal the same frame drawn whole.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/render_module.h"
#include "game_harness.h"

namespace app::testing {
namespace {

// After the frame is drawn, draws it again whole and compares, pixel for pixel.
class WholeFrameCheck : public engine::EngineModule {
 public:
  void OnRender(engine::Engine& engine) override {
    auto* render = engine.GetModule<engine::RenderModule>();
    std::vector<std::uint8_t> shown, whole;
    engine::ScreenSize shownSize, wholeSize;
    if (!render || !render->CaptureFrame(shown, shownSize) || !render->DrawAgainWhole(whole, wholeSize)) {
      ++failures;
      return;
    }
    ++frames;
    if (shown == whole && shownSize.width == wholeSize.width && shownSize.height == wholeSize.height) return;
    if (mismatches++ > 0) return;
    int differing = 0, largest = 0;
    for (std::size_t i = 0; i < std::min(shown.size(), whole.size()); ++i) {
      if (shown[i] == whole[i]) continue;
      largest = std::max(largest, std::abs(shown[i] - whole[i]));
      if (differing++ > 0) continue;
      const auto pixel = static_cast<int>(i / 4);
      firstMismatch = "frame " + std::to_string(frames) + " pixel (" + std::to_string(pixel % shownSize.width) + ", " +
                      std::to_string(pixel / shownSize.width) + ")";
    }
    firstMismatch += ": " + std::to_string(differing) + " channels differ, by up to " + std::to_string(largest);
  }
  int frames = 0;
  int mismatches = 0;
  int failures = 0;
  std::string firstMismatch;
};

struct Shape {
  const char* name;
  engine::ScreenSize size;
};

class RegionDrawingTest : public GameHarness, public ::testing::WithParamInterface<std::tuple<int, Shape>> {
 protected:
  RegionDrawingTest() : GameHarness(HarnessOptions{.render = true, .size = Size(), .openGame = false}) {
    // The theme is read at launch: relaunch on a store that holds it.
    engine::PlayerPrefs::SetInt("isDarkTheme", std::get<0>(GetParam()));
    Launch({.render = true, .size = Size(), .freshStore = false});
    check = engine.owner->AddModule(std::make_unique<WholeFrameCheck>());
  }
  static engine::ScreenSize Size() { return std::get<1>(GetParam()).size; }

  // Drags the piece of a slot over the board for a while, pointer moving every frame.
  void DragAround(int slot) {
    engine::GameObject* piece = PieceIn(slot);
    ASSERT_NE(piece, nullptr);
    const engine::Vector2 from = runner->CanvasPointOf(*piece);
    runner->Press(from);
    for (int i = 0; i < 40; ++i) {
      runner->Move({from.x + static_cast<float>(i % 20 - 10) * 12.f, from.y - static_cast<float>(i) * 14.f});
      runner->Frame();
    }
    runner->Release({from.x, from.y - 560.f});
    engine.Advance(0.6);
  }

  WholeFrameCheck* check = nullptr;
};

TEST_P(RegionDrawingTest, EveryFrameEqualsTheFrameDrawnWhole) {
  DragAround(0);
  // A row cleared: the cells empty one by one, the score counts up.
  PutPiece(2, "Piece-Pair-Row");
  const Cells covered = Covered(*HexIn(2), 4, 3);
  for (const auto& cell : BoardLayout::Cells()) {
    if (cell.row == 4 && !covered.count({cell.row, cell.column})) Fill(cell.row, cell.column);
  }
  ASSERT_EQ(Place(2, 4, 3), DropResult::Placed);
  engine.Advance(1.0);
  DragAround(1);
  // A whole-screen change: the settings menu over the game, and back.
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
  engine.Advance(0.5);
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
  engine.Advance(0.5);

  auto* render = engine.owner->GetModule<engine::RenderModule>();
  EXPECT_EQ(check->failures, 0);
  EXPECT_GT(check->frames, 150);
  EXPECT_EQ(check->mismatches, 0) << check->firstMismatch;
  // Not a test of whole frames only: most drawn frames redrew a part.
  EXPECT_GT(render->framesDrawnInPart(), render->framesDrawn() / 2);
}

INSTANTIATE_TEST_SUITE_P(ThemesAndShapes, RegionDrawingTest,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(Shape{"Tall", {540, 960}}, Shape{"Wide", {960, 540}},
                                                              Shape{"Square", {720, 720}})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == 0 ? "Dark" : "Light") +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace app::testing
