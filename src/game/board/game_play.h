#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/board/board_views.h"
#include "game/board/bomb_modedetails.h"
#include "game/board/game_mode.h"
#include "game/board/upcoming_hex_fill_mode_hex.h"
#include "rules/replay.h"
#include "rules/timer_rules.h"

namespace game {

struct HexData;
class Hex;

/// The game-play controller: turns the pointer into moves (pick up, hint, drop), places
/// pieces, clears full lines and scores them, detects that no move is left and runs the
/// game-over presentation. It also opens the game-play screen for a mode.
///
/// It sits on the game area object; the tray slots and the board cells below it take the
/// pointer hits. Pieces, shrinking copies and effects are pooled by `Recover`.
class GamePlay : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:
  GamePlay();

  static inline GamePlay* instance = nullptr;
  /// The mode of the game being played or about to be opened.
  static inline GameMode GamePlayMode = GameMode::hex;
  /// Width of the full time bar, in canvas units.
  static constexpr float kFullBarWidth = rules::timer::kFullBarWidth;

  // Board look (authored).
  /// Sprite of an empty cell.
  engine::SpritePtr hexImage;
  /// Cell sprites the document names by index (99: none of them).
  std::vector<engine::SpritePtr> hexSprite;
  /// Sprite of a cell that holds a bomb.
  engine::SpritePtr bombImage;
  /// Empty tint: [0] dark theme, [1] light theme.
  std::array<engine::Color, 2> ThemeColors{};

  // Dragging.
  /// The piece picked up last; none after a placement.
  engine::Ref<engine::GameObject> SelectedObject;
  bool hexSelected = false;
  /// The cell found under the marker at the last probe that hit a cell; never cleared.
  engine::Ref<engine::GameObject> LastCheckedHex;
  /// Cells tinted as a hint right now.
  std::vector<engine::Ref<engine::Image>> hintColorHexs;
  /// Passed to the drag probe in place of its length (a point query ignores it).
  std::int32_t layerMask = 1;
  /// The tray object: its children 0, 1, 2 are the slots.
  engine::Ref<engine::GameObject> nextHexs;
  UpcomingHexFillModeHex upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAnyUse;
  /// Placements in the current game (the board position's).
  BoardCount TotalMoves{&rules::Position::moves};

  // Lines and score.
  /// Template of the shrinking copies; its parent is the layer the copies show in.
  engine::Ref<engine::GameObject> sampleHex;
  /// The board position's score.
  BoardCount Score{&rules::Position::score};
  std::int32_t BestScore = 0;
  /// Told when a placement's full lines are found, just before they clear: how many, and the
  /// world point at the centre of their cells. Feedback and records listen; nothing waits.
  engine::Event<std::int32_t, engine::Vector2> OnLinesFound;
  /// Told once when a game ends (no move left, a bomb, the time), as its presentation starts.
  engine::Event<> OnGameEnded;
  /// Told of each step the player takes, as a replay records it: a drop that places (slot
  /// and anchor cell), a piece into the trash, an undo, the trash emptied by a reward.
  engine::Event<rules::ReplayStep> OnStepTaken;
  /// Told when the screen opens a game (new, retried or resumed), before its tray is dealt.
  engine::Event<> OnGameOpened;
  /// While set, every new game the screen opens deals from this seed as a fresh game of it
  /// (the daily game); a resumed game deals on from where it was.
  static inline std::optional<std::uint32_t> dealSeed;
  /// Told when the game-over presentation hands over to the game-over screen: the mode, the
  /// score, the best score and the reason. The game-over screen listens and shows them.
  static inline engine::Event<GameMode, std::int32_t, std::int32_t, std::string> OnGameOverShown;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtBestScore;

  // Game over.
  /// Shows the reason on the board; its parent is the panel that scales in and out.
  engine::Ref<engine::Text> txtGameOverReason;

  // The screen.
  /// The game-play screen's content, shown by `UIShow`.
  engine::Ref<engine::GameObject> GameUI;
  /// The undo button's object.
  engine::Ref<engine::GameObject> btnUndo;
  /// The time bar's rectangle (its parent holds the whole bar) and image.
  engine::Ref<engine::GameObject> Timer;
  engine::Ref<engine::Image> BarImage;
  std::int32_t TimerValue = 120;
  std::int32_t TotalTimerValue = 120;
  bool isGamePaused = false;

  // Bombs.
  /// The board position's bombs, each with its cell's record.
  BombList bombPlacingDetails;
  /// Bomb label template: an object whose first child carries the countdown text.
  engine::Ref<engine::GameObject> BombTxtPerfeb;

  void Awake() override;
  void OnDestroy() override;

  /// Pointer handlers of the game area: press picks up a tray piece, drag moves it and
  /// hints, release drops it.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // The same, by hand. `objectUnderPointer` is the interface object hit by the press;
  // positions are world (canvas) units.
  void Press(engine::GameObject* objectUnderPointer, engine::Vector2 pointerWorld);
  void Drag(engine::Vector2 pointerWorld);
  void Release();

  /// Recomputes the hint for the selected piece anchored at this cell object.
  void CheckForHintHexs(engine::GameObject* HexToCheck);
  /// Gives the hinted cells their empty tint back.
  void ResetHexColor();
  /// The fit test: the selected piece anchored at this cell object covers only free cells.
  [[nodiscard]] bool CheckForEmptyHexs(engine::GameObject* HexToCheck);
  /// The placement routine; started by name ("PlaceObject").
  engine::Routine PlaceObject(engine::Ref<engine::GameObject> HexToCheck);

  /// The line check: finds the full lines and clears them cell by cell, then scores them.
  engine::Routine CheckForRowColumn();
  /// Adds points and counts the score label up to the new score; keeps the best score.
  engine::Routine UpdateScore(std::int32_t ScoreToUpdate);

  /// Tries every tray piece on every free cell; ends the game when none fits.
  void CheckForRestObjectPlacing();
  /// Ends the game for the reason of this localization key: the picture to share, then the
  /// game-over presentation. A game ends once: a second reason meanwhile changes nothing.
  void StartGameOver(std::string_view reasonKey);
  /// The game-over presentation: the score settles on its final value, the picture to share
  /// is taken, then the reason grows on the board, then the game-over screen.
  engine::Routine LoadGameOver(std::string reason);

  /// The move save: scores into the document, snapshots shifted, undo offered.
  void SaveBoardData();
  /// The undo button: takes the game back by one placement.
  void OnUndoButtonPressed();

  // The screen for a mode.
  void UIShow();
  void UIHide();
  void ReSetGameUI();
  void ClearNext();
  void TogglePauseGame(bool paused);
  /// Whether a game is open on the game-play screen and has not ended or been left; the
  /// time bar runs down only then.
  [[nodiscard]] bool IsGameInPlay() const { return gameInPlay_; }
  /// The game has ended or is being wiped: the time bar stops and no countdown starts until
  /// the screen opens the next game.
  void EndGameInPlay();
  /// The game on the screen has ended (its game-over presentation may still run): such a
  /// game is never stored for resuming. False again once the screen opens the next game.
  [[nodiscard]] bool HasGameEnded() const { return gameEnded_; }

  // The timer mode's bar.
  /// Adds seconds (clamped to the full time) and restarts the countdown: the bar eases from
  /// its width to 0 over the remaining seconds. Timer mode only.
  void SetTimer(std::int32_t timerToIncrease);
  /// Sets the remaining seconds and restarts the countdown.
  void RestartTimer(std::int32_t _timerValue);
  /// In timer mode: 120 seconds again, countdown restarted.
  void ResetTime();
  /// Each step of the countdown: colour, width and remaining whole seconds.
  void BarProgress(float progress);
  /// The bar ran out: the game ends on time-out.
  void OnBarCompelete();
  /// The real seconds until the running countdown ends the game (the bar eases, these do
  /// not); the seconds the bar holds while no countdown runs.
  [[nodiscard]] double SecondsUntilTimeOut() const;

  /// The bomb step after a placement in the bomb mode: every bomb counts down, one at 0
  /// ends the game, otherwise new bombs may appear.
  void BombCounter();
  /// Places the bombs due after this placement (every fifth; at most 10 on the board).
  void PlaceBomb();
  /// A cell that may take a new bomb: filled and without a bomb.
  [[nodiscard]] bool IsBombCandidate(const HexData& cell) const;

  /// The empty-cell tint of the current theme.
  [[nodiscard]] engine::Color EmptyTint() const;
  /// The `Hex` of the selected piece, or null.
  [[nodiscard]] Hex* SelectedHex() const;

 private:
  // Returns the selected piece to its slot's rest place (the selection stays).
  void ReturnSelectedToSlot();
  // The world position of the selected piece's marker.
  [[nodiscard]] engine::Vector2 MarkerPosition() const;
  // Moves the selected piece to the pointer, keeping its z.
  void FollowPointer(engine::Vector2 pointerWorld);
  // Empties one cell during a clearing (copy, effect, look, document), and takes off the
  // bomb the placement defused there.
  void ClearCell(std::int32_t row, std::int32_t column, bool defuse);
  void DefuseBombAt(std::int32_t row, std::int32_t column);
  void ThrowSelectedIntoTrash();
  // The piece held when the game ends goes back to its slot.
  void DropHeldPiece();
  // A placement routine is still running (its clearing, its score).
  [[nodiscard]] bool PlacementInFlight();
  void ForgetFinishedPlacements();
  // The snapshot of the settled board, once a move has played out after its move save.
  void TakeSettledSnapshot();
  // The time-out, once the move already made has played out.
  engine::Routine EndOnTimeAfterMoves();
  // The score label at its final value and the best score kept, as a finished count does.
  void ShowFinalScore();

  bool gameInPlay_ = false;
  engine::Tween countdown_;
  // What the placement being started found for its line check: the full lines in clearing
  // order and their points.
  std::vector<int> linesToClear_;
  std::int32_t linePoints_ = 0;
  std::vector<rules::Bomb> bombsToDefuse_;
  std::vector<engine::RoutineId> placements_;
  engine::RoutineId gameOverRoutine_ = 0;
  bool gameEnded_ = false;
};

/// The record of the cell at an address in the board's list, or null.
[[nodiscard]] HexData* FindHexData(std::int32_t row, std::int32_t column);

}  // namespace game
