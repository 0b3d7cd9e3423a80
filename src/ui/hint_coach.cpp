/*
 * Runs one hint from request to fade-out. `RequestHint` copies the position and tray into `asked_`
 * and starts a search on another thread; `Update` polls for the result through `TakeAnswer`, which
 * draws the ghost only if the game still matches that copy. From then on `shownOn_` holds the copy
 * the ghost was drawn for, and `Update` compares it with the live game each frame, hiding the
 * ghost on a difference or when its time is up. The scene is read and changed outside the search
 * task, which works on copied data and a finder kept in `finders_`.
 */
#include "ui/hint_coach.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "ui/colour_marks.h"
#include "ui/game_statistics.h"
#include "ui/play_keys.h"
#include "ui/screen_controls.h"
#include "ui/sound.h"

namespace game {
namespace {
// Never as solid as a placed piece, and breathing in size, so it reads as a suggestion.
constexpr float kDimAlpha = 0.2f;
constexpr float kBrightAlpha = 0.65f;
constexpr float kSmallScale = 0.8f;

// Finds the colour index by comparing the sprite with the ones `ColourMarks` holds. It gives -1
// when marks are off, the sprite is null or nothing matches, and `ShowGhost` then hides the "Mark"
// child.
int ColourOf(const engine::SpritePtr& sprite) {
  const ColourMarks* marks = ColourMarks::instance;
  if (!marks || !marks->on() || !sprite) return -1;
  for (int i = 0; i < ColourMarks::kColours; ++i) {
    if (marks->cellSprites[static_cast<std::size_t>(i)] == sprite) return i;
  }
  return -1;
}
}  // namespace

// Compares the board fields first, then the tray slot by slot. Both slots must agree on being
// filled before either is dereferenced. Pieces are compared by their offsets alone, so swapping
// two pieces with equal offsets does not make a hint stale.
bool HintCoach::Asked::operator==(const Asked& other) const {
  if (position.filled != other.position.filled || position.bombs != other.position.bombs ||
      position.moves != other.position.moves || position.score != other.position.score)
    return false;
  for (std::size_t k = 0; k < tray.size(); ++k) {
    if (tray[k].has_value() != other.tray[k].has_value()) return false;
    if (tray[k] && tray[k]->offsets() != other.tray[k]->offsets()) return false;
  }
  return true;
}

void HintCoach::Awake() { instance = this; }

// The running task holds a raw pointer to a finder owned by `finders_`, so it has to end before
// that array is destroyed.
void HintCoach::OnDestroy() {
  // The search reads only its own copies; it ends within its budget.
  if (pending_.valid()) pending_.wait();
  if (instance == this) instance = nullptr;
}

// Takes the snapshot that requests and staleness checks share. It is empty when no game is in
// play, which never equals a filled snapshot, so leaving play also drops a pending answer or a
// visible ghost. A slot counts as empty if its piece is missing, inactive or has no `Hex`.
std::optional<HintCoach::Asked> HintCoach::Now() {
  const GamePlay* controller = GamePlay::instance;
  const HexTrayManager* tray = HexTrayManager::instance;
  if (!controller || !tray || !HexManager::instance || !controller->IsGameInPlay()) return std::nullopt;
  Asked asked{BoardPosition(), {}};
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* piece = tray->PieceIn(k);
    Hex* hex = piece && piece->activeInHierarchy() ? piece->GetComponent<Hex>() : nullptr;
    if (hex) asked.tray[static_cast<std::size_t>(k)] = ShapeOf(*hex);
  }
  return asked;
}

// Builds a finder on the first request in a mode and keeps it, so later changes to the tray's
// templates or their weights do not reach it. The task keeps a pointer to the result, so an entry
// must not be replaced while a search runs.
const rules::MoveFinder& HintCoach::FinderForMode() {
  const auto mode = static_cast<std::size_t>(GamePlay::GamePlayMode);
  std::unique_ptr<rules::MoveFinder>& finder = finders_[mode < 3 ? mode : 0];
  if (!finder) {
    // What later trays may deal: the tray's templates with their weights.
    std::vector<rules::DealtTemplate> templates;
    if (const HexTrayManager* tray = HexTrayManager::instance) {
      for (const engine::Ref<engine::GameObject>& t : tray->hexList) {
        if (Hex* hex = t ? t->GetComponent<Hex>() : nullptr)
          templates.push_back({ShapeOf(*hex), hex->blockProbability});
      }
    }
    const rules::FeatureWeights& weights = GamePlay::GamePlayMode == GameMode::bomb    ? rules::BombWeights()
                                           : GamePlay::GamePlayMode == GameMode::timer ? rules::TimerWeights()
                                                                                       : rules::PlainWeights();
    finder = std::make_unique<rules::MoveFinder>(templates, weights);
  }
  return *finder;
}

void HintCoach::RequestHint() {
  const GamePlay* controller = GamePlay::instance;
  // A valid `pending_` means a search is running or its answer has not been taken. Assigning a new
  // future over a running one would block this thread until the old search ended.
  if (pending_.valid() || !controller || controller->hexSelected) return;
  asked_ = Now();
  if (!asked_) return;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  // Clears `shownOn_` but leaves `asked_`, which the new answer will be checked against.
  HideGhost();
  const rules::MoveFinder* finder = &FinderForMode();
  // A headless run's clock is virtual: no frame waits on the real one, and the same run must
  // show the same hint on every machine, so it looks at its nodes alone and waits for them.
  engine::Engine* running = engine::Engine::current();
  const bool headless = waitWhenHeadless && running && running->backend().headless();
  rules::SearchBudget limits = budget;
  if (headless) limits.time = {};
  // The task owns its copies of the snapshot and limits, so `asked_` may change while it runs.
  pending_ = std::async(std::launch::async, [finder, asked = *asked_, limits] {
    std::array<const rules::PieceShape*, 3> tray{};
    // These pointers aim into the task's own copy and stay valid for the whole `Find` call; an
    // empty slot is passed as null.
    for (std::size_t k = 0; k < tray.size(); ++k) tray[k] = asked.tray[k] ? &*asked.tray[k] : nullptr;
    return finder->Find(asked.position, tray, limits);
  });
  if (headless) Settle();
}

void HintCoach::Settle() {
  if (!pending_.valid()) return;
  pending_.wait();
  TakeAnswer();
}

// Polls with a zero wait, so a frame is never held up. `get` empties `pending_` even when the
// answer is then dropped, which lets the next request through.
void HintCoach::TakeAnswer() {
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const rules::FinderResult found = pending_.get();
  // The position moved on while the answer was worked out: it is no hint any more.
  if (found.plan.empty() || !asked_ || Now() != asked_) return;
  shownOn_ = asked_;
  // Only the first move of the plan is shown; the rest is discarded.
  ShowGhost(found.plan.front());
  ++hintsShown_;
  if (GameStatistics* records = GameStatistics::instance) records->MarkCoached();
  TellOnce();
}

void HintCoach::ShowGhost(const rules::PlannedMove& move) {
  const HexTrayManager* tray = HexTrayManager::instance;
  HexManager* board = HexManager::instance;
  engine::GameObject* piece = tray ? tray->PieceIn(move.slot) : nullptr;
  Hex* hex = piece ? piece->GetComponent<Hex>() : nullptr;
  if (!hex || !board) return;
  // The anchor is a cell number, turned here into a row and column to which each offset is added:
  // anchor row 4, column 3 with offset row 1, column -1 lights row 5, column 2.
  const rules::Address anchor = rules::geometry::AddressOf(move.anchor);
  const std::vector<rules::Offset>& offsets = ShapeOf(*hex).offsets();
  const int colour = ColourOf(hex->ObjectDetails.hexSprite);
  for (std::size_t i = 0; i < ghostCells.size(); ++i) {
    engine::Image* ghost = ghostCells[i].get();
    if (!ghost) continue;
    // Images beyond the piece's size get a null cell and are switched off below: with five images
    // and a three-cell piece, the last two are hidden.
    const HexData* cell =
        i < offsets.size() ? board->Find(anchor.row + offsets[i].row, anchor.column + offsets[i].column) : nullptr;
    ghost->gameObject()->SetActive(cell && cell->hexImg.get());
    if (!cell || !cell->hexImg) continue;
    ghost->gameObject()->transform().SetPosition(cell->hexImg->gameObject()->transform().position());
    ghost->sprite = hex->ObjectDetails.hexSprite;
    ghost->color = hex->ObjectDetails.hexSpriteColor;
    if (engine::GameObject* mark = ghost->gameObject()->Find("Mark")) {
      mark->SetActive(colour >= 0);
      if (colour >= 0) {
        mark->GetComponent<engine::Image>()->sprite = ColourMarks::instance->marks[static_cast<std::size_t>(colour)];
      }
    }
  }
  shown_ = move;
  // Restarting the clock before `Pulse` makes each ghost begin at its dimmest; `Pulse` also
  // replaces the alpha just copied from the piece's colour.
  shownFor_ = 0.f;
  Pulse();
}

void HintCoach::HideGhost() {
  for (const engine::Ref<engine::Image>& ghost : ghostCells) {
    if (ghost && ghost->gameObject()->activeSelf()) ghost->gameObject()->SetActive(false);
  }
  shown_.reset();
  shownOn_.reset();
}

// A cosine eases alpha between the two limits, and scale follows alpha linearly. At 0 s the ghost
// has alpha 0.2 and scale 0.8, at 0.2 s 0.425 and 0.9, at 0.4 s 0.65 and 1, and at 0.8 s it starts
// over.
void HintCoach::Pulse() {
  const float phase = std::fmod(shownFor_, kPulseSeconds) / kPulseSeconds;
  const float alpha =
      kDimAlpha + (kBrightAlpha - kDimAlpha) * 0.5f * (1.f - std::cos(2.f * std::numbers::pi_v<float> * phase));
  const float scale = kSmallScale + (1.f - kSmallScale) * (alpha - kDimAlpha) / (kBrightAlpha - kDimAlpha);
  for (const engine::Ref<engine::Image>& ghost : ghostCells) {
    if (!ghost || !ghost->gameObject()->activeSelf()) continue;
    ghost->color.a = alpha;
    ghost->gameObject()->transform().SetLocalScale({scale, scale, 1.f});
    if (engine::GameObject* mark = ghost->gameObject()->Find("Mark")) {
      mark->GetComponent<engine::Image>()->color = {1.f, 1.f, 1.f, alpha};
    }
  }
}

void HintCoach::TellOnce() {
  // Without a notice object the key is not written, so the player can still be told in a later
  // run.
  if (engine::PlayerPrefs::GetInt(kToldKey, 0) == 1 || !notice) return;
  engine::PlayerPrefs::SetInt(kToldKey, 1);
  notice->SetActive(true);
  noticeFor_ = 0.f;
}

bool HintCoach::ghostShown() const { return shown_.has_value(); }

std::optional<rules::PlannedMove> HintCoach::shownMove() const { return shown_; }

void HintCoach::Update() {
  // Taken first, so an answer that is ready gets its ghost in this same frame.
  TakeAnswer();
  if (shown_) {
    shownFor_ += engine::Time::deltaTime;
    // A move, an undo or a new tray makes the ghost wrong: it goes at once.
    if (shownFor_ >= kGhostSeconds || Now() != shownOn_) {
      HideGhost();
    } else {
      Pulse();
    }
  }
  if (notice && notice->activeSelf()) {
    noticeFor_ += engine::Time::deltaTime;
    if (noticeFor_ >= kNoticeSeconds) notice->SetActive(false);
  }
  const GamePlay* controller = GamePlay::instance;
  if (!play_keys::Down(play_keys::kHint) || !controller || !button) return;
  // As the other keys of play: only on the game screen itself, with the input gate open.
  if (!FrontScreenControls().Shows(controller->gameObject()) || controller->isGamePaused || !PointerInputOpen()) return;
  // Presses the button instead of calling `RequestHint`, so key and pointer share one path.
  PressControl(button.get());
}

}  // namespace game
