/*
 * Plays a recorded game back step by step on a board of its own. Show checks the replay and hands
 * it to a ReplayPlayer; Update advances that by the clock and Step by hand, and Draw paints
 * whatever position its session has reached. The player exists from a successful Show until Close,
 * so the methods that use it test it first. Pause and speed belong to the viewer and start afresh
 * with each Show.
 */
#include "ui/replay_viewer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/board/game_play.h"
#include "game/common/find_object.h"
#include "services/share_manager.h"
#include "ui/game_over.h"
#include "ui/game_recorder.h"
#include "ui/main_screen.h"
#include "ui/settings_manager.h"
#include "ui/sound.h"

namespace game {
namespace {
void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
// The board's empty look in the current theme.
engine::Color EmptyTint() {
  const GamePlay* controller = GamePlay::instance;
  return controller ? controller->EmptyTint() : engine::Color{0.3f, 0.32f, 0.4f, 1.f};
}
}  // namespace

void ReplayViewer::Awake() { instance = this; }

void ReplayViewer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Checks and plays the replay against the setup of the current scene.
bool ReplayViewer::Show(const rules::Replay& replay, std::string& problem) {
  return Show(replay, GameRecorder::SceneSetup(), problem);
}

bool ReplayViewer::Show(const rules::Replay& replay, const rules::Session::Setup& setup, std::string& problem) {
  // The check comes before any change, so a refused replay leaves the viewer as it was, even with
  // another one on show. `problem` is written only on refusal.
  const rules::ReplayCheck check = rules::CheckReplay(setup, replay);
  if (!check.valid) {
    problem = check.problem;
    engine::LogWarning("game", "the replay is not shown: {}", problem);
    return false;
  }
  player_ = std::make_unique<rules::ReplayPlayer>(setup, replay);
  paused_ = false;
  speed_ = 1;
  untilNext_ = kSecondsPerStep;
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  // The settings menu belongs to the screens below; it comes back with them. Hidden again at
  // the next update too: a screen starting below meanwhile (at launch) shows it.
  if (SettingsManager* settings = SettingsManager::instance) settings->HideSettingBtn();
  hideSettings_ = true;
  Draw();
  return true;
}

void ReplayViewer::Close() {
  Click();
  // Without a player, Update and Draw have nothing to do.
  player_.reset();
  if (MainUI) MainUI->SetActive(false);
  SettingsManager* settings = SettingsManager::instance;
  const GameOver* over = GameOver::instance;
  const MainScreen* main = MainScreen::instance;
  // Over the game-over screen the settings button stays hidden; otherwise the screen below decides
  // which page's button returns.
  if (!settings || (over && over->GameOverUI && over->GameOverUI->activeInHierarchy())) return;
  if (main && main->MainUI && main->MainUI->activeInHierarchy()) {
    settings->ShowMainPageBtn();
  } else {
    settings->ShowGamePlayPageBtn();
  }
}

void ReplayViewer::TogglePause() {
  Click();
  paused_ = !paused_;
  Draw();
}

void ReplayViewer::Step() {
  Click();
  // Pausing first keeps Update from playing on after the single step.
  paused_ = true;
  if (player_ && !player_->AtEnd()) player_->Next();
  if (player_ && player_->AtEnd()) player_->RunOutOfTime();
  Draw();
}

void ReplayViewer::NextSpeed() {
  Click();
  // Runs 1, 2, 4 and back to 1.
  speed_ = speed_ >= 4 ? 1 : speed_ * 2;
  Draw();
}

std::string ReplayViewer::FileName(const rules::Replay& replay) {
  return std::string("Tessaro-") + rules::ReplayKindName(replay.kind) + "-" + rules::FormatDate(replay.played) + "-" +
         std::to_string(replay.result.score) + ".replay";
}

void ReplayViewer::Export() {
  Click();
  ShareManager* share = FindObjectOfType<ShareManager>();
  if (!player_ || !share || !share->shareSheet) return;
  share->shareSheet->ShareFile(FileName(player_->replay()), rules::WriteReplay(player_->replay()));
}

void ReplayViewer::Update() {
  if (hideSettings_ && shown()) {
    if (SettingsManager* settings = SettingsManager::instance) settings->HideSettingBtn();
    hideSettings_ = false;
  }
  if (!player_ || paused_ || !shown() || player_->AtEnd()) return;
  // Unscaled time keeps the playback going even when the game's time scale is 0. The speed uses up
  // the wait faster: at 4 a frame of 0.02 s counts as 0.08 s.
  untilNext_ -= engine::Time::unscaledDeltaTime * static_cast<float>(speed_);
  bool changed = false;
  // A long frame may owe several steps. Adding the interval instead of resetting it carries the
  // overshoot on: a wait of -0.1 s makes the next one 0.1 s shorter.
  while (untilNext_ <= 0.f && !player_->AtEnd()) {
    player_->Next();
    untilNext_ += kSecondsPerStep;
    changed = true;
  }
  // Reached at the end just in the update that plays the last step, since later ones return above.
  if (player_->AtEnd()) player_->RunOutOfTime();
  if (changed) Draw();
}

void ReplayViewer::Draw() {
  if (!player_) return;
  const rules::Position& position = player_->session().position();
  // Bounded by both lists, so a scene with fewer images than the position has cells is still
  // drawn.
  for (std::size_t i = 0; i < cells.size() && i < position.looks.size(); ++i) {
    engine::Image* cell = cells[i].get();
    if (!cell) continue;
    const rules::Look look = position.looks[i];
    // The look is also the index into the sprites, so one without a sprite is drawn as an empty
    // cell.
    const bool filled = position.Filled(static_cast<int>(i)) && look < lookSprites.size();
    cell->sprite = filled ? lookSprites[look] : emptySprite;
    // White leaves the sprite's own colours as they are, while the empty sprite takes the theme's
    // tint.
    cell->color = filled ? engine::Color::white() : EmptyTint();
  }
  DrawTray();
  if (txtScore) txtScore->text = std::to_string(position.score);
  if (txtSpeed) txtSpeed->text = std::to_string(speed_) + "\u00d7";
  if (txtStep) txtStep->text = std::to_string(player_->stepsPlayed()) + " / " + std::to_string(stepCount());
  if (pauseIcon) pauseIcon->SetActive(!paused_);
  if (playIcon) playIcon->SetActive(paused_);
}

void ReplayViewer::DrawTray() {
  const rules::Tray& tray = player_->session().tray();
  for (int slot = 0; slot < 3; ++slot) {
    const rules::PieceShape* shape = player_->session().ShapeIn(slot);
    auto& images = trayCells[static_cast<std::size_t>(slot)];
    // An empty slot counts 0 cells, which hides all of its images below.
    const std::size_t count = shape ? shape->offsets().size() : 0;
    // The piece's cells around their middle, as the axial offsets lay them.
    float midX = 0.f, midY = 0.f;
    // Sums each cell's share of the average position. Two cells at columns 0 and 1 of row 0 give
    // midX = 0.5, so they end up half a pitch left and right of the slot's centre.
    for (std::size_t k = 0; k < count && k < kPieceCells; ++k) {
      const rules::Offset& o = shape->offsets()[k];
      midX += (static_cast<float>(o.column) + static_cast<float>(o.row) / 2.f) / static_cast<float>(count);
      midY += static_cast<float>(o.row) / static_cast<float>(count);
    }
    const auto colour = static_cast<std::size_t>(tray[static_cast<std::size_t>(slot)].colour);
    for (std::size_t k = 0; k < kPieceCells; ++k) {
      engine::Image* image = images[k].get();
      if (!image) continue;
      image->gameObject()->SetActive(k < count);
      if (k >= count) continue;
      const rules::Offset& o = shape->offsets()[k];
      // Each row shifts its cells half a column to the right, so column 0 of row 1 lies at 0.5
      // before centring.
      const float x = (static_cast<float>(o.column) + static_cast<float>(o.row) / 2.f - midX) * trayPitch;
      // Rows of a hexagonal grid lie sqrt(3) / 2, about 0.866, of a pitch apart. The minus gives
      // higher rows a smaller y.
      const float y = -(static_cast<float>(o.row) - midY) * trayPitch * 0.8660254f;
      image->gameObject()->transform().SetAnchoredPosition({x, y});
      image->sprite = colour < lookSprites.size() ? lookSprites[colour] : emptySprite;
    }
  }
}

}  // namespace game
