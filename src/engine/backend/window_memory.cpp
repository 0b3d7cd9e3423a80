/*
 * Stores a window's geometry as one line of text and brings a geometry back onto the displays
 * present now. Loading checks syntax and ranges only, so a place that loads may still lie off
 * every display; FitToDisplays corrects that, and it touches no file. Saving goes through a
 * temporary file beside the real one.
 */
#include "engine/backend/window_memory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr int kMinimumSide = 64;
// Larger than any desktop; a bigger number is a file that is not ours.
constexpr int kLargestCoordinate = 1 << 16;

long long Overlap(const WindowGeometry& g, const DisplayArea& d) {
  const long long w = std::min(g.x + g.width, d.x + d.width) - std::max(g.x, d.x);
  const long long h = std::min(g.y + g.height, d.y + d.height) - std::max(g.y, d.y);
  // Both sides must be positive: gaps of -10 and -20 would otherwise multiply to an overlap of
  // 200. The sides are long long because the area of two large rectangles can exceed an int.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::string WindowMemory::DefaultPath() { return Application::stateDataPath() + "/window-state"; }

std::optional<WindowGeometry> WindowMemory::Load() const {
  std::ifstream in(path_);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  std::istringstream fields(line);
  WindowGeometry g;
  int fullscreen = 0;
  std::string rest;
  // All five numbers must parse and nothing may follow them; a sixth field rejects the line.
  if (!(fields >> g.x >> g.y >> g.width >> g.height >> fullscreen) || (fields >> rest)) return std::nullopt;
  const auto plausible = [](int v) { return v > -kLargestCoordinate && v < kLargestCoordinate; };
  if (!plausible(g.x) || !plausible(g.y) || g.width < kMinimumSide || g.height < kMinimumSide ||
      g.width > kLargestCoordinate || g.height > kLargestCoordinate || (fullscreen != 0 && fullscreen != 1)) {
    return std::nullopt;
  }
  g.fullscreen = fullscreen == 1;
  return g;
}

bool WindowMemory::Save(const WindowGeometry& geometry) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(path_);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const std::string temporary = path_ + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << geometry.x << ' ' << geometry.y << ' ' << geometry.width << ' ' << geometry.height << ' '
        << (geometry.fullscreen ? 1 : 0) << '\n';
    out.flush();
    // Checked after the flush, so a failed open and a failed write both end up in ec. The stream's
    // scope closes the file before the rename.
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) fs::rename(temporary, file, ec);
  if (!ec) return true;
  // Reusing ec keeps a failed removal from throwing; the result is false either way.
  fs::remove(temporary, ec);
  static bool reported = false;
  if (!reported) {
    reported = true;
    LogWarning("engine", "cannot keep the window's place in '{}'; it is forgotten", path_);
  }
  return false;
}

WindowGeometry FitToDisplays(WindowGeometry g, const std::vector<DisplayArea>& displays, WindowFrame frame) {
  if (displays.empty()) return g;
  const DisplayArea* best = &displays.front();
  long long bestOverlap = 0;
  for (const DisplayArea& d : displays) {
    // The strict comparison keeps the earlier display on a tie, and the first one when none
    // overlaps.
    if (const long long o = Overlap(g, d); o > bestOverlap) {
      bestOverlap = o;
      best = &d;
    }
  }
  // The room the window itself has once its frame is drawn around it.
  const DisplayArea d{best->x + frame.left, best->y + frame.top, std::max(1, best->width - frame.left - frame.right),
                      std::max(1, best->height - frame.top - frame.bottom)};
  // The leading 1.0 means a window is never enlarged. A 1600x1000 window in a 1000x500 room gets
  // min(1, 0.625, 0.5) = 0.5 and becomes 800x500.
  const double scale = std::min({1.0, static_cast<double>(d.width) / std::max(1, g.width),
                                 static_cast<double>(d.height) / std::max(1, g.height)});
  g.width = std::max(kMinimumSide, static_cast<int>(g.width * scale));
  g.height = std::max(kMinimumSide, static_cast<int>(g.height * scale));
  if (bestOverlap == 0) {
    g.x = d.x + (d.width - g.width) / 2;
    g.y = d.y + (d.height - g.height) / 2;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A window wider than the room, possible through the 64 pixel minimum, then lines up
  // with the left edge.
  g.x = std::clamp(g.x, d.x, std::max(d.x, d.x + d.width - g.width));
  g.y = std::clamp(g.y, d.y, std::max(d.y, d.y + d.height - g.height));
  return g;
}

}  // namespace engine
