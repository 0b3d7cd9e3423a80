// A language's table file: parsed as the game reads it, then every text filled with
// arguments the way labels fill theirs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "localization/composite_format.h"
#include "localization/localization_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto table = omu::LocalizationTable::Parse(text, "fuzz");
  if (!table) return 0;
  const std::vector<std::string> args{"12345", "-7", ""};
  for (const auto& [key, value] : table->strings) {
    (void)omu::FormatComposite(value, args);
    (void)table->FindString(key);
  }
  return 0;
}
