// The cross-promotion list: read as the settings menu reads it, then each listed game's
// address handed to the address check the link handler goes through (nothing is opened).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "services/app_parse_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine::Application::dryRunOpenURL = true;
    return true;
  }();
  (void)ready;
  const game::AppParseManager list(std::optional<std::string>(std::string(reinterpret_cast<const char*>(data), size)));
  for (const game::AppInfo& app : list.appList) {
    if (app.IsValid()) (void)engine::Application::OpenURL(app.aaddres);
  }
  return 0;
}
