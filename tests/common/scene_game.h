#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/scene/board_layout.h"
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "app/scene/theme_palette.h"
#include "app/script_runner.h"
#include "board_arrangement.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/cell_address.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/particle_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "game/state/trush_manager.h"
#include "services/share_manager.h"
#include "services/take_shot.h"
#include "ui/game_over.h"
#include "ui/sound.h"
#include "ui/theme_manager.h"

namespace game::testing {

class SceneGame;

/// How a scene game is launched.
struct SceneOptions {
  bool darkTheme = true;
  /// Draw every frame on a 270 × 480 screen (a quarter of the canvas each way); otherwise
  /// the screen is 1080 × 1920 and nothing is drawn.
  bool rendered = false;
  std::uint64_t seed = 7;
  /// Runs after the scene is built and before its first frame (services swapped, a stored
  /// game put in the settings store).
  std::function<void(SceneGame&)> beforeStart;
  /// Run the first frame at once (everything starts, the board builds itself); without it
  /// the test prepares what it needs first and calls `engine.Step()` itself.
  bool startNow = true;
};

/// The real scene (the game's own builder) on a headless engine: virtual clock, pointer
/// events injected one frame at a time, a seeded source and an in-memory settings store.
/// Members name the scene's parts the component tests look at.
class SceneGame {
 public:
  // The piece templates the tests use by name.
  static constexpr const char* kDot = "Piece-Dot";
  static constexpr const char* kPairRow = "Piece-Pair-Row";              // (0,0) (0,1)
  static constexpr const char* kPairDownRight = "Piece-Pair-DownRight";  // (0,0) (1,0)
  static constexpr const char* kTriangle = "Piece-Triangle-Down";        // (0,0) (0,1) (1,0)

  SceneGame() : SceneGame(SceneOptions{}) {}
  explicit SceneGame(const SceneOptions& options) : owner_(Launch(options)), engine(*owner_) {
    backend_ = &static_cast<engine::VirtualBackend&>(engine.backend());
    app::BuildGameScene(engine.scene(), {.music = false});
    runner = std::make_unique<app::ScriptRunner>(engine, *backend_);
    FindParts();
    if (options.beforeStart) options.beforeStart(*this);
    if (options.startNow) engine.Step();  // everything starts: the board builds its cells, the main screen is up
  }
  SceneGame(const SceneGame&) = delete;
  SceneGame& operator=(const SceneGame&) = delete;
  virtual ~SceneGame() = default;

  static const engine::Color& DarkEmpty() { return app::ThemePalette::Dark().emptyCell; }
  static const engine::Color& LightEmpty() { return app::ThemePalette::Light().emptyCell; }

  /// Opens the game-play screen for a new game, as the mode cards do.
  void StartGame(GameMode mode = GameMode::hex) {
    GamePlay::GamePlayMode = mode;
    controller->UIShow();
    engine.Step();
  }

  // The board and the tray.

  /// Canvas position of a cell's centre, as the scene laid it out.
  [[nodiscard]] engine::Vector2 CellCenter(int row, int column) const {
    engine::GameObject* cell = Cell(row, column);
    if (cell) return cell->transform().position().xy();
    // Off the board: where the cell would be.
    return Cell(4, 4)->transform().position().xy() + app::BoardLayout::CellCentre(row, column);
  }
  [[nodiscard]] engine::GameObject* Cell(int row, int column) const { return board->Find(CellObjectName(row, column)); }
  [[nodiscard]] engine::Image* CellImage(int row, int column) const {
    engine::GameObject* cell = Cell(row, column);
    return cell ? cell->GetComponent<engine::Image>() : nullptr;
  }
  [[nodiscard]] HexData* Data(int row, int column) const { return hexManager->Find(row, column); }
  [[nodiscard]] engine::GameObject* Slot(int k) const { return trayManager->Slot(k); }
  [[nodiscard]] engine::GameObject* PieceIn(int k) const { return trayManager->PieceIn(k); }
  [[nodiscard]] engine::GameObject* Template(const std::string& name) const { return trayManager->TemplateNamed(name); }
  /// A point on the canvas over no cell, slot or button: beside the board's upper left edge.
  [[nodiscard]] engine::Vector2 Away() const { return CellCenter(4, 0) + engine::Vector2{-64.f, 330.f}; }

  /// Replaces the piece of slot k by a piece of the named template, in the given colour (−1
  /// draws one); the tray record follows.
  engine::GameObject* PutPiece(int k, const std::string& name, std::int32_t colour = -1) {
    engine::GameObject* piece = PutTrayPiece(k, name, colour);
    if (!piece) throw std::logic_error("no piece template " + name);
    return piece;
  }
  /// Empties slot k into the piece pool.
  void EmptySlot(int k) {
    if (engine::GameObject* old = PieceIn(k)) recover->SetSceneObjectInPool(old);
  }
  /// Lets the tray draw only the named templates, in proportion to their weights.
  void DrawOnly(const std::vector<std::pair<std::string, int>>& weights) {
    for (const auto& t : trayManager->hexList) {
      int weight = 0;
      for (const auto& [name, w] : weights) {
        if (t->name == name) weight = w;
      }
      t->GetComponent<Hex>()->blockProbability = weight;
    }
    trayManager->ProbabilityPool.clear();
    trayManager->FillProbabilityPool();
  }

  /// Fills a cell as a placed piece cell would (state, look, document), without a move.
  void Fill(int row, int column, const engine::SpritePtr& sprite = nullptr) {
    if (!FillCell(row, column, sprite)) throw std::logic_error("no cell " + CellObjectName(row, column));
  }
  /// Fills every cell except the listed ones.
  void FillAllBut(const std::vector<std::pair<int, int>>& free) {
    for (const HexData& data : hexManager->HexList) {
      if (std::find(free.begin(), free.end(), std::make_pair(data.rowId, data.columnId)) == free.end()) {
        Fill(data.rowId, data.columnId);
      }
    }
  }
  [[nodiscard]] std::vector<std::pair<int, int>> FilledCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const HexData& data : hexManager->HexList) {
      if (data.isFilled) cells.emplace_back(data.rowId, data.columnId);
    }
    return cells;
  }
  /// Cells that hold the hint tint (alpha 0.5).
  [[nodiscard]] std::vector<std::pair<int, int>> HintedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const HexData& data : hexManager->HexList) {
      if (std::fabs(data.hexImg->color.a - 0.5f) < 1e-6f) cells.emplace_back(data.rowId, data.columnId);
    }
    return cells;
  }

  // The pointer. A dragged piece's marker sits off the pointer; the drag helpers steer the
  // pointer so that the marker lands where they are told.

  [[nodiscard]] engine::Vector2 Screen(engine::Vector2 world) const {
    return camera->WorldToScreenPoint(engine::Vector3(world)).xy();
  }
  /// Injects a pointer event at a canvas point; the next frame delivers it.
  void Inject(engine::PointerEvent::Phase phase, engine::Vector2 world) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Pointer;
    e.pointer = {phase, Screen(world), -1};
    backend_->Inject(e);
  }
  /// Where slot k holds its piece at rest.
  [[nodiscard]] engine::Vector2 SlotCenter(int k) const { return Slot(k)->transform().TransformPoint({0.f, -60.f}); }

  /// Presses on slot k (one frame) and notes where the picked-up piece's marker sits.
  void PickUp(int k) {
    Inject(engine::PointerEvent::Phase::Down, SlotCenter(k));
    engine.Step();
    markerOffset_ = {};
    if (engine::GameObject* piece = controller->SelectedObject.get()) {
      const Hex* hex = piece->GetComponent<Hex>();
      if (hex && hex->ObjectDetails.ColliderObject) {
        markerOffset_ =
            hex->ObjectDetails.ColliderObject->transform().position().xy() - piece->transform().position().xy();
      }
    }
  }
  /// Presses on slot k and drags its marker over the cell; the pointer stays down.
  void PickUpAndHover(int k, int row, int column) {
    PickUp(k);
    HoverOver(row, column);
  }
  /// Moves the held pointer so that the marker is over a cell (or any canvas point).
  void HoverOver(int row, int column) { HoverAt(CellCenter(row, column)); }
  void HoverAt(engine::Vector2 marker) {
    Inject(engine::PointerEvent::Phase::Move, marker - markerOffset_);
    engine.Step();
  }
  /// Injects the release with the marker at the point, without running a frame.
  void InjectReleaseAt(engine::Vector2 marker) {
    Inject(engine::PointerEvent::Phase::Move, marker - markerOffset_);
    Inject(engine::PointerEvent::Phase::Up, marker - markerOffset_);
  }
  /// Moves the held pointer's marker to the point and releases it there, in one frame.
  void ReleaseAt(engine::Vector2 marker) {
    InjectReleaseAt(marker);
    engine.Step();
  }
  /// Drags the piece of slot k so that its marker lands on the cell, and drops it there; a
  /// placement it starts is still running.
  /// The drag is the scenario harnesses' (`PieceDragger`), one frame a step.
  void Drop(int k, int row, int column) {
    app::PieceDragger drag(*runner);
    std::string error;
    // A press that picks nothing up (a game that has ended) still makes its drag.
    (void)drag.PickUp(k, error);
    if (!drag.HoverOver(row, column, error, 1)) throw std::logic_error(error);
    drag.LetGo();
  }
  /// The same drag, waiting until the placement has finished.
  app::DropResult Place(int k, int row, int column) {
    std::string error;
    const app::DropResult result = app::PieceDragger::Place(*runner, k, row, column, error);
    if (result == app::DropResult::Failed) throw std::logic_error(error);
    return result;
  }

  /// Lets the score routine, the clearing and the slides run their course.
  void Settle(double seconds = 3.0) { engine.Advance(seconds); }

 private:
  static std::unique_ptr<engine::Engine> Launch(const SceneOptions& options) {
    GamePlay::GamePlayMode = GameMode::hex;
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    if (!options.darkTheme) engine::PlayerPrefs::SetInt("isDarkTheme", 1);
    // Addresses are recorded, never handed to a browser.
    engine::Application::dryRunOpenURL = true;
    const engine::ScreenSize size = options.rendered ? engine::ScreenSize{270, 480} : engine::ScreenSize{1080, 1920};
    return engine::CreateEngine(
        {.headless = true, .size = size, .seed = options.seed, .silentAudio = true, .render = options.rendered});
  }

  template <class T>
  T* Part(const char* name) const {
    engine::GameObject* object = engine.scene().Find(name);
    if (!object) throw std::logic_error(std::string("the scene has no ") + name);
    return object->GetComponent<T>();
  }

  void FindParts() {
    camera = Part<engine::Camera>("Main Camera");
    canvas = engine.scene().Find("Canvas");
    theme = Part<ThemeManager>("ThemeManager");
    document = Part<GameDataManager>("GameDataManager");
    sound = Part<Sound>("Sound");
    source = Part<engine::AudioSource>("Sound");
    colours = Part<GameHexColors>("GameHexColors");
    shot = Part<TakeShot>("TakeShot");
    share = Part<ShareManager>("ShareManager");
    gameArea = canvas->Find("GamePlay");
    controller = gameArea->GetComponent<GamePlay>();
    hexManager = gameArea->Find("GamePlay-Content/Board")->GetComponent<HexManager>();
    board = hexManager->gameObject();
    trayManager = gameArea->Find("GamePlay-Content/Tray")->GetComponent<HexTrayManager>();
    tray = trayManager->gameObject();
    trash = gameArea->Find("GamePlay-Content/TrashBtn")->GetComponent<TrushManager>();
    effects = gameArea->Find("GamePlay-Content/Effects")->GetComponent<ParticleManager>();
    effectZone = effects->gameObject();
    recover = canvas->Find("Pools")->GetComponent<Recover>();
    gameOver = GameOver::instance;
    scoreText = controller->txtScore.get();
    bestText = controller->txtBestScore.get();
    reasonText = controller->txtGameOverReason.get();
    reasonPanel = reasonText->gameObject()->parent();
    undoButton = controller->btnUndo.get();
    timerBar = controller->Timer.get();
    copyLayer = controller->sampleHex->parent();
    emptySprite = controller->hexImage;
  }

  std::unique_ptr<engine::Engine> owner_;
  engine::Vector2 markerOffset_;

 public:
  engine::Engine& engine;
  engine::VirtualBackend* backend_ = nullptr;
  /// The pointer's path as a player drags, shared with the scenario harnesses.
  std::unique_ptr<app::ScriptRunner> runner;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  ThemeManager* theme = nullptr;
  GameDataManager* document = nullptr;
  Sound* sound = nullptr;
  engine::AudioSource* source = nullptr;
  GameHexColors* colours = nullptr;
  TakeShot* shot = nullptr;
  ShareManager* share = nullptr;
  /// The game-play window; its controller is `controller`.
  engine::GameObject* gameArea = nullptr;
  GamePlay* controller = nullptr;
  engine::GameObject* board = nullptr;
  HexManager* hexManager = nullptr;
  engine::GameObject* tray = nullptr;
  HexTrayManager* trayManager = nullptr;
  TrushManager* trash = nullptr;
  ParticleManager* effects = nullptr;
  engine::GameObject* effectZone = nullptr;
  Recover* recover = nullptr;
  GameOver* gameOver = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* bestText = nullptr;
  engine::GameObject* reasonPanel = nullptr;
  engine::Text* reasonText = nullptr;
  engine::GameObject* undoButton = nullptr;
  /// The time bar's fill; its parent holds the whole bar.
  engine::GameObject* timerBar = nullptr;
  engine::GameObject* copyLayer = nullptr;
  engine::SpritePtr emptySprite;
};

}  // namespace game::testing
