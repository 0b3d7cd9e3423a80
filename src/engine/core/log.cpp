#include "engine/core/log.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {
// Any thread may log (asset and audio workers do): the level and counts are atomic, and one
// lock keeps each line whole and in the same order on stderr and in the file.
std::atomic<LogLevel> g_level = LogLevel::Warning;
std::array<std::atomic<int>, 5> g_counts{};
std::mutex g_mutex;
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

// With g_mutex held.
void OpenFile(const std::string& path) {
  if (g_file.is_open()) g_file.close();
  g_fileDecided = true;
  g_early.clear();
  if (!path.empty()) g_file.open(path, std::ios::app);
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level.store(level, std::memory_order_relaxed); }
LogLevel Log::Level() { return g_level.load(std::memory_order_relaxed); }

void Log::SetFile(const std::string& path) {
  const std::lock_guard lock(g_mutex);
  OpenFile(path);
}

bool Log::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool Log::OpenDesktopFile(const std::string& folder) {
  const std::lock_guard lock(g_mutex);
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
  OpenFile(path.string());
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
  g_counts[static_cast<int>(level)].fetch_add(1, std::memory_order_relaxed);
  if (level < Level()) return;
  const std::string line = Line(level, category, message);
  const std::lock_guard lock(g_mutex);
  // A closed or full stderr (a reader that went away) costs the line and nothing more.
  if (std::fprintf(stderr, "%s\n", line.c_str()) < 0) std::clearerr(stderr);
  if (g_file.is_open()) {
    g_file << line << '\n';
    g_file.flush();
  } else if (!g_fileDecided && g_early.size() < kEarlyLines) {
    g_early.push_back(line);
  }
}

int Log::Count(LogLevel level) { return g_counts[static_cast<int>(level)].load(std::memory_order_relaxed); }

void Log::ResetCounts() {
  for (auto& count : g_counts) count.store(0, std::memory_order_relaxed);
}

}  // namespace engine
