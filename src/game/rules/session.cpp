/*
 * Runs one game on the rules, holding its board, tray, mode, clock and end, and takes each move
 * from the check that the piece fits through to the refill and the bombs. Templates, colours and
 * bombs share one random_, so the number and order of draws is part of the behaviour: trays dealt
 * and then replaced count too. Open, OpenAfterHome or Resume starts a game; once end_ is set,
 * moves, trashes and undos are refused.
 */
#include "rules/session.h"

#include <string_view>
#include <utility>

#include "rules/timer_rules.h"

namespace rules {

Session::Session(Setup setup, std::uint64_t seed) : setup_(std::move(setup)), random_(seed) {
  for (const PieceTemplateRules& t : setup_.templates) weights_.push_back(t.weight);
}

void Session::MakePool() { pool_ = MakeDrawPool(weights_, random_); }

TraySlot Session::Deal() {
  TraySlot slot;
  slot.piece = DrawTemplate(pool_, random_);
  // The template first, then its colour: the order the screen draws them in.
  if (slot.piece >= 0) slot.colour = DrawColour(setup_.colours, random_);
  return slot;
}

void Session::DealTray() {
  for (TraySlot& slot : tray_) slot = Deal();
}

// The pool is made first because Deal draws from it. A fresh opening deals six pieces and keeps
// the last three; a recorded tray means only three are dealt. random_ is not reseeded, so a later
// game goes on from where it stands.
void Session::Open(Mode mode, bool restart, Opening opening) {
  mode_ = mode;
  position_ = Position{};
  end_ = GameEnd::None;
  lines_ = 0;
  seconds_ = timer::kFullTime;
  undo_.reset();
  tray_ = {};
  if (restart) MakePool();
  MakePool();
  if (opening == Opening::Fresh) DealTray();
  DealTray();
}

// Open replaces this tray and pool, so the order is pool, tray, pool, tray, where a fresh restart
// has pool, pool, tray, tray.
void Session::OpenAfterHome(Mode mode) {
  MakePool();
  DealTray();
  Open(mode, false, Opening::TrayRecorded);
}

const PieceShape* Session::ShapeIn(int slot) const {
  if (slot < 0 || slot >= 3) return nullptr;
  const std::int32_t index = tray_[static_cast<std::size_t>(slot)].piece;
  return index >= 0 && index < static_cast<std::int32_t>(setup_.templates.size())
             ? &setup_.templates[static_cast<std::size_t>(index)].shape
             : nullptr;
}

std::int32_t Session::TemplateNamed(std::string name) const {
  // A stored name may carry the "(Clone)" a copied object's name once had.
  static constexpr std::string_view kClone = "(Clone)";
  // Searches from the start after each cut, since a cut can join its two sides into another
  // "(Clone)". If two templates share a name, the first wins.
  for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < setup_.templates.size(); ++i) {
    if (setup_.templates[i].name == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}

RefillOutcome Session::Refill() {
  RefillOutcome outcome;
  const std::array<bool, 3> occupied{!tray_[0].empty(), !tray_[1].empty(), !tray_[2].empty()};
  outcome.kind = RefillFor(occupied, setup_.refill);
  switch (outcome.kind) {
    case Refill::None: break;
    case Refill::DealAll: DealTray(); break;
    // The remaining pieces keep their order: with slot 1 empty, the piece in slot 2 moves to slot
    // 1 and a new one is dealt into slot 2. One slot must already be empty, or the third piece
    // would be lost.
    case Refill::CloseUpAndDealLast: {
      Tray closed{};
      std::size_t n = 0;
      for (const TraySlot& slot : tray_) {
        if (!slot.empty()) closed[n++] = slot;
      }
      tray_ = closed;
      tray_[2] = Deal();
      break;
    }
  }
  outcome.tray = tray_;
  return outcome;
}

bool Session::AnyPieceFits() const {
  const std::array<const PieceShape*, 3> shapes{ShapeIn(0), ShapeIn(1), ShapeIn(2)};
  return AnyFits(position_, shapes);
}

MoveOutcome Session::Move(int slot, int anchor, Look look) {
  MoveOutcome outcome;
  const PieceShape* shape = ShapeIn(slot);
  if (end_ != GameEnd::None || !shape || !Fits(position_, *shape, anchor)) return outcome;
  // Taken after the checks and before the board changes, so a refused move keeps the earlier
  // snapshot. Only the latest placement can be undone.
  undo_ = Snapshot{position_, tray_};
  outcome.placed = true;
  outcome.slot = slot;
  outcome.anchor = anchor;
  outcome.placement = Place(position_, *shape, anchor, look);
  lines_ += static_cast<int>(outcome.placement.clearedLines.size());
  tray_[static_cast<std::size_t>(slot)] = {};
  // The refill comes before the check below, so new pieces count as possible moves, and its draws
  // come before those of the bombs.
  outcome.refill = Refill();
  if (!AnyPieceFits()) end_ = GameEnd::NoPlace;
  position_.moves += 1;
  // After NoPlace, bombs neither count down nor appear. The position they are given already counts
  // this placement in `moves`.
  if (mode_ == Mode::Bomb && end_ == GameEnd::None) {
    CountDownBombs(position_, outcome.bombs);
    if (outcome.bombs.wentOff >= 0) {
      end_ = GameEnd::BombWentOff;
    } else {
      PlaceDueBombs(position_, random_, outcome.bombs);
    }
  }
  outcome.end = end_;
  return outcome;
}

std::optional<RefillOutcome> Session::Trash(int slot) {
  // Starting from 0 the count goes to 5 and then 10, so two trashes pass and a third is refused.
  if (end_ != GameEnd::None || !ShapeIn(slot) || position_.trash > 9) return std::nullopt;
  tray_[static_cast<std::size_t>(slot)] = {};
  const RefillOutcome refill = Refill();
  position_.trash += 5;
  return refill;
}

// The random source is not wound back, so pieces dealt after an undo are new draws. A trash leaves
// the snapshot alone, so an undo after it still returns the tray from before the last placement.
bool Session::Undo() {
  if (!undo_ || end_ != GameEnd::None) return false;
  // The placements made and the trash count stay as they are: an undo takes back the board,
  // not the game's bookkeeping.
  const std::int32_t moves = position_.moves;
  const std::int32_t trash = position_.trash;
  position_ = undo_->position;
  position_.moves = moves;
  position_.trash = trash;
  tray_ = undo_->tray;
  undo_.reset();
  return true;
}

// Returns true only on the tick that ends the game; the seconds are stored in every mode.
bool Session::Tick(std::int32_t secondsLeft) {
  seconds_ = std::max(0, secondsLeft);
  if (mode_ != Mode::Timer || end_ != GameEnd::None || seconds_ > 0) return false;
  end_ = GameEnd::TimeOut;
  return true;
}

void Session::Resume(const StoredGame& stored) {
  mode_ = stored.modeId == 0 ? Mode::Hex : stored.modeId == 1 ? Mode::Bomb : Mode::Timer;
  position_ = stored.position;
  // The placements are not stored: a resumed game counts them again from 0.
  position_.moves = 0;
  seconds_ = stored.timeLeft;
  end_ = GameEnd::None;
  lines_ = 0;
  undo_.reset();
  MakePool();
  bool anyStored = false;
  int known = 0;
  for (const std::string& name : stored.trayNames) {
    anyStored = anyStored || !name.empty();
    known += TemplateNamed(name) >= 0 ? 1 : 0;
  }
  // As the screen restores it: a stored piece comes back in its slot and colour, an emptied
  // slot stays empty, a name no template has is dealt anew, and a record with no piece deals
  // a whole tray. With no stored piece found the screen fills the tray, puts it back and
  // fills it again.
  auto restore = [&] {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string& name = stored.trayNames[k];
      const std::int32_t piece = TemplateNamed(name);
      if (piece >= 0) {
        tray_[k] = {piece, stored.trayColours[k]};
      } else {
        // With a known name, an empty one and an unknown one, the slots are restored, left empty
        // and dealt. With three empty names all are dealt, and as `known` is 0 that happens twice:
        // six deals.
        tray_[k] = !anyStored || !name.empty() ? Deal() : TraySlot{};
      }
    }
  };
  if (known == 0) restore();
  restore();
}

// Serves the running game and the undo snapshot alike; the mode and time left are the current ones
// in both cases.
StoredGame Session::Stored(const Position& position, const Tray& tray) const {
  StoredGame stored;
  stored.position = position;
  stored.modeId = static_cast<std::int32_t>(mode_);
  stored.timeLeft = seconds_;
  for (std::size_t k = 0; k < 3; ++k) {
    const TraySlot& slot = tray[k];
    if (slot.empty()) continue;
    stored.trayNames[k] = setup_.templates[static_cast<std::size_t>(slot.piece)].name;
    stored.trayColours[k] = slot.colour;
  }
  return stored;
}

void Session::Save(pugi::xml_document& document, const LookTable& looks, int theme) const {
  document::WriteGame(document, Stored(position_, tray_), looks, theme);
}

bool Session::SaveUndo(pugi::xml_document& document, const LookTable& looks, int theme) const {
  if (!undo_) return false;
  document::WriteGame(document, Stored(undo_->position, undo_->tray), looks, theme);
  return true;
}

bool Session::Load(const pugi::xml_document& document, const LookTable& looks) {
  if (document::JudgeStoredGame(document) != document::ResumeVerdict::Resume) return false;
  Resume(document::ReadGame(document, looks));
  return true;
}

namespace {
struct Hasher {
  std::uint64_t h;
  void Add(std::int64_t value) {
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order.
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i, bits >>= 8) {
      h ^= bits & 0xffu;
      h *= 1099511628211ull;
    }
  }
  void AddBombs(const std::vector<Bomb>& bombs) {
    Add(static_cast<std::int64_t>(bombs.size()));
    for (const Bomb& b : bombs) {
      Add(b.cell);
      Add(b.counter);
    }
  }
};
}  // namespace

// Passing one result in as the next `hash` chains a run of moves into one number. The order of the
// fields is part of that number, so adding or moving one changes it.
std::uint64_t HashMove(std::uint64_t hash, const MoveOutcome& move) {
  Hasher h{hash};
  h.Add(move.placed ? 1 : 0);
  h.Add(move.slot);
  h.Add(move.anchor);
  const PlacementOutcome& p = move.placement;
  h.Add(static_cast<std::int64_t>(p.filledCells.size()));
  for (int cell : p.filledCells) h.Add(cell);
  h.Add(static_cast<std::int64_t>(p.clearedLines.size()));
  for (int line : p.clearedLines) h.Add(line);
  h.AddBombs(p.defusedBombs);
  h.Add(p.placementPoints);
  h.Add(p.linePoints);
  h.Add(static_cast<std::int64_t>(move.refill.kind));
  for (const TraySlot& slot : move.refill.tray) {
    h.Add(slot.piece);
    h.Add(slot.colour);
  }
  h.AddBombs(move.bombs.stepped);
  h.Add(move.bombs.wentOff);
  h.AddBombs(move.bombs.placed);
  h.Add(static_cast<std::int64_t>(move.end));
  return h.h;
}

}  // namespace rules
