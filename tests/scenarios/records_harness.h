#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "rules/board_geometry.h"
#include "rules/moves.h"
#include "session_harness.h"
#include "ui/rate_us_manger.h"

namespace app::testing {

/// Whole games played through the pointer on the real scene, for the records they leave.
class RecordsHarness : public SessionHarness {
 protected:
  /// Drops the first tray piece, in slot order, on the first cell where it fits; false when
  /// none fits anywhere.
  bool PlaceFirstFit() {
    for (int slot = 0; slot < 3; ++slot) {
      engine::GameObject* piece = PieceIn(slot);
      game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr;
      for (int cell = 0; hex && cell < rules::geometry::kCellCount; ++cell) {
        if (!rules::Fits(game::BoardPosition(), game::ShapeOf(*hex), cell)) continue;
        const rules::Address at = rules::geometry::AddressOf(cell);
        if (Place(slot, at.row, at.column) == DropResult::Placed) return true;
      }
    }
    return false;
  }

  /// The tray as dealt: each slot's template and colour.
  [[nodiscard]] std::vector<std::string> DealtTray() const {
    std::vector<std::string> tray;
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* piece = PieceIn(k);
      const game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr;
      tray.push_back(piece ? piece->name + "/" + std::to_string(hex ? hex->ColourIndex() : -1) : "-");
    }
    return tray;
  }

  /// Plays the open game to its end through the pointer, taking the first slot and cell that
  /// fit; throws one piece away and takes one move back on the way, as a player may.
  void PlayToTheEnd() {
    for (int move = 0; move < 600 && controller().IsGameInPlay(); ++move) {
      if (move == 2) {
        for (int slot = 0; slot < 3; ++slot) {
          if (!PieceIn(slot)) continue;
          Throw(slot);
          break;
        }
      }
      if (move == 4 && controller().btnUndo->activeSelf()) {
        Tap(*controller().btnUndo);
        engine().Advance(0.6);
      }
      const bool placed = PlaceFirstFit();
      engine().Advance(placed ? 0.3 : 1.0);
    }
    engine().Advance(3.0);
    ASSERT_TRUE(GameOverShown());
  }

  /// Closes the rating prompt over the game-over screen and taps Retry.
  void Retry() {
    game::RateUsManger::instance->RateUIHide();
    engine().Advance(0.8);
    Tap(*engine().scene().Find("Canvas/GameOver/GameOverUI/Panel/RetryBtn"));
    engine().Advance(1.5);
  }
};

}  // namespace app::testing
