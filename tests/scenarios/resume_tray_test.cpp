#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_hex_colors.h"
#include "game/board/game_rules.h"
#include "rules/moves.h"
#include "session_harness.h"

namespace app::testing {
namespace {

/// One tray slot as the player sees it: the piece's name and the sprite its cells show.
struct SlotLook {
  std::string name;
  std::string sprite;
  bool operator==(const SlotLook&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SlotLook& slot) { return out << slot.name << "/" << slot.sprite; }

class ResumeTrayScenario : public SessionHarness, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  [[nodiscard]] std::vector<SlotLook> TrayShown() const {
    std::vector<SlotLook> slots;
    for (int k = 0; k < 3; ++k) {
      SlotLook slot;
      if (engine::GameObject* piece = PieceIn(k)) {
        slot.name = piece->name;
        std::vector<engine::Image*> images;
        piece->GetChild(0)->GetComponentsInChildren(images, true);
        if (!images.empty() && images.front()->sprite) slot.sprite = images.front()->sprite->name;
      }
      slots.push_back(slot);
    }
    return slots;
  }
  /// The tray as the live document records it: each name with the sprite of its colour.
  [[nodiscard]] std::vector<SlotLook> TrayRecorded() const {
    const auto& colours = game::GameHexColors::instance->DarkThemeHexColorData;
    std::vector<SlotLook> slots;
    for (int k = 0; k < 3; ++k) {
      const pugi::xml_node record =
          game::game_document::FixedElement(document().GameDoc, rules::document::TrayElement(k));
      SlotLook slot{record.attribute("objectName").value(), ""};
      const std::int32_t colour = rules::document::TraySlotColour(record);
      if (!slot.name.empty() && colour >= 0 && colour < static_cast<std::int32_t>(colours.size())) {
        slot.sprite = colours[static_cast<std::size_t>(colour)].Sprite->name;
      }
      slots.push_back(slot);
    }
    return slots;
  }
  /// Places the first tray piece that fits at its first free anchor; false when none fits.
  bool PlaceFirstFit() {
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* piece = PieceIn(k);
      if (!piece) continue;
      const rules::PieceShape& shape = piece->GetComponent<game::Hex>()->RulesShape();
      for (int anchor = 0; anchor < rules::geometry::kCellCount; ++anchor) {
        if (!rules::Fits(game::BoardPosition(), shape, anchor)) continue;
        const rules::Address at = rules::geometry::AddressOf(anchor);
        return Place(k, at.row, at.column) == DropResult::Placed;
      }
    }
    return false;
  }
};

// A pooled piece dealt again showed its old colour while the record named the new one, so a
// resumed tray came back in colours the player never saw. Over 200 seeds (50 a case, from the
// first seed given) and 3 to 9 moves: the tray records what it shows, and a relaunch shows
// exactly the stored pieces and colours.
TEST_P(ResumeTrayScenario, AResumedTrayShowsTheStoredPiecesInTheirColours) {
  int relaunched = 0;
  for (std::uint64_t seed = GetParam(); seed < GetParam() + 50; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    LaunchAndSettle("hex", seed);
    const int moves = 3 + 3 * static_cast<int>(seed % 3);
    bool played = true;
    for (int move = 0; move < moves && played; ++move) {
      played = PlaceFirstFit();
      engine().Step();  // pieces dealt just now start, and show their colour
      ASSERT_EQ(TrayShown(), TrayRecorded()) << "after move " << move + 1;
    }
    if (!played || GameOverShown() || !controller().IsGameInPlay()) continue;
    engine().Advance(0.5);
    const std::vector<SlotLook> before = TrayShown();
    Quit();
    LaunchAndSettle(std::nullopt, seed + 1000);
    ASSERT_TRUE(GameScreenShown()) << "the game resumes";
    EXPECT_EQ(TrayShown(), before);
    ++relaunched;
  }
  EXPECT_GT(relaunched, 40) << "most of the games were resumed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ResumeTrayScenario, ::testing::Values(1, 51, 101, 151));

}  // namespace
}  // namespace app::testing
