#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Warning;
std::array<int, 5> g_counts{};
std::ofstream g_file;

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
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

void Log::SetFile(const std::string& path) {
  if (g_file.is_open()) g_file.close();
  if (!path.empty()) g_file.open(path, std::ios::app);
}

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
  g_counts[static_cast<int>(level)]++;
  if (level < g_level) return;
  std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(category.size()),
               category.data(), static_cast<int>(message.size()), message.data());
  if (g_file.is_open()) {
    g_file << '[' << LevelName(level) << "] " << category << ": " << message << '\n';
    g_file.flush();
  }
}

int Log::Count(LogLevel level) { return g_counts[static_cast<int>(level)]; }
void Log::ResetCounts() { g_counts.fill(0); }

}  // namespace engine
