#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "move_chooser.h"
#include "rules/move_finder.h"
#include "rules/piece_shape.h"
#include "rules/position.h"

namespace bot {

/// Quick: one move at a time (`ChooseMove`), for the fast runs. Strong: the rules' move
/// finder, planning the whole tray.
enum class ChooserKind { Quick, Strong };

/// Placements the strong chooser may look at for one move: the same on every machine, so a
/// seed plays one game everywhere.
inline constexpr std::int64_t kStrongNodes = 6000;

/// The judgement both of the bot's engines move by.
class Chooser {
 public:
  /// `weights`: the strong chooser's, or the tuned ones of `mode` when null.
  Chooser(ChooserKind kind, const std::string& mode, const rules::FeatureWeights* weights = nullptr,
          std::int64_t nodes = kStrongNodes);

  /// False when nothing fits.
  [[nodiscard]] bool Choose(const rules::Position& position, const std::array<const rules::PieceShape*, 3>& tray,
                            Move& best) const;

 private:
  ChooserKind kind_;
  std::int64_t nodes_;
  std::unique_ptr<rules::MoveFinder> finder_;
};

}  // namespace bot
