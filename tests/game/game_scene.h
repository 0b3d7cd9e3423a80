/*
 * Builds a whole playable game in code on a headless backend and gives tests helpers to set up a
 * position, drag pieces and read the result. The constructor adds the engine modules, then the
 * theme, document, sound and colours, then the piece templates, and after these the game area,
 * pools and game-over screen; later builders use pointers stored by earlier ones. Injected pointer
 * events and newly opened screens take effect as frames are stepped, so the helpers combine the
 * two. The raw pointers it exposes refer to objects in the engine's scene and are valid as long as
 * the engine lives.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_module.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/cell_address.h"
#include "game/board/destroy_hex.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/particle_auto_destruction.h"
#include "game/board/particle_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "rules/board_geometry.h"
#include "services/take_shot.h"
#include "ui/game_over.h"
#include "ui/sound.h"
#include "ui/theme_manager.h"

namespace game::testing {

/// A piece template of the fixture: name, cells and weight.
struct FixturePieceTemplate {
  // Becomes the name of the template object, and Template finds it by exact match; of two equal
  // names the first would be returned.
  std::string name;
  // Offsets from the anchor cell in axial rows and columns, not board addresses.
  std::vector<HexShapeDetails> cells;
  // Copied into the piece's blockProbability; a template of weight 0 is available to PutPiece but
  // is never drawn.
  int weight = 1;
};

/// The cells of the 61-cell board, as the rules define it.
inline bool IsBoardCell(int row, int column) { return rules::geometry::Exists(row, column); }

/// Canvas position of a cell (pointy-top hexes, axial rows and columns), board centre at
/// (0, 200).
inline engine::Vector2 CellCenter(int row, int column) {
  // A pointy-top hex 100 high is 100 * sqrt(3) / 2 = 86.6 wide, and its rows lie three quarters of
  // the height, 75, apart.
  constexpr float kWidth = 86.6f;
  // Each row further down moves half a cell to the right. Cell (4,4) lands on (0, 200) and cell
  // (3,5) on (43.3, 275).
  return {kWidth * (static_cast<float>(column - 4) + static_cast<float>(row - 4) / 2.f),
          200.f - 75.f * static_cast<float>(row - 4)};
}

/// Lines of the two diagonal directions of the 61-cell board: column constant, and row plus
/// column constant.
inline std::vector<RowColumnData> ColumnLines() {
  std::vector<RowColumnData> lines;
  for (int c = 0; c <= 8; ++c) {
    const rules::geometry::RowSpan rows = rules::geometry::DownRightSpan(c);
    // The row steps by 1 while the column stands still. Column 0, for example, runs from row 4 to
    // row 8.
    lines.push_back({rows.first, 1, c, 0, rows.last, c});
  }
  return lines;
}
inline std::vector<RowColumnData> SumLines() {
  std::vector<RowColumnData> lines;
  // Sums below 4 or above 12 contain no cell of the board, so these nine values cover the
  // direction completely.
  for (int sum = 4; sum <= 12; ++sum) {
    const rules::geometry::RowSpan rows = rules::geometry::DownLeftSpan(sum);
    // The row goes up by 1 as the column goes down by 1, which keeps the sum: for 4 the walk is
    // (0,4), (1,3) and so on to (4,0).
    lines.push_back({rows.first, 1, sum - rows.first, -1, rows.last, 8});
  }
  return lines;
}

// Each call makes a separate object, so tests can tell sprites apart by pointer even if two share
// a name.
inline engine::SpritePtr MakeSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = sprite->height = 4;
  // The pixel count must match width times height, 4 * 4 = 16; the value is opaque white, so a
  // tint shows unchanged.
  sprite->pixels().assign(16, 0xFFFFFFFFu);
  return sprite;
}

// The samples are silence; what sets one clip apart from another in a test is its name.
inline engine::AudioClipPtr MakeClip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(64, 0);
  return clip;
}

/// How a fixture is built.
struct FixtureOptions {
  // Left empty, the game has no templates at all. The default constructor passes DefaultPieces,
  // but a test that supplies its own options must list its pieces.
  std::vector<FixturePieceTemplate> pieces;
  bool darkTheme = true;
  /// Run the first frame at once (the board builds itself); without it the test prepares the
  /// document first and calls `engine.Step()` itself.
  bool startNow = true;
  /// Draw every frame with the software renderer on a 270 × 480 screen (a quarter of the
  /// canvas in each direction); otherwise nothing is drawn.
  bool rendered = false;
};

/// A headless game on the real components: camera, canvas, event system, theme manager,
/// document manager, sound, colour table, pools, effects, the game area with the 61-cell
/// board, a tray of three slots, the shrinking-copy template, the reason panel, the
/// game-over placeholder and the capturer. Pieces are dragged through the real pointer path.
class GameScene {
 public:
  // The two empty tints differ in each colour channel, so a cell painted for the wrong theme
  // cannot pass a comparison.
  static constexpr engine::Color kDarkEmpty{0.2f, 0.22f, 0.3f, 1.f};
  static constexpr engine::Color kLightEmpty{0.85f, 0.86f, 0.9f, 1.f};

  GameScene() : GameScene(FixtureOptions{DefaultPieces()}) {}
  // The backend is kept as a raw pointer for injecting events and then handed to the engine, which
  // owns it from there on. Both kinds are used through VirtualBackend, whether or not frames are
  // drawn.
  explicit GameScene(const FixtureOptions& options)
      : backend_(options.rendered ? new engine::HeadlessBackend({270, 480}) : new engine::VirtualBackend({1080, 1920})),
        engine(std::unique_ptr<engine::Backend>(backend_), 7) {
    const std::vector<FixturePieceTemplate>& pieces = options.pieces;
    const bool darkTheme = options.darkTheme;
    if (options.rendered) render = engine.AddModule(std::make_unique<engine::RenderModule>());
    // The switch to the memory store comes before the delete, so the delete acts on that store.
    // Both precede the managers, so no value of an earlier test is there for them to read.
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    // The mode is static and would otherwise keep the value set by an earlier test in the same
    // process.
    GamePlay::GamePlayMode = GameMode::hex;
    engine.AddModule(std::make_unique<engine::TweenModule>());
    engine.AddModule(std::make_unique<engine::EventSystemModule>());
    engine::Scene& scene = engine.scene();
    camera = scene.CreateRoot("Main Camera")->AddComponent<engine::Camera>();
    canvas = scene.CreateRoot("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    events = scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
    // Built outside the scene, because a component on a scene object could wake before isDarkTheme
    // is set. Adding the finished root wakes it with the right value.
    auto themeObject = std::make_unique<engine::GameObject>("ThemeManager");
    theme = themeObject->AddComponent<ThemeManager>();
    theme->isDarkTheme = darkTheme;  // the authored default, read when the manager wakes
    scene.AddRoot(std::move(themeObject));
    document = scene.CreateRoot("GameDataManager")->AddComponent<GameDataManager>();
    BuildSound(scene);
    BuildColours(scene);
    templates = scene.CreateRoot("Templates", true);
    // The parent is inactive, so the templates beneath it take no part in the game themselves.
    templates->SetActive(false);
    for (const FixturePieceTemplate& shape : pieces) pieceTemplates.push_back(MakePieceTemplate(shape));
    // Needs the colour table for the controller's sprites and pieceTemplates for the tray, so it
    // has to run after both are filled.
    BuildGameArea();
    BuildPoolsAndEffects();
    BuildGameOver();
    shot = scene.CreateRoot("TakeShot")->AddComponent<TakeShot>();
    if (options.startNow) engine.Step();  // Start: the board builds its cells, the tray records its rest place
  }

  // Triangle covers the anchor and its right and lower-right neighbours, at (86.6, 0) and (43.3,
  // -75) from the anchor.
  static std::vector<FixturePieceTemplate> DefaultPieces() {
    // "Offset" never covers its own anchor and is never drawn.
    return {{"Single", {{0, 0}}, 1},
            {"PairRow", {{0, 0}, {0, 1}}, 1},
            {"Triangle", {{0, 0}, {0, 1}, {1, 0}}, 1},
            {"Offset", {{0, 1}}, 0}};
  }

  // Scene parts.

  void BuildSound(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateRoot("Sound");
    source = object->AddComponent<engine::AudioSource>();
    sound = object->AddComponent<Sound>();
    sound->SFX_ButtonClick = MakeClip("click");
    sound->SFX_HexPlace = MakeClip("place");
    sound->SFX_GameOver = MakeClip("gameover");
    sound->SFX_blast = {MakeClip("blast")};
    sound->SFX_SingleLine = {MakeClip("line1")};
    sound->SFX_DoubleLine = {MakeClip("line2")};
    sound->SFX_MultiLine = {MakeClip("line3")};
  }

  void BuildColours(engine::Scene& scene) {
    colours = scene.CreateRoot("GameHexColors")->AddComponent<GameHexColors>();
    const std::vector<std::pair<HexColorName, std::string>> names{
        {HexColorName::RED, "Red"}, {HexColorName::GREEN, "Green"}, {HexColorName::BLUE, "Blue"}};
    engine::GameObject* effectTemplates = scene.CreateRoot("EffectTemplates");
    effectTemplates->SetActive(false);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto& [name, label] = names[i];
      // The label is copied into the lambda, since the recipe is stored and may run long after
      // this loop has ended.
      engine::Recipe recipe = [label = label] {
        auto effect = std::make_unique<engine::GameObject>("FX_" + label, true);
        auto* system = effect->AddComponent<engine::ParticleSystem>();
        system->burstCount = 4;
        // Equal minimum and maximum make each particle live exactly 0.3 s, so the end of an effect
        // does not depend on chance.
        system->lifetimeMin = system->lifetimeMax = 0.3f;
        effect->AddComponent<ParticleAutoDestruction>();
        return effect;
      };
      std::unique_ptr<engine::GameObject> effect = recipe();
      // Storing the recipe on the object lets the same effect be built again from its template.
      effect->recipe = recipe;
      engine::GameObject* particle = effectTemplates->AddChild(std::move(effect));
      // The red channel identifies the entry: 0.3, 0.5 and 0.7 for indexes 0, 1 and 2.
      const float shade = 0.3f + 0.2f * static_cast<float>(i);
      colorData dark{name, {shade, 0.9f, 0.2f, 1.f}, {shade, 0.8f, 0.1f, 1.f}, MakeSprite("Hex/" + label), particle};
      // Light entries share name, sprite and particle with the dark ones and differ in
      // SpriteColor, so a mix-up of the lists shows in the tint.
      colorData light = dark;
      light.SpriteColor = {shade, 0.5f, 0.6f, 1.f};
      colours->DarkThemeHexColorData.push_back(dark);
      colours->LightThemeHexColorData.push_back(light);
    }
  }

  engine::GameObject* MakePieceTemplate(const FixturePieceTemplate& shape) {
    // The shape is captured by value because the recipe outlives the reference passed in.
    engine::Recipe recipe = [shape] {
      auto piece = std::make_unique<engine::GameObject>(shape.name, true);
      piece->transform().sizeDelta = {100.f, 100.f};
      // Created before the marker, so the cells are child 0 of a piece.
      engine::GameObject* cells = piece->CreateChild("Cells");
      for (const HexShapeDetails& offset : shape.cells) {
        engine::GameObject* cell = cells->CreateChild("Cell");
        // Subtracting the centre cell turns a board position into an offset from the anchor;
        // offset (0,1) becomes (86.6, 0), without the board's shift of 200.
        const engine::Vector2 at = CellCenter(4 + offset.rowID, 4 + offset.columnId) - CellCenter(4, 4);
        cell->transform().Place({0.5f, 0.5f}, at, {86.f, 100.f});
        // Piece cells ignore the pointer, so a press meets the slot behind them.
        cell->AddComponent<engine::Image>()->raycastTarget = false;
      }
      // Sits at the origin of the piece, on its anchor cell. It is the collider object, so the
      // cell beneath it is the one a drop refers to.
      engine::GameObject* marker = piece->CreateChild("Marker");
      marker->transform().sizeDelta = {4.f, 4.f};
      auto* hex = piece->AddComponent<Hex>();
      hex->ObjectDetails.objectBlocksids = shape.cells;
      // Derived from the same list as the offsets; the two must agree.
      hex->ObjectDetails.totalHexs = static_cast<int>(shape.cells.size());
      hex->ObjectDetails.ColliderObject = marker;
      hex->MainSet = cells;
      hex->blockProbability = shape.weight;
      return piece;
    };
    std::unique_ptr<engine::GameObject> piece = recipe();
    piece->recipe = recipe;
    return templates->AddChild(std::move(piece));
  }

  void BuildGameArea() {
    gameArea = canvas->CreateChild("GamePlay");
    gameArea->transform().Stretch();
    engine::GameObject* content = gameArea->CreateChild("GamePlay-Content");
    // Has to come first: the controller's label template is looked up by name in this content
    // object further down.
    BuildBombLabelTemplate(content);

    board = gameArea->CreateChild("Board");
    board->transform().Stretch();
    for (int r = 0; r <= 8; ++r) {
      for (int c = 0; c <= 8; ++c) {
        // Of the 81 addresses in the 9 x 9 square, 61 are cells; the corners outside the hexagon
        // get no object.
        if (!IsBoardCell(r, c)) continue;
        engine::GameObject* cell = board->CreateChild(CellObjectName(r, c));
        cell->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {86.f, 100.f});
        // Set as a world position, so a cell lies exactly on CellCenter, the point the pointer
        // helpers aim at.
        cell->transform().SetPosition(engine::Vector3(CellCenter(r, c)));
        cell->AddComponent<engine::Image>()->sprite = emptySprite;
        // Neighbouring centres are 86.6 apart and two radii make 86, so the colliders of adjacent
        // cells never overlap.
        cell->AddComponent<engine::CircleCollider2D>()->radius = 43.f;
      }
    }
    hexManager = board->AddComponent<HexManager>();
    // The order is dark, then light, here and for the controller below.
    hexManager->ThemeColors = {kDarkEmpty, kLightEmpty};

    tray = gameArea->CreateChild("Tray");
    tray->transform().Place({0.5f, 0.5f}, {0.f, -550.f}, {900.f, 300.f});
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* slot = tray->CreateChild("objcontainer" + std::to_string(k + 1));
      // Puts the slot centres at x = -300, 0 and 300 within the tray.
      slot->transform().Place({0.5f, 0.5f}, {-300.f + 300.f * static_cast<float>(k), 0.f}, {280.f, 280.f});
      // Fully transparent, but it gives the slot a graphic for the pointer to hit, which the piece
      // cells do not offer.
      slot->AddComponent<engine::Image>()->color = {1.f, 1.f, 1.f, 0.f};
    }
    trayManager = tray->AddComponent<HexTrayManager>();
    trayManager->hexContainer = tray;
    // Keeps the order of pieceTemplates, so an index into hexList means the same template in both.
    for (engine::GameObject* t : pieceTemplates) trayManager->hexList.emplace_back(t);

    engine::GameObject* score = gameArea->CreateChild("Score");
    scoreText = score->AddComponent<engine::Text>();
    engine::GameObject* best = gameArea->CreateChild("Best");
    bestText = best->AddComponent<engine::Text>();
    reasonPanel = gameArea->CreateChild("ReasonPanel");
    // The panel is active but starts at scale zero, which keeps it out of sight.
    reasonPanel->transform().SetLocalScale({0.f, 0.f, 0.f});
    reasonText = reasonPanel->CreateChild("Reason")->AddComponent<engine::Text>();

    copyLayer = gameArea->CreateChild("CopyLayer");
    copyLayer->transform().Stretch();
    engine::Recipe sampleRecipe = [] {
      auto copy = std::make_unique<engine::GameObject>("SampleHex", true);
      copy->transform().sizeDelta = {86.f, 100.f};
      copy->AddComponent<engine::Image>()->raycastTarget = false;
      copy->AddComponent<DestroyHex>();
      return copy;
    };
    std::unique_ptr<engine::GameObject> sample = sampleRecipe();
    sample->recipe = sampleRecipe;
    // Switches off the stored sample alone; the recipe contains no such call, so an object it
    // builds is active.
    sample->SetActive(false);
    engine::GameObject* sampleHex = copyLayer->AddChild(std::move(sample));

    // Its fields are filled in straight after it is added, before the constructor steps the first
    // frame.
    controller = gameArea->AddComponent<GamePlay>();
    controller->hexImage = emptySprite;
    // The order matters: a position in this list is the sprite index the document records for a
    // cell.
    controller->hexSprite = {colours->DarkThemeHexColorData[0].Sprite, colours->DarkThemeHexColorData[1].Sprite,
                             colours->DarkThemeHexColorData[2].Sprite};
    controller->bombImage = MakeSprite("Hex/Bomb");
    controller->ThemeColors = {kDarkEmpty, kLightEmpty};
    controller->nextHexs = tray;
    controller->column1List = ColumnLines();
    controller->column2List = SumLines();
    controller->sampleHex = sampleHex;
    controller->txtScore = scoreText;
    controller->txtBestScore = bestText;
    controller->txtGameOverReason = reasonText;
    controller->GameUI = gameArea;
    undoButton = gameArea->CreateChild("Undo");
    undoButton->SetActive(false);
    controller->btnUndo = undoButton;
    controller->BombTxtPerfeb = content->Find("txt-Bomb");
    engine::GameObject* bar = gameArea->CreateChild("TimeBar");
    timerBar = bar->CreateChild("Timer");
    timerBar->transform().Place({0.f, 0.5f}, {0.f, 0.f}, {555.f, 24.f});
    timerBar->AddComponent<engine::Image>();
    controller->Timer = timerBar;
  }

  static void BuildBombLabelTemplate(engine::GameObject* content) {
    engine::Recipe recipe = [] {
      auto label = std::make_unique<engine::GameObject>("txt-Bomb", true);
      // The text sits on child 0 of the label, so a bomb's counter is read through that child.
      label->CreateChild("Number")->AddComponent<engine::Text>();
      return label;
    };
    std::unique_ptr<engine::GameObject> label = recipe();
    label->recipe = recipe;
    // The template is switched off before it joins the scene, so it never appears as a label of
    // its own.
    label->SetActive(false);
    content->AddChild(std::move(label));
  }

  void BuildPoolsAndEffects() {
    engine::GameObject* pools = canvas->CreateChild("Pools");
    recover = pools->AddComponent<Recover>();
    recover->ParticlePool = pools->CreateChild("ParticlePool");
    // A piece put away becomes a child of this object, so its child count tells how many pieces
    // wait for reuse.
    recover->HexsPool = pools->CreateChild("HexsPool");
    recover->HexsAnimePool = pools->CreateChild("HexsAnimePool");
    effectZone = canvas->CreateChild("Effects");
    effects = effectZone->AddComponent<ParticleManager>();
    effects->particlePlayZone = effectZone;
  }

  void BuildGameOver() {
    engine::GameObject* screen = canvas->CreateChild("GameOver");
    gameOver = screen->AddComponent<GameOver>();
    // The visible part is a separate child, so it can be switched off while the GameOver component
    // stays on an active object.
    engine::GameObject* ui = screen->CreateChild("GameOverUI");
    gameOver->GameOverUI = ui;
    gameOver->txtScore = ui->CreateChild("Score")->AddComponent<engine::Text>();
    gameOver->txtBestScore = ui->CreateChild("Best")->AddComponent<engine::Text>();
    gameOver->txtGameOverReason = ui->CreateChild("Reason")->AddComponent<engine::Text>();
    ui->SetActive(false);
  }

  // Helpers.

  /// Opens the game-play screen for a new game, as the mode buttons do.
  void StartGame(GameMode mode = GameMode::hex) {
    // The mode is set before the screen opens, because opening it starts a game in the mode it
    // finds.
    GamePlay::GamePlayMode = mode;
    controller->UIShow();
    engine.Step();
  }

  [[nodiscard]] engine::GameObject* Cell(int row, int column) const { return board->Find(CellObjectName(row, column)); }
  [[nodiscard]] engine::Image* CellImage(int row, int column) const {
    engine::GameObject* cell = Cell(row, column);
    // Null for an address without a cell, so tests can probe positions off the board.
    return cell ? cell->GetComponent<engine::Image>() : nullptr;
  }
  [[nodiscard]] HexData* Data(int row, int column) const { return hexManager->Find(row, column); }
  [[nodiscard]] engine::GameObject* Slot(int k) const { return tray->GetChild(k); }
  // Null for an empty slot; PutPiece and EmptySlot rely on this to skip putting anything away.
  [[nodiscard]] engine::GameObject* PieceIn(int k) const { return Slot(k)->GetChild(0); }
  [[nodiscard]] engine::GameObject* Template(const std::string& name) const {
    for (engine::GameObject* t : pieceTemplates) {
      if (t->name == name) return t;
    }
    return nullptr;
  }

  /// Replaces the piece of slot k by a piece of the named template, in the given colour (an
  /// index into the dark colour table; −1 draws one).
  engine::GameObject* PutPiece(int k, const std::string& name, std::int32_t colour = -1) {
    // The old piece must go first: PieceIn reads child 0, and a leftover piece would hide the new
    // one.
    if (engine::GameObject* old = PieceIn(k)) recover->SetSceneObjectInPool(old);
    engine::GameObject* piece = trayManager->PutNewPiece(Slot(k), Template(name), colour);
    // Brings the tray record in the document into step with the slots.
    trayManager->WriteTrayRecord();
    return piece;
  }
  /// Empties slot k into the piece pool.
  void EmptySlot(int k) {
    // Unlike PutPiece, this leaves the tray record as it is, so the document still names the
    // removed piece until the record is next written.
    if (engine::GameObject* old = PieceIn(k)) recover->SetSceneObjectInPool(old);
  }

  /// Fills a cell as a placed piece cell would (look and record), without the document.
  void Fill(int row, int column, const engine::SpritePtr& sprite = nullptr) {
    HexData* data = Data(row, column);
    // A mistyped address stops the test here with the cell's name instead of leaving a position
    // that is not the intended one.
    if (!data) throw std::logic_error("no cell " + CellObjectName(row, column));
    data->isFilled = true;
    data->hexImg->sprite = sprite ? sprite : colours->DarkThemeHexColorData[0].Sprite;
    // The tint comes from entry 0 even when another sprite is passed, so sprite and tint need not
    // belong to the same table entry.
    data->hexImg->color = colours->DarkThemeHexColorData[0].SpriteColor;
  }
  /// Fills every cell except the listed ones.
  void FillAllBut(const std::vector<std::pair<int, int>>& free) {
    // Listed cells are skipped, not cleared: one that was filled before stays filled.
    for (const HexData& data : hexManager->HexList) {
      if (std::find(free.begin(), free.end(), std::make_pair(data.rowId, data.columnId)) == free.end()) {
        Fill(data.rowId, data.columnId);
      }
    }
  }

  [[nodiscard]] engine::Vector2 Screen(engine::Vector2 world) const {
    return camera->WorldToScreenPoint(engine::Vector3(world)).xy();
  }
  void Inject(engine::PointerEvent::Phase phase, engine::Vector2 world) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Pointer;
    e.pointer = {phase, Screen(world), -1};
    // Only queues the event; nothing reacts until a frame is stepped.
    backend_->Inject(e);
  }
  [[nodiscard]] engine::Vector2 SlotCenter(int k) const { return Slot(k)->transform().position().xy(); }

  /// Presses on slot k and drags the pointer over the cell; the pointer stays down.
  void PickUpAndHover(int k, int row, int column) {
    // The press gets a frame of its own, so the piece is already held when the pointer moves.
    Inject(engine::PointerEvent::Phase::Down, SlotCenter(k));
    engine.Step();
    HoverOver(row, column);
  }
  /// Moves the held pointer over a cell (or any world point).
  void HoverOver(int row, int column) { HoverAt(CellCenter(row, column)); }
  void HoverAt(engine::Vector2 world) {
    Inject(engine::PointerEvent::Phase::Move, world);
    engine.Step();
  }
  /// Moves the held pointer to the point and releases it there, in one frame.
  void ReleaseAt(engine::Vector2 world) {
    // The move goes in ahead of the release, so the piece has reached the point when it is let go.
    Inject(engine::PointerEvent::Phase::Move, world);
    Inject(engine::PointerEvent::Phase::Up, world);
    engine.Step();
  }
  /// Drags the piece of slot k so that its marker lands on the cell, and drops it there.
  void Drop(int k, int row, int column) {
    // Takes three frames: press, hover, then move and release. Scoring and clearing may still be
    // running on return, so call Settle before checking their results.
    PickUpAndHover(k, row, column);
    ReleaseAt(CellCenter(row, column));
  }

  /// Cells that hold the hint tint (alpha 0.5).
  [[nodiscard]] std::vector<std::pair<int, int>> HintedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const HexData& data : hexManager->HexList) {
      // Empty and filled tints made here have alpha 1, so half alpha singles out the hint. The
      // small tolerance absorbs float rounding.
      if (std::fabs(data.hexImg->color.a - 0.5f) < 1e-6f) cells.emplace_back(data.rowId, data.columnId);
    }
    return cells;
  }
  [[nodiscard]] std::vector<std::pair<int, int>> FilledCells() const {
    std::vector<std::pair<int, int>> cells;
    // The result follows the order of HexList, row by row, so expected lists must be written in
    // that order.
    for (const HexData& data : hexManager->HexList) {
      if (data.isFilled) cells.emplace_back(data.rowId, data.columnId);
    }
    return cells;
  }

  /// Steps frames until the score routine and the clearing are done (5 s at most).
  void Settle(double seconds = 3.0) { engine.Advance(seconds); }

  // Must stay declared before the engine: members are initialised in declaration order, and the
  // engine's constructor argument wraps this pointer. The engine owns the object.
  engine::VirtualBackend* backend_;
  engine::Engine engine;
  // Stays null unless the options ask for rendering.
  engine::RenderModule* render = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::EventSystem* events = nullptr;
  ThemeManager* theme = nullptr;
  GameDataManager* document = nullptr;
  engine::AudioSource* source = nullptr;
  Sound* sound = nullptr;
  GameHexColors* colours = nullptr;
  engine::GameObject* templates = nullptr;
  // In the order of the options' piece list; the objects belong to the scene.
  std::vector<engine::GameObject*> pieceTemplates;
  // Initialised before the constructor body runs, so the builders can use it. The cells share this
  // one object, so a pointer comparison tells whether a cell shows the empty look.
  engine::SpritePtr emptySprite = MakeSprite("Hex/Empty");
  engine::GameObject* gameArea = nullptr;
  engine::GameObject* board = nullptr;
  HexManager* hexManager = nullptr;
  engine::GameObject* tray = nullptr;
  HexTrayManager* trayManager = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* bestText = nullptr;
  engine::GameObject* reasonPanel = nullptr;
  engine::Text* reasonText = nullptr;
  engine::GameObject* copyLayer = nullptr;
  engine::GameObject* undoButton = nullptr;
  /// The time bar's rectangle; its parent holds the bar.
  engine::GameObject* timerBar = nullptr;
  GamePlay* controller = nullptr;
  Recover* recover = nullptr;
  engine::GameObject* effectZone = nullptr;
  ParticleManager* effects = nullptr;
  GameOver* gameOver = nullptr;
  TakeShot* shot = nullptr;
};

}  // namespace game::testing
