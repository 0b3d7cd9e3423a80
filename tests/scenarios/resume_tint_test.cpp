/*
 * Saves a short game, rewrites the tints of six cells in the stored document and relaunches, to
 * see which of them the resume takes as filled. The edit has to come after Quit, because leaving
 * saves the running game again, and before the launch that reads the text. The expected result of
 * a cell therefore depends on its edited tint, as all six were filled on the board when the game
 * was saved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "session_harness.h"

namespace app::testing {
namespace {

class ResumeTintScenario : public SessionHarness {};

// A stored cell is empty only when its tint is one of the two empty tints; one step of
// 1/255 in one channel is a colour of its own.
TEST_F(ResumeTintScenario, AStoredTintOneStepFromAnEmptyTintRestoresAsFilled) {
  struct Case {
    Cell cell;
    int theme;
    // Offsets added to the empty tint of the chosen theme. Three zeros store exactly that tint, so
    // the cell must come back empty.
    float dr, dg, db;
    bool filled;
  };
  constexpr float kStep = 1.f / 255.f;
  const Case cases[] = {{{0, 4}, 0, 0.f, 0.f, 0.f, false},  {{0, 5}, 1, 0.f, 0.f, 0.f, false},
                        {{0, 6}, 0, kStep, 0.f, 0.f, true}, {{0, 7}, 0, 0.f, -kStep, 0.f, true},
                        {{1, 3}, 1, 0.f, 0.f, kStep, true}, {{1, 4}, 1, -kStep, 0.f, 0.f, true}};
  LaunchAndSettle("hex");
  PlaceDot(4, 4);  // a score, so that the game is resumed
  for (const Case& c : cases) Fill(c.cell.first, c.cell.second);
  engine().Advance(0.5);
  LoseFocus();
  // Copied while the board still exists; Quit destroys it together with the scene.
  const std::array<engine::Color, 2> empty = board().ThemeColors;
  Quit();

  pugi::xml_document stored;
  ASSERT_TRUE(game::game_document::Parse(stored, engine::PlayerPrefs::GetString("TessaroGameData", "")));
  for (const Case& c : cases) {
    pugi::xml_node color = game::game_document::Entry(stored, "hex", c.cell.first, c.cell.second).child("color");
    ASSERT_TRUE(color) << c.cell.first << "," << c.cell.second;
    const engine::Color& tint = empty[static_cast<std::size_t>(c.theme)];
    color.attribute("r").set_value(game::game_document::FormatFloat(tint.r + c.dr).c_str());
    color.attribute("g").set_value(game::game_document::FormatFloat(tint.g + c.dg).c_str());
    color.attribute("b").set_value(game::game_document::FormatFloat(tint.b + c.db).c_str());
  }
  engine::PlayerPrefs::SetString("TessaroGameData", game::game_document::Text(stored));

  Launch(std::nullopt);
  engine().Advance(1.0);
  ASSERT_TRUE(GameScreenShown()) << "the game was resumed";
  EXPECT_TRUE(Data(4, 4).isFilled);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell.first << "," << c.cell.second);
    EXPECT_EQ(Data(c.cell.first, c.cell.second).isFilled, c.filled);
  }
}

}  // namespace
}  // namespace app::testing
