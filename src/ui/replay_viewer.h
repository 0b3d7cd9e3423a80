#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/replay.h"
#include "rules/replay_player.h"

namespace game {

/// Plays a kept game back on a board of its own, step by step, at 1×, 2× or 4× speed, with
/// pause and single steps. It reads the replay and the rules alone: the game being played,
/// the statistics, the best scores and the records are never touched. A replay that does not
/// play out as recorded is refused with its reason and never shown.
class ReplayViewer : public engine::Component {
 public:
  static inline ReplayViewer* instance = nullptr;
  /// Seconds between two steps at 1×.
  static constexpr float kSecondsPerStep = 0.8f;
  /// The most cells a tray piece has, each slot's images.
  static constexpr std::size_t kPieceCells = 6;

  /// The screen's content, shown while a replay plays.
  engine::Ref<engine::GameObject> MainUI;
  /// The board's cells in scan order.
  std::vector<engine::Ref<engine::Image>> cells;
  /// Each tray slot's cell images.
  std::array<std::array<engine::Ref<engine::Image>, kPieceCells>, 3> trayCells;
  /// Distance between two neighbouring cells of a tray piece.
  float trayPitch = 40.f;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtSpeed;
  engine::Ref<engine::Text> txtStep;
  engine::Ref<engine::GameObject> pauseIcon;
  engine::Ref<engine::GameObject> playIcon;
  /// Sprites: the empty cell, and each look's.
  engine::SpritePtr emptySprite;
  std::vector<engine::SpritePtr> lookSprites;

  void Awake() override;
  void OnDestroy() override;
  /// Plays on by the real time passed, times the speed, unless paused.
  void Update() override;

  /// Checks the replay on the scene's rules and, when it plays out as recorded, shows it from
  /// its start, playing. Otherwise false with the reason, and nothing is shown.
  bool Show(const rules::Replay& replay, std::string& problem);
  /// The same on rules given whole (before the scene has started, its managers cannot say).
  bool Show(const rules::Replay& replay, const rules::Session::Setup& setup, std::string& problem);
  void Close();
  void TogglePause();
  /// One step on, paused.
  void Step();
  /// 1×, 2×, 4×, then 1× again.
  void NextSpeed();
  /// Shares the replay shown as its file, to send to a friend.
  void Export();
  /// The file name an exported replay takes: kind, date and score.
  [[nodiscard]] static std::string FileName(const rules::Replay& replay);

  [[nodiscard]] bool shown() const { return MainUI && MainUI->activeInHierarchy(); }
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] int speed() const { return speed_; }
  /// Steps shown so far, and the replay's steps in all.
  [[nodiscard]] std::size_t stepsShown() const { return player_ ? player_->stepsPlayed() : 0; }
  [[nodiscard]] std::size_t stepCount() const { return player_ ? player_->replay().steps.size() : 0; }
  /// The position shown.
  [[nodiscard]] const rules::Session* session() const { return player_ ? &player_->session() : nullptr; }

 private:
  void Draw();
  void DrawTray();

  std::unique_ptr<rules::ReplayPlayer> player_;
  float untilNext_ = 0.f;
  bool paused_ = false;
  bool hideSettings_ = false;
  int speed_ = 1;
};

}  // namespace game
