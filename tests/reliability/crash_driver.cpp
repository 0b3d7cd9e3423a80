// tessaro-crash-check: kills the settings store's writers with SIGKILL at random moments and
// checks the store after every kill.
//
//   tessaro-crash-check --writer PATH --game PATH [--kills N] [--game-every M] [--seed S]
//
// Most kills hit tessaro-store-writer, which goes through an endless known list of settings
// and document writes (see WriteSequence), so after each kill the store must open as it is
// (nothing moved aside as corrupt, SQLite's integrity check clean) and hold exactly a prefix
// of that list: every key the old or the new value, never a torn one, and never less than
// before. Every M-th kill hits the game itself, started with a script that places pieces and
// then loses and regains the focus in a loop (each loss saves the game); after such a kill
// the stored game must be whole, and when it can be resumed, a next launch must resume it
// with the same board and score. N defaults to $TESSARO_CRASH_KILLS or 200.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/state/game_document.h"
#include "write_sequence.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string writer;
  std::string game;
  long kills = 200;
  long gameEvery = 25;
  std::uint64_t seed = 0;
};

struct Child {
  pid_t pid = -1;
  int out = -1;  // the read end of its stdout, when piped
};

Child Spawn(const std::vector<std::string>& args, bool pipeStdout, const std::string& logFile) {
  int fds[2] = {-1, -1};
  if (pipeStdout && pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (pipeStdout) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pipeStdout) {
    close(fds[1]);
    child.out = fds[0];
  }
  return child;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

void Kill(Child& child) {
  kill(child.pid, SIGKILL);
  Wait(child.pid);
  if (child.out >= 0) close(child.out);
  child = {};
}

// The first line the child prints, within `seconds`.
std::string ReadLine(int fd, double seconds) {
  std::string line;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line.push_back(c);
  }
  return line;
}

// What is wrong with the store file as a whole: moved aside as corrupt, or failing SQLite's
// own check. Run after PlayerPrefs has opened it (and rolled back any half-made change).
std::string FileProblems(const std::string& dir) {
  std::string problems;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      problems += "the store was moved aside as corrupt (" + entry.path().filename().string() + "); ";
    }
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dir + "/playerprefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    problems += "SQLite cannot open the store; ";
  } else {
    sqlite3_stmt* stmt = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    if (verdict != "ok") problems += "integrity check: " + verdict + "; ";
  }
  sqlite3_close(db);
  return problems;
}

// Opens the store the game's way; a warning means it was found damaged.
std::string OpenStore(const std::string& dir) {
  const int warnings = engine::Log::Count(engine::LogLevel::Warning) + engine::Log::Count(engine::LogLevel::Error);
  if (!engine::PlayerPrefs::Open(dir + "/playerprefs.db")) return "the store does not open; ";
  const int now = engine::Log::Count(engine::LogLevel::Warning) + engine::Log::Count(engine::LogLevel::Error);
  return now == warnings ? std::string() : "opening the store logged a problem; ";
}

class Driver {
 public:
  Driver(Options options, std::string work) : o_(std::move(options)), work_(std::move(work)), random_(o_.seed) {
    fs::create_directories(work_ + "/writer");
    fs::create_directories(work_ + "/game");
    std::ofstream(work_ + "/play.txt") << PlayScript();
    std::ofstream(work_ + "/resume.txt") << "wait 1\nfocus lost\nquit\n";
  }

  bool Run() {
    for (long k = 1; k <= o_.kills; ++k) {
      const bool game = o_.gameEvery > 0 && k % o_.gameEvery == 0;
      const std::string problem = game ? KillGame(k) : KillWriter();
      if (!problem.empty()) {
        std::fprintf(stderr, "kill %ld of %ld (%s, seed %llu): %s\nthe files are kept in %s\n", k, o_.kills,
                     game ? "the game" : "the store writer", static_cast<unsigned long long>(o_.seed), problem.c_str(),
                     work_.c_str());
        return false;
      }
    }
    std::printf(
        "%ld kills, seed %llu: %ld of the store writer (%lld writes landed, up to write %lld), %ld of the "
        "game (%ld stored games whole, %ld resumed with the same board and score); no corrupt store\n",
        o_.kills, static_cast<unsigned long long>(o_.seed), writerKills_, static_cast<long long>(landed_),
        static_cast<long long>(next_), gameKills_, wholeGames_, resumed_);
    return true;
  }

 private:
  static std::string PlayScript() {
    std::string script = "wait 1\n";
    const char* places[] = {"place 0 4 4", "place 1 2 3", "place 2 6 2", "place 0 3 6", "place 1 5 1", "place 2 1 5"};
    for (const char* place : places) script += std::string(place) + "\nfocus lost\nwait 0.05\nfocus gained\n";
    for (int i = 0; i < 2000; ++i) script += "focus lost\nwait 0.02\nfocus gained\nwait 0.02\n";
    return script + "quit\n";
  }

  std::string KillWriter() {
    const std::string dir = work_ + "/writer";
    Child child = Spawn({o_.writer, dir}, true, work_ + "/writer.log");
    if (child.pid < 0) return "cannot start " + o_.writer;
    const std::string ready = ReadLine(child.out, 60);
    if (ready.rfind("ready ", 0) != 0) {
      Kill(child);
      return "the writer did not open the store: " + ready;
    }
    const long long before = std::atoll(ready.c_str() + 6);
    // Most writes take a few milliseconds with their syncs; kill inside the first dozens.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random_)));
    Kill(child);
    ++writerKills_;

    std::string problems = OpenStore(dir);
    if (problems.empty()) {
      problems += reliability::WriteSequence::Check();
      const std::int64_t after = reliability::WriteSequence::Next();
      if (after < before)
        problems += "the store went back from write " + std::to_string(before) + " to " + std::to_string(after) + "; ";
      landed_ += after - before;
      next_ = after;
    }
    engine::PlayerPrefs::Close();
    return problems + FileProblems(dir);
  }

  static std::string StoredGame(std::string& problems) {
    std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
    pugi::xml_document document;
    if (!stored.empty() &&
        !(game::game_document::Parse(document, stored) && game::game_document::HasFixedElements(document))) {
      problems += "the stored game is not a whole document; ";
    }
    const std::string undo = engine::PlayerPrefs::GetString("lastMoveData", "");
    pugi::xml_document snapshot;
    if (!undo.empty() &&
        !(game::game_document::Parse(snapshot, undo) && game::game_document::HasFixedElements(snapshot))) {
      problems += "the stored undo snapshot is not a whole document; ";
    }
    return stored;
  }

  // The board and score of a stored game as text: each cell entry printed, and the score.
  static std::string BoardOf(const std::string& text, bool& resumable) {
    pugi::xml_document document;
    resumable = false;
    if (!game::game_document::Parse(document, text)) return {};
    const std::string score =
        game::game_document::FixedElement(document, "currentScore").attribute("score").as_string();
    std::string board = "score " + score + "\n";
    for (pugi::xml_node hex = document.document_element().child("hex"); hex; hex = hex.next_sibling("hex")) {
      std::ostringstream out;
      hex.print(out, "", pugi::format_raw);
      board += out.str() + "\n";
    }
    resumable = game::game_document::ParseInt(score) > 0 && document.document_element().child("hex");
    return board;
  }

  std::string KillGame(long k) {
    const std::string dir = work_ + "/game";
    const std::string store = dir + "/playerprefs.db";
    struct stat before {};
    const bool existed = stat(store.c_str(), &before) == 0;
    Child child = Spawn(
        {o_.game, "--mode", "hex", "--seed", std::to_string(k), "--script", work_ + "/play.txt", "--data-dir", dir},
        false, work_ + "/game.log");
    if (child.pid < 0) return "cannot start " + o_.game;
    // Kill once the game has begun writing (its store changed), somewhere in its save loop.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    for (;;) {
      struct stat now {};
      if (stat(store.c_str(), &now) == 0 &&
          (!existed || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec || now.st_mtim.tv_sec != before.st_mtim.tv_sec ||
           now.st_size != before.st_size)) {
        break;
      }
      int status = 0;
      if (waitpid(child.pid, &status, WNOHANG) == child.pid)
        return "the game ended before it saved anything; see " + work_ + "/game.log";
      if (Clock::now() > deadline) {
        Kill(child);
        return "the game wrote nothing in two minutes";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000000)(random_)));
    Kill(child);
    ++gameKills_;

    std::string problems = OpenStore(dir);
    const std::string stored = problems.empty() ? StoredGame(problems) : std::string();
    engine::PlayerPrefs::Close();
    problems += FileProblems(dir);
    if (!problems.empty() || stored.empty()) return problems;
    ++wholeGames_;

    bool resumable = false;
    const std::string board = BoardOf(stored, resumable);
    if (!resumable) return {};
    // The next launch resumes the game, then saves it again on leaving: the same board comes back.
    Child again = Spawn({o_.game, "--script", work_ + "/resume.txt", "--data-dir", dir}, false, work_ + "/resume.log");
    const int status = again.pid < 0 ? -1 : Wait(again.pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return "the launch after the kill failed; see " + work_ + "/resume.log";
    problems = OpenStore(dir);
    std::string ignored;
    const std::string resaved = problems.empty() ? StoredGame(ignored) : std::string();
    engine::PlayerPrefs::Close();
    bool stillResumable = false;
    if (problems.empty() && BoardOf(resaved, stillResumable) != board) {
      problems +=
          "the resumed game differs from the stored one:\n" + board + "---\n" + BoardOf(resaved, stillResumable);
    }
    if (problems.empty()) ++resumed_;
    return problems;
  }

  Options o_;
  std::string work_;
  std::mt19937_64 random_;
  long writerKills_ = 0, gameKills_ = 0, wholeGames_ = 0, resumed_ = 0;
  std::int64_t landed_ = 0, next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const char* kills = std::getenv("TESSARO_CRASH_KILLS")) o.kills = std::atol(kills);
  o.seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--writer")
      o.writer = value;
    else if (name == "--game")
      o.game = value;
    else if (name == "--kills")
      o.kills = std::atol(value.c_str());
    else if (name == "--game-every")
      o.gameEvery = std::atol(value.c_str());
    else if (name == "--seed")
      o.seed = std::strtoull(value.c_str(), nullptr, 10);
  }
  if (o.writer.empty() || o.game.empty() || o.kills < 1) {
    std::fprintf(stderr,
                 "usage: tessaro-crash-check --writer PATH --game PATH [--kills N] [--game-every M] [--seed S]\n");
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Silent);
  std::string work = (fs::temp_directory_path() / "tessaro-crash-XXXXXX").string();
  if (!mkdtemp(work.data())) return 1;
  Driver driver(o, work);
  if (!driver.Run()) return 1;
  fs::remove_all(work);
  return 0;
}
