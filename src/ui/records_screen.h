#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/records/records_store.h"
#include "rules/replay.h"

namespace game {

/// The records screen, from the main screen and the game-over screen: a page per kind of
/// game (the three modes and the daily) with its ten best games, each with its score, lines,
/// moves and date and a button that watches it on the replay screen.
class RecordsScreen : public engine::Component {
 public:
  static inline RecordsScreen* instance = nullptr;
  static constexpr std::size_t kRows = RecordsStore::kBest;

  struct Row {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> score;
    /// "Lines: 12 · moves: 37" in the player's language.
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> date;
  };

  engine::Ref<engine::GameObject> MainUI;
  engine::Ref<engine::Text> pageTitle;
  /// Shown on a page with no game yet.
  engine::Ref<engine::Text> emptyNote;
  std::array<Row, kRows> rows;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the screen on the page of the game played last.
  void UIShow();
  void UIHide();
  /// The page of the next or previous kind (wrapping round).
  void NextPage(int step);
  /// Watches the record of this row.
  void Watch(std::size_t row);
  [[nodiscard]] rules::ReplayKind page() const { return page_; }
  [[nodiscard]] const std::vector<rules::Replay>& records() const { return records_; }

 private:
  void Refresh();

  rules::ReplayKind page_ = rules::ReplayKind::Hex;
  std::vector<rules::Replay> records_;
};

}  // namespace game
