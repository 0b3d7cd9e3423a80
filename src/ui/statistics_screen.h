#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "rules/replay.h"

namespace game {

/// The statistics screen, opened from the main screen: a page per mode and one for the daily
/// game with the record of their finished games (the daily's also with its streak), arrows
/// between the pages, and a reset of the page's record after a confirmation. The back key
/// closes the confirmation, then the screen.
class StatisticsScreen : public engine::Component {
 public:
  static inline StatisticsScreen* instance = nullptr;
  static constexpr int kRows = 8;

  /// The screen's root, and the confirmation's root (a window of its own).
  engine::Ref<engine::GameObject> MainUI;
  engine::Ref<engine::GameObject> ConfirmUI;
  engine::Ref<engine::Text> modeTitle;
  /// Games played, best, average, lines, most lines in a move, longest game, time played,
  /// and the games a hint helped, which count in none of the others.
  std::array<engine::Ref<engine::Text>, kRows> values;
  /// The daily page's streak: the days in a row played; its row shows on that page only.
  engine::Ref<engine::Text> streak;
  /// "Counted since the last reset", shown on a page that was reset: its best score is then
  /// no longer the best score the main screen shows.
  engine::Ref<engine::Text> sinceReset;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Raises the screen and shows the page of the game last played.
  void UIShow();
  void UIHide();
  /// The next or previous page (wrapping round).
  void NextPage(int step);
  [[nodiscard]] rules::ReplayKind page() const { return page_; }
  /// Asks whether to reset the page's record; `ConfirmReset` answers yes.
  void AskReset();
  void ConfirmReset();
  void CancelReset();
  /// Writes the page's record into the labels.
  void Refresh();

  [[nodiscard]] bool shown() const;
  [[nodiscard]] bool asking() const;
  /// Whether this frame's back key was the screen's (so it does not also ask to quit).
  [[nodiscard]] static bool ClaimsBackKey();

  /// Seconds as h:mm:ss, or m:ss under an hour.
  [[nodiscard]] static std::string Duration(std::int32_t seconds);

 private:
  rules::ReplayKind page_ = rules::ReplayKind::Hex;
  int backClaimFrame_ = -1;
};

}  // namespace game
