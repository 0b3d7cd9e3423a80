/*
 * Shows the stored best games of one kind at a time. UIShow and NextPage choose the kind, and
 * Refresh then loads its records and fills the rows from them. The loaded list is kept, so the row
 * index that Watch receives refers to the same game the player sees.
 */
#include "ui/records_screen.h"

#include <string>

#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "localization/composite_format.h"
#include "ui/daily_challenge.h"
#include "ui/replay_kind_title.h"
#include "ui/replay_viewer.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {
namespace {
void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
}  // namespace

void RecordsScreen::Awake() { instance = this; }

void RecordsScreen::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RecordsScreen::UIShow() {
  Click();
  // The daily is asked first because it runs as a plain game: the mode alone would open the Hex
  // page.
  const DailyChallenge* daily = DailyChallenge::instance;
  page_ = daily && daily->armed()                     ? rules::ReplayKind::Daily
          : GamePlay::GamePlayMode == GameMode::bomb  ? rules::ReplayKind::Bomb
          : GamePlay::GamePlayMode == GameMode::timer ? rules::ReplayKind::Timer
                                                      : rules::ReplayKind::Hex;
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
  Refresh();
}

void RecordsScreen::UIHide() {
  Click();
  // With an animator the hiding is left to it; switching the root off here as well would cut the
  // slide short.
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) {
    anime->HideWindowAnime();
  } else if (MainUI) {
    MainUI->SetActive(false);
  }
}

void RecordsScreen::NextPage(int step) {
  Click();
  // The remainder of a negative step is negative in C++, so 4 is added before the last modulo:
  // from page 0 a step of -1 gives (0 - 1 + 4) % 4 = 3. The cast relies on the four kinds being
  // numbered 0 to 3.
  page_ = static_cast<rules::ReplayKind>((static_cast<int>(page_) + step % 4 + 4) % 4);
  Refresh();
}

void RecordsScreen::Watch(std::size_t row) {
  if (row >= records_.size()) return;
  Click();
  std::string problem;
  // The reason for a refusal is dropped here, as Show logs it itself.
  if (ReplayViewer* viewer = ReplayViewer::instance) (void)viewer->Show(records_[row], problem);
}

void RecordsScreen::Refresh() {
  records_ = RecordsStore::Best(page_);
  if (pageTitle) pageTitle->text = LocalizedText(KindTitleKey(page_));
  if (emptyNote) emptyNote->gameObject()->SetActive(records_.empty());
  const std::string detail = LocalizedText("TxtRecordDetail");
  // Goes through every row, not just the filled ones, so rows left from a longer page are hidden.
  for (std::size_t i = 0; i < kRows; ++i) {
    Row& row = rows[i];
    const bool shown = i < records_.size();
    if (row.root) row.root->SetActive(shown);
    if (!shown) continue;
    const rules::Replay& game = records_[i];
    if (row.score) row.score->text = std::to_string(game.result.score);
    const std::vector<std::string> args{std::to_string(game.result.lines), std::to_string(game.result.moves)};
    // If the translated pattern cannot be formatted, the bare numbers stand in, such as "12 / 37".
    if (row.detail) row.detail->text = omu::FormatComposite(detail, args).value_or(args[0] + " / " + args[1]);
    if (row.date) row.date->text = rules::FormatDate(game.played);
  }
}

}  // namespace game
