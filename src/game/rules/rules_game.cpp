/*
 * Plays a complete game without a screen, holding board, tray, end state and seeded random source
 * in one object. `Open` clears the state and deals; until then the tray is empty and `Play`
 * returns false. `Play` carries one move through placing, refilling, checking for room and
 * stepping the bombs. The steps share `random_`, so adding, dropping or reordering a draw changes
 * what a seed produces from there on. `Open` does not reseed: a second game continues the
 * sequence.
 */
#include "rules/rules_game.h"

#include <utility>

namespace rules {

RulesGame::RulesGame(std::vector<PieceTemplateRules> templates, std::size_t colours, RefillMode refill, bool bombs,
                     std::uint64_t seed)
    : templates_(std::move(templates)), colours_(colours), refill_(refill), bombs_(bombs), random_(seed) {
  // Weights stay parallel to `templates_`, so a pool entry is also a template index. The parameter
  // has been moved from and can't be read here.
  for (const PieceTemplateRules& t : templates_) weights_.push_back(t.weight);
}

void RulesGame::MakePool() { pool_ = MakeDrawPool(weights_, random_); }

void RulesGame::Deal(int slot) {
  const std::int32_t drawn = DrawTemplate(pool_, random_);
  tray_[static_cast<std::size_t>(slot)] = drawn;
  // A dealt piece draws its colour; no rule reads it, but it is part of the sequence.
  if (drawn >= 0) (void)DrawColour(colours_, random_);
}

void RulesGame::Open(bool restart) {
  position_ = Position{};
  end_ = GameEnd::None;
  lines_ = 0;
  tray_ = {-1, -1, -1};
  if (restart) MakePool();
  MakePool();
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 3; ++k) Deal(k);
  }
}

const PieceShape* RulesGame::ShapeIn(int slot) const {
  const std::int32_t index = tray_[static_cast<std::size_t>(slot)];
  return index >= 0 ? &templates_[static_cast<std::size_t>(index)].shape : nullptr;
}

void RulesGame::Refill() {
  const std::array<bool, 3> occupied{tray_[0] >= 0, tray_[1] >= 0, tray_[2] >= 0};
  switch (RefillFor(occupied, refill_)) {
    case Refill::None: break;
    case Refill::DealAll:
      for (int k = 0; k < 3; ++k) Deal(k);
      break;
    case Refill::CloseUpAndDealLast: {
      // Tray {4, −1, 7} becomes {4, 7, −1}, then slot 2 is dealt. This case needs exactly two
      // pieces, so `n` stops at 2.
      std::array<std::int32_t, 3> closed{-1, -1, -1};
      std::size_t n = 0;
      for (std::int32_t piece : tray_) {
        if (piece >= 0) closed[n++] = piece;
      }
      tray_ = closed;
      Deal(2);
      break;
    }
  }
}

bool RulesGame::AnyPieceFits() const {
  const std::array<const PieceShape*, 3> shapes{ShapeIn(0), ShapeIn(1), ShapeIn(2)};
  return AnyFits(position_, shapes);
}

bool RulesGame::Play(int slot, int anchor) {
  const PieceShape* shape = slot >= 0 && slot < 3 ? ShapeIn(slot) : nullptr;
  if (end_ != GameEnd::None || !shape || !Fits(position_, *shape, anchor)) return false;
  const PlacementOutcome outcome = Place(position_, *shape, anchor, kNoLook);
  lines_ += static_cast<int>(outcome.clearedLines.size());
  tray_[static_cast<std::size_t>(slot)] = -1;
  Refill();
  if (!AnyPieceFits()) end_ = GameEnd::NoPlace;
  position_.moves += 1;
  if (bombs_) {
    BombStepOutcome bombs;
    // New bombs are placed after the countdown, so none loses a step in the move that brings it. A
    // bomb going off also replaces `NoPlace`.
    CountDownBombs(position_, bombs);
    if (bombs.wentOff >= 0) {
      end_ = GameEnd::BombWentOff;
    } else {
      PlaceDueBombs(position_, random_, bombs);
    }
  }
  return true;
}

}  // namespace rules
