#include "engine/platform/player_prefs.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
constexpr const char* kEnableLogKey = "ENABLE_LOG";
bool g_developmentEditor = false;
}  // namespace

// A switch read at run time, so a release build's tests see the log too; the shipped game
// never turns the editor on.
bool Zarnith::EnableLog() { return g_developmentEditor && engine::PlayerPrefs::GetInt(kEnableLogKey, 1) == 1; }

void Zarnith::SetEnableLog(bool enabled) { engine::PlayerPrefs::SetInt(kEnableLogKey, enabled ? 1 : 0); }

void Zarnith::SetDevelopmentEditor(bool enabled) { g_developmentEditor = enabled; }

bool Zarnith::IsDevelopmentEditor() { return g_developmentEditor; }

}  // namespace zarnith
