/*
 * Shows one page of finished-game records at a time and lets the player turn pages or reset the
 * page on view. The current page is the shared state: opening, turning and resetting each act on
 * it and then call Refresh, which reads the record anew and rewrites the labels. The back key is
 * handled once a frame and closes the confirmation before the screen, and the frame it was pressed
 * in is remembered for other code that asks.
 */
#include "ui/statistics_screen.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "game/records/records_store.h"
#include "ui/daily_challenge.h"
#include "ui/game_statistics.h"
#include "ui/input_manager.h"
#include "ui/play_keys.h"
#include "ui/replay_kind_title.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {
namespace {
// A null window or one without the animation component is left as it is, so callers may pass a
// missing parent.
void Animate(engine::GameObject* window, bool show) {
  if (!window) return;
  auto* anime = window->GetComponent<WindowAnimeManager>();
  if (!anime) return;
  if (show) {
    anime->ShowWindowAnime();
  } else {
    anime->HideWindowAnime();
  }
}

void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
// NextPage casts 0 to 3 straight to a replay kind, so this must agree with the number of kinds and
// their values.
constexpr int kPages = 4;
}  // namespace

void StatisticsScreen::Awake() { instance = this; }

void StatisticsScreen::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool StatisticsScreen::shown() const { return MainUI && MainUI->activeInHierarchy(); }
bool StatisticsScreen::asking() const { return ConfirmUI && ConfirmUI->activeInHierarchy(); }

bool StatisticsScreen::ClaimsBackKey() {
  const StatisticsScreen* screen = instance;
  // The remembered frame keeps the claim true for the rest of the frame even if the screen has
  // hidden by then, whichever component updates first after it.
  return screen && (screen->shown() || screen->backClaimFrame_ == engine::Time::frameCount);
}

std::string StatisticsScreen::Duration(std::int32_t seconds) {
  // Negative input becomes 0:00. For example, 65 gives 1:05 and 3725 gives 1:02:05; the leading
  // unit is never padded.
  seconds = std::max(seconds, 0);
  const std::int32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return h > 0 ? std::to_string(h) + ":" + two(m) + ":" + two(s) : std::to_string(m) + ":" + two(s);
}

void StatisticsScreen::Update() {
  if (!shown() || !play_keys::Down(play_keys::kBack)) return;
  // Recorded before the gate, so a press the gate refuses still counts as this screen's.
  backClaimFrame_ = engine::Time::frameCount;
  if (!PassesInputGate(0.5f)) return;
  if (asking()) {
    CancelReset();
  } else {
    UIHide();
  }
}

void StatisticsScreen::UIShow() {
  gameObject()->SetAsLastSibling();
  // A daily game takes precedence over its mode, so it opens on the daily page.
  page_ = DailyChallenge::PlayingDaily() ? rules::ReplayKind::Daily : ModeStatistics::KindOf(GamePlay::GamePlayMode);
  if (MainUI) MainUI->SetActive(true);
  Animate(gameObject(), true);
  Refresh();
}

void StatisticsScreen::UIHide() {
  Click();
  Animate(gameObject(), false);
}

void StatisticsScreen::NextPage(int step) {
  Click();
  // The remainder keeps the sign of the step, so kPages is added before the last one: from page 0,
  // step -1 gives (0 - 1 + 4) % 4 = 3.
  const int next = (static_cast<int>(page_) + step % kPages + kPages) % kPages;
  page_ = static_cast<rules::ReplayKind>(next);
  Refresh();
}

void StatisticsScreen::AskReset() {
  Click();
  // The confirmation's parent is the window that is raised and animated; without it nothing is
  // asked.
  engine::GameObject* confirm = ConfirmUI ? ConfirmUI->parent() : nullptr;
  if (!confirm) return;
  confirm->SetAsLastSibling();
  ConfirmUI->SetActive(true);
  Animate(confirm, true);
}

void StatisticsScreen::ConfirmReset() {
  // The reset comes before Refresh, so the page behind already shows the emptied record while the
  // confirmation folds away.
  ModeStatistics::Reset(page_);
  Refresh();
  CancelReset();
}

void StatisticsScreen::CancelReset() {
  Click();
  Animate(ConfirmUI ? ConfirmUI->parent() : nullptr, false);
}

void StatisticsScreen::Refresh() {
  // A local copy: the best score raised below is for display and is not written back here.
  ModeStatistics s = ModeStatistics::Read(page_);
  // The daily's best is the one its card shows (daily games played before the daily had a
  // record of its own counted in the classic one), until its record is reset.
  if (page_ == rules::ReplayKind::Daily && !ModeStatistics::CountsSinceReset(page_))
    s.bestScore = std::max(s.bestScore, engine::PlayerPrefs::GetInt(DailyChallenge::kBestKey, 0));
  if (modeTitle) modeTitle->text = LocalizedText(KindTitleKey(page_));
  // The order must match the labels in `values`, since the two are paired by index.
  const std::array<std::string, kRows> texts{std::to_string(s.played),
                                             std::to_string(s.bestScore),
                                             std::to_string(s.averageScore()),
                                             std::to_string(s.totalLines),
                                             std::to_string(s.mostLinesInOneMove),
                                             std::to_string(s.longestGameInMoves),
                                             Duration(s.totalSeconds),
                                             std::to_string(s.coached)};
  for (int i = 0; i < kRows; ++i) {
    // A label that is not set is skipped, and the other rows keep their places.
    if (engine::Text* text = values[static_cast<std::size_t>(i)].get()) text->text = texts[static_cast<std::size_t>(i)];
  }
  if (engine::Text* note = sinceReset.get()) note->gameObject()->SetActive(ModeStatistics::CountsSinceReset(page_));
  if (engine::Text* days = streak.get()) {
    const bool daily = page_ == rules::ReplayKind::Daily;
    if (daily) days->text = std::to_string(RecordsStore::DailyStreak(DailyChallenge::Today()));
    // The label's parent is the whole row, so caption and number hide together on the other pages.
    if (engine::GameObject* row = days->gameObject()->parent()) row->SetActive(daily);
  }
}

}  // namespace game
