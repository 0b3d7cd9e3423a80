// tessaro-bot: plays whole games headless through the pointer path and reports them.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bot_player.h"
#include "engine/platform/player_prefs.h"
#include "rules/replay_player.h"
#include "rules/timer_rules.h"
#include "rules_player.h"

namespace {

// The defaults stand for what the command line leaves out: with no arguments the bot plays one hex
// game on seed 1 with the quick chooser, through the scene.
struct Options {
  std::string mode = "hex";
  int games = 1;
  std::uint64_t seed = 1;
  std::string dataDir;
  bool rulesOnly = false;
  bool checkReplays = false;
  std::string replaysDir;
  int moveSeconds = bot::kDefaultMoveSeconds;
  bot::ChooserKind chooser = bot::ChooserKind::Quick;
  std::string weightsFile;
  std::int64_t nodes = bot::kStrongNodes;
};

const char* kUsage =
    "usage: tessaro-bot --mode hex|bomb|timer --games N --seed S [--move-seconds T] [--data-dir DIR] "
    "[--rules-only [--check-replays] [--write-replays DIR]] [--chooser quick|strong] [--weights FILE] [--nodes N]\n";

// Reads from left to right, so a repeated option keeps its last value. The mode is not checked
// here: BotPlayer reports one it cannot open through ready.
bool Parse(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--rules-only" || name == "--check-replays") {
      (name == "--rules-only" ? options.rulesOnly : options.checkReplays) = true;
      continue;
    }
    // Names are not looked up yet, so an unknown option in last place is also reported as lacking
    // a value.
    if (i + 1 >= args.size()) {
      error = "'" + name + "' needs a value";
      return false;
    }
    const std::string& value = args[++i];
    // The number parsers throw on text that is no number or is out of range, and the checks below
    // throw too, so bad values share one message: --games 0 gives "bad value '0' for --games".
    try {
      if (name == "--mode") {
        options.mode = value;
      } else if (name == "--games") {
        options.games = std::stoi(value);
        if (options.games < 1) throw std::invalid_argument("games");
      } else if (name == "--seed") {
        options.seed = std::stoull(value);
      } else if (name == "--move-seconds") {
        // std::stoi stops at the first character it cannot use: for 3x it returns 3 with used 1,
        // and the length of 2 refuses it.
        std::size_t used = 0;
        options.moveSeconds = std::stoi(value, &used);
        if (used != value.size() || options.moveSeconds < bot::kFewestMoveSeconds ||
            options.moveSeconds > rules::timer::kFullTime)
          throw std::invalid_argument("move-seconds");
      } else if (name == "--chooser") {
        if (value != "quick" && value != "strong") throw std::invalid_argument("chooser");
        options.chooser = value == "strong" ? bot::ChooserKind::Strong : bot::ChooserKind::Quick;
      } else if (name == "--weights") {
        options.weightsFile = value;
      } else if (name == "--nodes") {
        std::size_t used = 0;
        options.nodes = std::stoll(value, &used);
        if (used != value.size() || options.nodes < 1) throw std::invalid_argument("nodes");
      } else if (name == "--data-dir") {
        options.dataDir = value;
      } else if (name == "--write-replays") {
        options.replaysDir = value;
      } else {
        error = "unknown option '" + name + "'";
        return false;
      }
    } catch (const std::exception&) {
      error = "bad value '" + value + "' for " + name;
      return false;
    }
  }
  // Set before the test below, so that writing replays without --rules-only is refused too.
  if (!options.replaysDir.empty()) options.checkReplays = true;
  if (options.checkReplays && !options.rulesOnly) {
    error = "--check-replays plays on the rules alone: add --rules-only";
    return false;
  }
  return true;
}

// The last game's replay, through its file text, played back on a session of its own must
// reach the bot's score, lines and moves. Empty when it does, else what differs.
std::string CheckLastReplay(const bot::RulesPlayer& player, const bot::GameResult& game) {
  const rules::ReplayReading reading = rules::ReadReplay(rules::WriteReplay(player.lastReplay()));
  if (!reading.replay) return "its replay file is refused: " + reading.error;
  const rules::ReplayCheck check = rules::CheckReplay(bot::RulesPlayer::AuthoredSetup(), *reading.replay);
  if (!check.valid) return "its replay does not check: " + check.problem;
  // ReplayResult takes the lines before the moves, the other way round from GameResult, so the
  // order here matters.
  if (!(check.played == rules::ReplayResult{game.score, game.lines, game.moves}))
    return "its replay plays to another end";
  return "";
}

// Writes the last game's replay file as DIR/game-K.replay; empty when it was written.
std::string WriteLastReplay(const bot::RulesPlayer& player, const std::string& dir, int k) {
  // ec is not read: without the folder the file cannot open, and the stream's state reports that
  // at the end.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/game-" + std::to_string(k) + ".replay";
  std::ofstream out(path, std::ios::binary);
  out << rules::WriteReplay(player.lastReplay());
  return out.good() ? "" : "cannot write " + path;
}

// The strong chooser's weights from a file of "name value" lines over the mode's tuned ones.
bool LoadWeights(const Options& options, std::optional<rules::FeatureWeights>& weights, std::string& error) {
  if (options.weightsFile.empty()) return true;
  std::ifstream in(options.weightsFile);
  std::stringstream text;
  text << in.rdbuf();
  // True for a file that did not open. An empty one passes, because inserting nothing marks text
  // as failed and not in.
  if (!in) {
    error = "cannot read '" + options.weightsFile + "'";
    return false;
  }
  // Mirrors the choice in Chooser's constructor; the two must agree, or a file would be laid over
  // another set than the one played without it.
  const rules::FeatureWeights& tuned = options.mode == "bomb"    ? rules::BombWeights()
                                       : options.mode == "timer" ? rules::TimerWeights()
                                                                 : rules::PlainWeights();
  weights = rules::ParseWeights(text.str(), tuned, error);
  if (!weights) error = options.weightsFile + ", " + error;
  return weights.has_value();
}

double Median(std::vector<int> scores) {
  if (scores.empty()) return 0;
  std::sort(scores.begin(), scores.end());
  const std::size_t n = scores.size();
  // For 3, 9, 4, 7 the sorted middle pair is 4 and 7; dividing by 2.0 keeps the half of 5.5.
  return n % 2 == 1 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2.0;
}

}  // namespace

// Ends with 0 when every game was played, 1 when the settings store, a game or a replay failed,
// and 2 when the options, the weights or the opening of a game were refused.
int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "tessaro-bot: " << error << "\n" << kUsage;
    return 2;
  }
  if (options.dataDir.empty()) {
    // Without a folder of its own the bot leaves the player's settings alone.
    engine::PlayerPrefs::UseMemory();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (!engine::PlayerPrefs::Open(options.dataDir + "/playerprefs.db")) {
      std::cerr << "tessaro-bot: cannot open the settings store in '" << options.dataDir << "'\n";
      return 1;
    }
  }

  std::optional<rules::FeatureWeights> weights;
  if (!LoadWeights(options, weights, error)) {
    std::cerr << "tessaro-bot: " << error << "\n";
    return 2;
  }
  // BotPlayer holds this chooser by reference, so it has to be declared first and outlive the
  // player.
  const bot::Chooser chooser(options.chooser, options.mode, weights ? &*weights : nullptr, options.nodes);

  // Started before the player is built, so the moves per second include building the engine and
  // scene, and any replay checks.
  const auto started = std::chrono::steady_clock::now();
  std::vector<int> scores;
  long totalMoves = 0;
  int status = 0;
  // Generic so that it serves both players, of which it needs only ready and PlayGame. The first
  // problem stops the run, and status carries it out to main.
  auto playAll = [&](auto& player, auto&& afterGame) {
    if (!player.ready(error)) {
      std::cerr << "tessaro-bot: " << error << "\n";
      status = 2;
      return;
    }
    for (int k = 1; k <= options.games; ++k) {
      const bot::GameResult game = player.PlayGame();
      totalMoves += game.moves;
      scores.push_back(game.score);
      if (!game.failure.empty()) {
        // moves counts the pieces placed, so after 12 the one that failed is reported as move 13.
        std::cerr << "tessaro-bot: game " << k << ", move " << game.moves + 1 << ": " << game.failure << "\n";
        status = 1;
        return;
      }
      const std::string problem = afterGame(game);
      if (!problem.empty()) {
        std::cerr << "tessaro-bot: game " << k << ": " << problem << "\n";
        status = 1;
        return;
      }
      std::printf("game %d score %d moves %d lines %d reason %s%s\n", k, game.score, game.moves, game.lines,
                  game.reason.c_str(), options.checkReplays ? " replay ok" : "");
      std::fflush(stdout);
    }
  };
  if (options.rulesOnly) {
    bot::RulesPlayer player(options.mode, options.seed, options.moveSeconds, chooser);
    // Asked for before the first game, since each check reads the replay of the game just played.
    if (options.checkReplays) player.RecordReplays();
    int written = 0;
    playAll(player, [&](const bot::GameResult& game) {
      std::string problem = options.checkReplays ? CheckLastReplay(player, game) : std::string();
      // Only a replay that passed its check is written. A failed game ends the run, so written
      // keeps step with the game number printed for the same game.
      if (problem.empty() && !options.replaysDir.empty())
        problem = WriteLastReplay(player, options.replaysDir, ++written);
      return problem;
    });
  } else {
    bot::BotPlayer player(options.mode, options.seed, options.moveSeconds, chooser);
    playAll(player, [](const bot::GameResult&) { return std::string(); });
  }
  if (status != 0) return status;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("games %d moves %ld seconds %.2f moves-per-second %.1f\n", options.games, totalMoves, seconds,
              seconds > 0 ? static_cast<double>(totalMoves) / seconds : 0.0);
  double sum = 0;
  for (const int score : scores) sum += score;
  // scores cannot be empty here: Parse demands at least one game, and a status of 0 means each one
  // added its score.
  std::printf("score mean %.1f median %.1f moves-per-game %.1f\n", sum / static_cast<double>(scores.size()),
              Median(scores), static_cast<double>(totalMoves) / static_cast<double>(scores.size()));
  engine::PlayerPrefs::Close();
  return 0;
}
