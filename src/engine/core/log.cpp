#include "engine/core/log.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Warning;
std::array<int, 5> g_counts{};
std::ofstream g_file;
// Lines written before the program decided where its log file goes, so a file opened later
// still tells how the run began (the store check happens before any window opens).
std::vector<std::string> g_early;
bool g_fileDecided = false;
constexpr std::size_t kEarlyLines = 200;
// A log over this size is moved aside once at the next start; one old log is kept.
constexpr std::uintmax_t kLogFileLimit = 1 << 20;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Silent: break;
  }
  return "";
}

std::string Line(LogLevel level, std::string_view category, std::string_view message) {
  std::string line = "[";
  line += LevelName(level);
  line += "] ";
  line += category;
  line += ": ";
  line += message;
  return line;
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

void Log::SetFile(const std::string& path) {
  if (g_file.is_open()) g_file.close();
  g_fileDecided = true;
  g_early.clear();
  if (!path.empty()) g_file.open(path, std::ios::app);
}

bool Log::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool Log::OpenDesktopFile(const std::string& folder) {
  if (StderrIsTerminal() || folder.empty()) {
    g_fileDecided = true;
    g_early.clear();
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path path = fs::path(folder) / "tessaro.log";
  const std::uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > kLogFileLimit) fs::rename(path, path.string() + ".1", ec);
  std::vector<std::string> early = std::move(g_early);
  SetFile(path.string());
  if (!g_file.is_open()) return false;
  const std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  g_file << "--- tessaro started " << stamp << " ---\n";
  for (const std::string& line : early) g_file << line << '\n';
  g_file.flush();
  return true;
}

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
  g_counts[static_cast<int>(level)]++;
  if (level < g_level) return;
  const std::string line = Line(level, category, message);
  std::fprintf(stderr, "%s\n", line.c_str());
  if (g_file.is_open()) {
    g_file << line << '\n';
    g_file.flush();
  } else if (!g_fileDecided && g_early.size() < kEarlyLines) {
    g_early.push_back(line);
  }
}

int Log::Count(LogLevel level) { return g_counts[static_cast<int>(level)]; }
void Log::ResetCounts() { g_counts.fill(0); }

}  // namespace engine
