#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the `tessaro` binary was asked to do.
struct CommandLine {
  bool headless = false;
  /// Frames to run (at 60 fps of virtual time) before quitting the normal way; -1 runs until
  /// the player quits.
  int frames = -1;
  std::string screenshotPath;
  std::string dataDir;
  std::string scriptPath;
  std::optional<std::uint64_t> seed;
  bool softwareRenderer = false;
  bool verbose = false;
  bool printPrefs = false;
  /// Shows the framework's demo scene instead of the game.
  bool frameworkDemo = false;
  bool help = false;
  bool version = false;
  /// Window or headless surface size in pixels.
  int width = 0;
  int height = 0;
  /// Options of later layers ("--mode", "--lang"...), kept in order as name/value pairs.
  std::vector<std::pair<std::string, std::string>> extra;

  /// Parses argv. On a bad argument returns nullopt and fills `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  [[nodiscard]] static std::string Usage();
  [[nodiscard]] const std::string* Extra(const std::string& name) const;
};

}  // namespace app
