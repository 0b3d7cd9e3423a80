// tessaro-soak: plays many whole games headless on the real scene, through the pointer path,
// with what a player does besides placing mixed in: the window losing and regaining the
// focus (each loss saves the game), the undo button, throws into the trash, and relaunches
// in the middle of a game (the program leaves the normal way and starts again on the same
// store, which must resume the game). The modes take turns, one a launch. After each game
// it reads the process's resident memory; at the end the memory must be flat across games.
//
//   tessaro-soak --games N [--seed S] [--data-dir DIR] [--relaunch-every L]
//
// Moves are chosen greedily on the bot's board model: most lines, fewest holes.
#include <malloc.h>
#include <unistd.h>
#include <array>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "app/scene/start_up_game.h"
#include "app/script_runner.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_document.h"
#include "game/state/trush_manager.h"
#include "move_chooser.h"
#include "ui/game_over.h"
#include "ui/rate_us_manger.h"

// Under AddressSanitizer, freed memory waits in a quarantine before reuse; a small one keeps
// the resident size a measure of what the game holds, and still catches late uses.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8:detect_leaks=1"; }

namespace {

const char* const kModes[] = {"hex", "bomb", "timer"};
// A game kept alive this long is stopped rather than played for ever.
constexpr int kMaxMoves = 5000;

struct Options {
  long games = 30;
  std::uint64_t seed = 1;
  std::string dataDir;
  long relaunchEvery = 5;
};

struct Tally {
  long games = 0, moves = 0, focusCycles = 0, undos = 0, throws = 0, relaunches = 0, resumed = 0, stalls = 0,
       prompts = 0;
  long perMode[3] = {0, 0, 0};
};

// The heap the program holds live. Under AddressSanitizer its allocator says so exactly
// (freed blocks in quarantine and fragmentation left out); otherwise glibc's count.
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
double LiveHeapMiB() { return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0); }
#else
double LiveHeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }
#endif

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Soak {
 public:
  explicit Soak(Options o) : o_(std::move(o)), random_(o_.seed) {}
  ~Soak() { Quit(); }

  bool Run() {
    Launch();
    std::vector<double> heap;
    while (tally_.games < o_.games) {
      const bool relaunchInThisGame = o_.relaunchEvery > 0 && (tally_.games + 1) % o_.relaunchEvery == 0;
      if (!PlayGame(relaunchInThisGame)) return false;
      heap.push_back(LiveHeapMiB());
      std::printf("game %ld mode %s score %d moves %d heap %.2f MiB resident %.1f MiB\n", tally_.games, kModes[mode_],
                  lastScore_, lastMoves_, heap.back(), ResidentMiB());
      std::fflush(stdout);
    }
    return MemoryIsFlat(heap);
  }

 private:
  void Launch() {
    Quit();
    game::GamePlay::GamePlayMode = game::GameMode::hex;
    engine_ = engine::CreateEngine(
        {.headless = true, .size = {1080, 1920}, .seed = random_(), .silentAudio = true, .render = false});
    app::BuildGameScene(engine_->scene(), {.music = false});
    runner_ = std::make_unique<app::ScriptRunner>(*engine_, static_cast<engine::VirtualBackend&>(engine_->backend()));
    std::string error;
    if (!app::OpenStartUpGame(engine_->scene(), kModes[launchMode_], error))
      std::fprintf(stderr, "tessaro-soak: %s\n", error.c_str());
    launchMode_ = (launchMode_ + 1) % 3;
    engine_->Advance(1.0);
  }

  void Quit() {
    if (!engine_) return;
    engine_->RequestQuit();
    runner_.reset();
    engine_.reset();
  }

  void Focus(bool gained) {
    engine::PlatformEvent e;
    e.kind = gained ? engine::PlatformEvent::Kind::FocusGained : engine::PlatformEvent::Kind::FocusLost;
    static_cast<engine::VirtualBackend&>(engine_->backend()).Inject(e);
    engine_->Step();
  }

  static bool GameOverShown() {
    const game::GameOver* over = game::GameOver::instance;
    return over && over->GameOverUI && over->GameOverUI->activeInHierarchy();
  }

  void Tap(const engine::GameObject& object) {
    const engine::Vector2 at = runner_->CanvasPointOf(object);
    runner_->Press(at);
    runner_->Release(at);
  }

  // The rating prompt shows over whatever is open: at a game's end, and at some launches
  // (then only with its never-ask button). The player closes it.
  void DismissPrompts() {
    const game::RateUsManger* rating = game::RateUsManger::instance;
    if (!rating || !rating->RateUI || !rating->RateUI->activeInHierarchy()) return;
    for (const engine::Ref<engine::GameObject>& button : {rating->CloseBtn, rating->NeverBtn}) {
      if (button && button->activeInHierarchy()) {
        Tap(*button);
        engine_->Advance(1.0);
        ++tally_.prompts;
        return;
      }
    }
  }

  struct Move {
    int slot = -1, row = 0, column = 0;
    double value = 0;
  };

  static bool FindMove(Move& best) {
    const game::HexTrayManager* tray = game::HexTrayManager::instance;
    if (!game::HexManager::instance || !tray) return false;
    std::array<const rules::PieceShape*, 3> shapes{};
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* piece = tray->PieceIn(k);
      if (game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr) {
        shapes[static_cast<std::size_t>(k)] = &hex->RulesShape();
      }
    }
    bot::Move chosen;
    if (!bot::ChooseMove(game::BoardPosition(), shapes, chosen)) return false;
    const rules::Address at = rules::geometry::AddressOf(chosen.anchor);
    best = {chosen.slot, at.row, at.column, chosen.value};
    return true;
  }

  void Throw() {
    const game::TrushManager* trash = game::TrushManager::instance;
    const game::HexTrayManager* tray = game::HexTrayManager::instance;
    // A throw is taken while the gauge is not full.
    if (!trash || !tray || trash->trashNum > 5) return;
    for (int k = 0; k < 3; ++k) {
      if (!tray->PieceIn(k)) continue;
      app::PieceDragger drag(*runner_);
      std::string error;
      if (!drag.PickUp(k, error)) return;
      drag.HoverMarkerAt(trash->gameObject()->transform().position().xy());
      drag.LetGo();
      engine_->Advance(1.0);
      ++tally_.throws;
      lastAction_ = "throw";
      return;
    }
  }

  void Undo() {
    game::GamePlay* controller = game::GamePlay::instance;
    if (!controller || !controller->btnUndo || !controller->btnUndo->activeInHierarchy()) return;
    Tap(*controller->btnUndo);
    engine_->Advance(1.0);
    ++tally_.undos;
    lastAction_ = "undo";
  }

  static std::vector<std::pair<int, int>> FilledCells() {
    std::vector<std::pair<int, int>> cells;
    if (const game::HexManager* board = game::HexManager::instance) {
      for (const game::HexData& cell : board->HexList) {
        if (cell.isFilled) cells.emplace_back(cell.rowId, cell.columnId);
      }
    }
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  // Leaves the normal way in the middle of the game and starts again: the same board comes
  // back, with the score of the last move save (the points of a clearing still running at
  // that save come with the next one, so a resume may show fewer).
  bool Relaunch() {
    const auto cells = FilledCells();
    Quit();
    pugi::xml_document stored;
    game::game_document::Parse(stored, engine::PlayerPrefs::GetString("TessaroGameData", ""));
    const int score = game::game_document::ParseInt(
        game::game_document::FixedElement(stored, "currentScore").attribute("score").as_string(), 0);
    Launch();
    ++tally_.relaunches;
    if (score <= 0) return true;  // a game that has scored nothing yet is not kept
    const game::GamePlay* controller = game::GamePlay::instance;
    if (!controller || !controller->IsGameInPlay() || controller->Score != score || FilledCells() != cells) {
      std::fprintf(stderr, "tessaro-soak: game %ld: the relaunch did not resume the game (stored score %d, now %d)\n",
                   tally_.games + 1, score, controller ? controller->Score : -1);
      return false;
    }
    ++tally_.resumed;
    return true;
  }

  // No piece of the tray fits, yet the game goes on. The out-of-moves check runs after
  // placements and throws, not after an undo, so an undo can bring back a tray that fits
  // nowhere: a throw gets the game going again (the refill and the check follow it); without
  // one left, the timer mode ends when its bar runs out, and the other modes are restarted
  // as the settings menu does. False when the game has ended after all.
  bool Stalled(int moves) {
    for (int i = 0; i < 3 * 60 && !GameOverShown() && game::GamePlay::instance->IsGameInPlay(); ++i) engine_->Step();
    game::GamePlay* controller = game::GamePlay::instance;
    if (GameOverShown() || !controller->IsGameInPlay()) return false;
    if (lastAction_ != "undo" && lastAction_ != "throw") {
      std::fprintf(stderr, "tessaro-soak: game %ld, move %d: nothing fits, yet the game goes on after a %s\n",
                   tally_.games + 1, moves, lastAction_.c_str());
      failed_ = true;
      return false;
    }
    const long throws = tally_.throws;
    Throw();
    if (tally_.throws > throws) return true;
    ++tally_.stalls;
    if (game::GamePlay::GamePlayMode == game::GameMode::timer) {
      for (int i = 0; i < 130 * 60 && !GameOverShown(); ++i) engine_->Step();
    } else if (game::HexTrayManager* tray = game::HexTrayManager::instance) {
      tray->ResetGame();
      controller->UIShow();
      engine_->Advance(1.0);
      restarted_ = true;
    }
    return false;
  }

  bool PlayGame(bool relaunchInThisGame) {
    restarted_ = false;
    mode_ = static_cast<int>(game::GamePlay::GamePlayMode);
    const int relaunchAt = relaunchInThisGame ? std::uniform_int_distribution<int>(3, 12)(random_) : -1;
    int moves = 0;
    for (;;) {
      game::GamePlay* controller = game::GamePlay::instance;
      if (!controller || GameOverShown() || !controller->IsGameInPlay() || moves >= kMaxMoves) break;
      DismissPrompts();
      Move move;
      if (!FindMove(move)) {
        if (!Stalled(moves)) break;
        continue;
      }
      std::string error;
      if (app::PieceDragger::Place(*runner_, move.slot, move.row, move.column, error) != app::DropResult::Placed) {
        std::fprintf(stderr, "tessaro-soak: game %ld, move %d: %s\n", tally_.games + 1, moves + 1,
                     error.empty() ? "a drop where the piece fits came back" : error.c_str());
        return false;
      }
      ++moves;
      lastAction_ = "placement";
      if (moves % 7 == 0) {
        Focus(false);
        Focus(true);
        ++tally_.focusCycles;
      }
      if (moves % 11 == 0 && game::GamePlay::GamePlayMode != game::GameMode::bomb) Undo();
      if (moves % 13 == 0) Throw();
      if (moves == relaunchAt && !Relaunch()) return false;
    }
    if (failed_) return false;
    // The end's presentation (the reason on the board, then the game-over screen).
    for (int i = 0; i < 6 * 60 && !GameOverShown(); ++i) engine_->Step();
    lastMoves_ = moves;
    lastScore_ = game::GamePlay::instance ? game::GamePlay::instance->Score : 0;
    tally_.moves += moves;
    ++tally_.perMode[mode_];
    ++tally_.games;
    if (engine::GameObject* retry = engine_->scene().Find("Canvas/GameOver/GameOverUI/Panel/RetryBtn");
        retry && GameOverShown()) {
      // The rating prompt opens over the game-over screen; the player closes it first.
      engine_->Advance(1.0);
      DismissPrompts();
      Tap(*retry);
      engine_->Advance(1.0);
      if (!game::GamePlay::instance || !game::GamePlay::instance->IsGameInPlay()) {
        std::fprintf(stderr, "tessaro-soak: game %ld: the retry button started no new game\n", tally_.games);
        return false;
      }
    } else if (moves < kMaxMoves && !restarted_) {
      const game::GamePlay* controller = game::GamePlay::instance;
      Move none;
      std::fprintf(
          stderr,
          "tessaro-soak: game %ld (%s, move %d) ended without its game-over screen (in play: %d, a move left: %d)\n",
          tally_.games, kModes[mode_], moves, controller && controller->IsGameInPlay(), FindMove(none));
      if (const game::HexTrayManager* tray = game::HexTrayManager::instance) {
        for (int k = 0; k < 3; ++k)
          std::fprintf(stderr, "  slot %d: %s\n", k, tray->PieceIn(k) ? tray->PieceIn(k)->name.c_str() : "(empty)");
      }
      std::fprintf(stderr, "  last action: %s\n", lastAction_.c_str());
      return false;
    }
    // The next launch brings the next mode.
    if (relaunchInThisGame) {
      Quit();
      Launch();
    }
    return true;
  }

  // Flat: after the first tenth of the games (caches and pools filled), the live heap over
  // the last tenth stays within 1 MiB or 2 % of what it was then.
  bool MemoryIsFlat(const std::vector<double>& heap) const {
    const std::size_t n = heap.size();
    std::printf(
        "games %ld (hex %ld, bomb %ld, timer %ld), moves %ld, focus cycles %ld, undos %ld, throws %ld, "
        "relaunches %ld (%ld games resumed), stalls after an undo %ld, rating prompts closed %ld\n",
        tally_.games, tally_.perMode[0], tally_.perMode[1], tally_.perMode[2], tally_.moves, tally_.focusCycles,
        tally_.undos, tally_.throws, tally_.relaunches, tally_.resumed, tally_.stalls, tally_.prompts);
    if (n < 20) {
      std::printf("live heap %.2f MiB after the last game (too few games to judge growth)\n", n ? heap.back() : 0.0);
      return true;
    }
    const std::size_t warm = std::max<std::size_t>(3, n / 10);
    const double start = heap[warm - 1];
    const double end = *std::max_element(heap.end() - static_cast<long>(n / 10), heap.end());
    const double allowed = std::max(1.0, 0.02 * start);
    std::printf(
        "live heap %.2f MiB after game %zu, at most %.2f MiB over the last %zu games: growth %.2f MiB "
        "(allowed %.2f); resident %.1f MiB at the end\n",
        start, warm, end, n / 10, end - start, allowed, ResidentMiB());
    if (end - start > allowed) {
      std::fprintf(stderr, "tessaro-soak: memory grows across games\n");
      return false;
    }
    return true;
  }

  Options o_;
  std::mt19937_64 random_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<app::ScriptRunner> runner_;
  Tally tally_;
  int launchMode_ = 0;
  int mode_ = 0;
  int lastScore_ = 0;
  int lastMoves_ = 0;
  std::string lastAction_;
  bool failed_ = false;
  bool restarted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--games")
      o.games = std::atol(value.c_str());
    else if (name == "--seed")
      o.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (name == "--data-dir")
      o.dataDir = value;
    else if (name == "--relaunch-every")
      o.relaunchEvery = std::atol(value.c_str());
    else {
      std::fprintf(stderr, "usage: tessaro-soak --games N [--seed S] [--data-dir DIR] [--relaunch-every L]\n");
      return 2;
    }
  }
  if (o.games < 1 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: tessaro-soak --games N [--seed S] [--data-dir DIR] [--relaunch-every L]\n");
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Error);
  if (o.dataDir.empty()) {
    engine::PlayerPrefs::UseMemory();
  } else {
    std::filesystem::create_directories(o.dataDir);
    if (!engine::PlayerPrefs::Open(o.dataDir + "/playerprefs.db")) return 1;
  }
  bool ok = false;
  {
    Soak soak(o);
    ok = soak.Run();
  }
  engine::PlayerPrefs::Close();
  return ok ? 0 : 1;
}
