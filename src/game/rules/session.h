#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rules/bomb_rules.h"
#include "rules/moves.h"
#include "rules/piece_shape.h"
#include "rules/position.h"
#include "rules/random_source.h"
#include "rules/stored_game.h"
#include "rules/tray_rules.h"

namespace rules {

/// A piece template as the rules need it.
struct PieceTemplateRules {
  std::string name;
  PieceShape shape;
  int weight = 1;
};

/// The three modes, numbered as the document stores them.
enum class Mode { Hex = 0, Bomb = 1, Timer = 2 };

/// How a game ended.
enum class GameEnd { None, NoPlace, BombWentOff, TimeOut };

/// One tray slot: a template index and the colour dealt with it (−1 and −1 when empty).
struct TraySlot {
  std::int32_t piece = -1;
  std::int32_t colour = -1;
  [[nodiscard]] bool empty() const { return piece < 0; }
  bool operator==(const TraySlot&) const = default;
};
using Tray = std::array<TraySlot, 3>;

/// What the tray did after a piece left it.
struct RefillOutcome {
  Refill kind = Refill::None;
  /// The tray as the refill left it.
  Tray tray;
};

/// Everything one move did, in the order the game shows it.
struct MoveOutcome {
  /// False when the move was refused (no such piece, it does not fit, the game has ended);
  /// then nothing else is set and nothing changed.
  bool placed = false;
  int slot = -1;
  int anchor = -1;
  /// The placement and its lines: filled cells, cleared lines in clearing order, points,
  /// bombs defused.
  PlacementOutcome placement;
  RefillOutcome refill;
  /// The bomb step (bomb mode only; skipped once the move left no room).
  BombStepOutcome bombs;
  /// How the game stands after the move.
  GameEnd end = GameEnd::None;
};

/// The one authority over a game: position, draw pool and tray, refills of both modes,
/// bombs, the timer's seconds, the trash, the undo snapshot, score, moves and the end with
/// its reason. Every random choice that decides a game draws from its seeded source in the
/// order the game on screen draws: the draw pool is made (twice on a restart: the wipe,
/// then the screen opening) and the tray is dealt twice as the screen opens (the first deal
/// is put back), or once when it finds a tray recorded since the wipe. A move that leaves no room ends the game there:
/// its bomb step does not run, so a game ends once, for one reason.
class Session {
 public:
  struct Setup {
    std::vector<PieceTemplateRules> templates;
    /// Entries of the colour table a dealt piece draws from.
    std::size_t colours = 0;
    RefillMode refill = RefillMode::AddNewOnAllEmpty;
  };

  Session(Setup setup, std::uint64_t seed);

  /// Opens a new game of `mode`: the first after launch, or one after a restart (whose
  /// wipe makes a draw pool first).
  void Open(Mode mode, bool restart, Opening opening = Opening::Fresh);
  /// The game is left for the main screen and, once the wipe's refill has dealt its tray
  /// there, a game of `mode` is opened.
  void OpenAfterHome(Mode mode);
  /// Moves the seeded source on by `count` draws, to open a game where a longer run of
  /// games stood (a replay of a game that was not the first of its seed).
  void SkipDraws(std::uint64_t count) { random_.Skip(count); }
  /// Places the piece of `slot` with its anchor on `anchor`, its cells taking `look`.
  MoveOutcome Move(int slot, int anchor, Look look = kNoLook);
  /// Throws the piece of `slot` away while the trash takes one (count at most 9): the count
  /// grows by 5 and the tray refills; no points, no move, no bomb step. Empty when refused.
  std::optional<RefillOutcome> Trash(int slot);
  /// A watched reward empties the trash.
  void EmptyTrash() { position_.trash = 0; }
  /// Back to the settled position before the last move (board, bombs, score, trash, tray);
  /// the placement count is kept. One step: false when there is nothing to undo.
  bool Undo();
  /// The timer's seconds: the time left is set; at 0 a running timer game ends on time-out.
  /// True when this call ended the game.
  bool Tick(std::int32_t secondsLeft);
  /// Takes a stored game: position, tray (names found among the templates; an unknown name
  /// is dealt anew, an emptied slot stays empty, a record with no piece deals a full tray),
  /// mode and time. The draw pool is made as a resumed screen makes it.
  void Resume(const StoredGame& stored);

  /// Writes the running game into a new document (`looks` gives the tints, `theme` the empty
  /// tint) and reads one back (false, with the session unchanged, for a damaged document).
  void Save(pugi::xml_document& document, const LookTable& looks, int theme) const;
  bool Load(const pugi::xml_document& document, const LookTable& looks);
  /// The undo snapshot as a game document; false when there is none.
  bool SaveUndo(pugi::xml_document& document, const LookTable& looks, int theme) const;

  [[nodiscard]] const Position& position() const { return position_; }
  [[nodiscard]] const Tray& tray() const { return tray_; }
  [[nodiscard]] const PieceShape* ShapeIn(int slot) const;
  [[nodiscard]] const std::vector<PieceTemplateRules>& templates() const { return setup_.templates; }
  [[nodiscard]] Mode mode() const { return mode_; }
  [[nodiscard]] GameEnd end() const { return end_; }
  [[nodiscard]] std::int32_t secondsLeft() const { return seconds_; }
  [[nodiscard]] bool CanUndo() const { return undo_.has_value(); }
  /// Lines cleared in this game.
  [[nodiscard]] int lines() const { return lines_; }
  /// Whether some tray piece fits (an empty tray is about to be refilled, so it counts).
  [[nodiscard]] bool AnyPieceFits() const;
  /// The template of that name (any "(Clone)" in it left out), or −1.
  [[nodiscard]] std::int32_t TemplateNamed(std::string name) const;

 private:
  struct Snapshot {
    Position position;
    Tray tray;
  };
  void MakePool();
  TraySlot Deal();
  void DealTray();
  RefillOutcome Refill();
  [[nodiscard]] StoredGame Stored(const Position& position, const Tray& tray) const;

  Setup setup_;
  std::vector<int> weights_;
  RandomSource random_;
  std::vector<std::int32_t> pool_;
  Mode mode_ = Mode::Hex;
  Position position_;
  Tray tray_;
  std::optional<Snapshot> undo_;
  GameEnd end_ = GameEnd::None;
  std::int32_t seconds_ = 120;
  int lines_ = 0;
};

/// A hash of everything a move did (FNV-1a over its numbers), folded into `hash`: two builds
/// that play the same games give the same hash.
[[nodiscard]] std::uint64_t HashMove(std::uint64_t hash, const MoveOutcome& move);
inline constexpr std::uint64_t kHashStart = 14695981039346656037ull;

}  // namespace rules
