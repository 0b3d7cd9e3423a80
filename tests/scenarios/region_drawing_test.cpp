// The software renderer redraws only what changed since the last frame: every frame of a
// game, and of every screen and dialog as it slides, fades and moves its focus, in both
// themes and three window shapes, must equal the same frame drawn whole.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/render/render_module.h"
#include "game_harness.h"
#include "ui/game_over.h"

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

// From the main screen through every screen and dialog, on frames as uneven as a window's.
class ScreenRegionDrawingTest : public RegionDrawingTest {
 protected:
  ScreenRegionDrawingTest() {
    engine::PlayerPrefs::SetInt("isDarkTheme", std::get<0>(GetParam()));
    Launch({.render = true, .size = Size(), .openGame = false, .freshStore = false});
    check = engine.owner->AddModule(std::make_unique<WholeFrameCheck>());
  }

  // Frames of a window's uneven lengths, so that slides and fades stop at other places.
  void Play(double seconds) {
    static constexpr double kFrames[] = {1.0 / 60, 1.0 / 37, 1.0 / 90, 1.0 / 24, 1.0 / 60, 1.0 / 51};
    for (double t = 0; t < seconds; ++frame_) {
      const double step = kFrames[frame_ % std::size(kFrames)];
      engine.Step(step);
      t += step;
    }
  }
  void TapAndPlay(const std::string& path, double seconds = 0.7) {
    Tap(path);
    Play(seconds);
  }
  void Key(const std::string& name, double seconds = 0.15) {
    ScriptGrammar grammar;
    std::string error;
    const std::optional<Script> script = Script::Parse("key " + name, grammar, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(runner->Run(*script, error)) << error;
    Play(seconds);
  }

  // Once a screen has come to rest, its frames are kept: nothing it shows is painted or
  // uploaded again (a picture shown at two sizes once was, every other frame).
  void ExpectAtRest(const char* what) {
    SCOPED_TRACE(what);
    Play(0.5);
    auto* render = engine.owner->GetModule<engine::RenderModule>();
    const int drawn = render->framesDrawn();
    Play(0.25);
    EXPECT_EQ(render->framesDrawn(), drawn) << "frames drawn again at rest";
  }

  std::size_t frame_ = 0;
};

TEST_P(ScreenRegionDrawingTest, EveryScreenAndDialogEqualsItsFramesDrawnWhole) {
  const std::string main = "Canvas/MainScreen/MainScreen-Content/";
  ExpectAtRest("the main screen");
  // The rating prompt, several times: its badge and its stars are one picture at two sizes.
  for (int i = 0; i < 3; ++i) {
    TapAndPlay(main + "RateBtn");
    ExpectAtRest("the rating prompt");
    Key("Tab");
    TapAndPlay("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
  }
  // The language picker: the focus ring walks over the buttons and the header's flag.
  TapAndPlay(main + "LanguageBtn");
  for (const char* key : {"Tab", "Tab", "Right", "Right", "Down", "Tab", "Shift+Tab", "Left"}) Key(key);
  ExpectAtRest("the language picker's first page");
  TapAndPlay("Canvas/TransScreen/TransUI/Window/NextPage", 0.3);
  Key("Tab");
  ExpectAtRest("the language picker's second page");
  TapAndPlay("Canvas/TransScreen/TransUI/Window/CloseBtn");
  // Statistics, its pages and its reset question.
  TapAndPlay(main + "StatsBtn");
  TapAndPlay("Canvas/Statistics-Screen/MainUI/WindowUI/NextPage", 0.3);
  TapAndPlay("Canvas/Statistics-Screen/MainUI/WindowUI/ResetBtn");
  TapAndPlay("Canvas/Statistics-Reset-Confirm/MainUI/WindowUI/CloseBtn");
  TapAndPlay("Canvas/Statistics-Screen/MainUI/WindowUI/CloseBtn");
  // The help, the settings menu with a theme switch, the quit question.
  Key("F1", 0.6);
  Key("F1", 0.6);
  const std::string menu = "Canvas/SettingsManager/Settings-Screen-GamePlay/";
  TapAndPlay(menu + "MenuBtn");
  TapAndPlay(menu + "DropDown/ThemeRow/ThemeBtn", 1.2);
  TapAndPlay(menu + "MenuBtn", 1.2);
  Key("Escape", 0.6);
  TapAndPlay("Canvas/Quit-Confirm-Game/MainUI/WindowUI/CloseBtn");
  // The first game of a mode: its tour, then the game with keys, the ring and the menu.
  TapAndPlay(main + "HexBtn");
  TapAndPlay("Canvas/Tour/TourUI/Panel/HexTour/PlayBtn", 1.2);
  for (const char* key : {"1", "Right", "Up", "Up", "Down", "2", "Escape", "Tab", "Tab"}) Key(key);
  TapAndPlay(menu + "MenuBtn");
  TapAndPlay(menu + "DropDown/HomeBtn");
  TapAndPlay("Canvas/Quit-Confirm-Play/MainUI/WindowUI/CloseBtn", 1.2);
  // The end of a game: the game-over screen with the rating prompt over it, then retry.
  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  Play(3.5);
  ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  TapAndPlay("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
  TapAndPlay("Canvas/GameOver/GameOverUI/Panel/RetryBtn", 1.2);

  auto* render = engine.owner->GetModule<engine::RenderModule>();
  EXPECT_EQ(check->failures, 0);
  EXPECT_EQ(check->mismatches, 0) << check->firstMismatch;
  EXPECT_GT(render->framesDrawnInPart(), render->framesDrawn() / 2);
}

// Both themes at three window shapes, for the whole-game and the per-screen comparisons.
const auto kThemesAndShapes = ::testing::Combine(
    ::testing::Values(0, 1),
    ::testing::Values(Shape{"Tall", {540, 960}}, Shape{"Wide", {960, 540}}, Shape{"Square", {720, 720}}));
template <typename Info>
std::string ThemeAndShapeName(const Info& info) {
  return std::string(std::get<0>(info.param) == 0 ? "Dark" : "Light") + std::get<1>(info.param).name;
}
INSTANTIATE_TEST_SUITE_P(ThemesAndShapes, RegionDrawingTest, kThemesAndShapes,
                         [](const auto& info) { return ThemeAndShapeName(info); });
INSTANTIATE_TEST_SUITE_P(ThemesAndShapes, ScreenRegionDrawingTest, kThemesAndShapes,
                         [](const auto& info) { return ThemeAndShapeName(info); });

}  // namespace
}  // namespace app::testing
