#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/bomb_rules.h"
#include "rules/moves.h"
#include "rules/piece_shape.h"
#include "rules/position.h"
#include "rules/random_source.h"
#include "rules/tray_rules.h"

namespace rules {

/// A piece template as the rules need it.
struct PieceTemplateRules {
  std::string name;
  PieceShape shape;
  int weight = 1;
};

/// How a game ended.
enum class GameEnd { None, NoPlace, BombWentOff };

/// A whole plain or bomb game on the rules alone, drawing from its source in the order the
/// game on screen draws: the draw pool is made (twice on a restart: the wipe, then the screen
/// opening), the tray is dealt twice as the screen opens (the first deal is put back), and
/// after each placement the tray refills before the out-of-moves check and the bomb step.
class RulesGame {
 public:
  RulesGame(std::vector<PieceTemplateRules> templates, std::size_t colours, RefillMode refill, bool bombs,
            std::uint64_t seed);

  /// Opens a game: the first after launch, or one after a restart.
  void Open(bool restart);
  /// Places the piece of `slot` with its anchor on `anchor`; false when it does not fit or
  /// the game has ended.
  bool Play(int slot, int anchor);

  [[nodiscard]] const Position& position() const { return position_; }
  /// The template index in each slot, −1 for an empty one.
  [[nodiscard]] const std::array<std::int32_t, 3>& tray() const { return tray_; }
  [[nodiscard]] const PieceShape* ShapeIn(int slot) const;
  [[nodiscard]] GameEnd end() const { return end_; }
  /// Lines cleared in this game.
  [[nodiscard]] int lines() const { return lines_; }

 private:
  void MakePool();
  void Deal(int slot);
  void Refill();
  [[nodiscard]] bool AnyPieceFits() const;

  std::vector<PieceTemplateRules> templates_;
  std::vector<int> weights_;
  std::size_t colours_;
  RefillMode refill_;
  bool bombs_;
  RandomSource random_;
  std::vector<std::int32_t> pool_;
  Position position_;
  std::array<std::int32_t, 3> tray_{-1, -1, -1};
  GameEnd end_ = GameEnd::None;
  int lines_ = 0;
};

}  // namespace rules
