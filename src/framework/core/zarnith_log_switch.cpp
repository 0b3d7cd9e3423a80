#include "engine/platform/player_prefs.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
constexpr const char* kEnableLogKey = "ENABLE_LOG";
bool g_developmentEditor = false;
}  // namespace

bool Zarnith::EnableLog() {
#ifdef NDEBUG
  // A release build is what ships to players: it never logs through the framework.
  return false;
#else
  return g_developmentEditor && engine::PlayerPrefs::GetInt(kEnableLogKey, 1) == 1;
#endif
}

void Zarnith::SetEnableLog(bool enabled) { engine::PlayerPrefs::SetInt(kEnableLogKey, enabled ? 1 : 0); }

void Zarnith::SetDevelopmentEditor(bool enabled) { g_developmentEditor = enabled; }

bool Zarnith::IsDevelopmentEditor() { return g_developmentEditor; }

}  // namespace zarnith
