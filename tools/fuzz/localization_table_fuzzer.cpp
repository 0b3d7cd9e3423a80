// A language's table file: read from a file as the game reads it, then every text filled
// with arguments the way labels fill theirs.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "localization/composite_format.h"
#include "localization/localization_table.h"

namespace {
// The input as a file, read the way the game reads a language's table: one file in memory for
// the process, rewritten for each input.
std::string TableFile(const std::uint8_t* data, std::size_t size) {
  static const int descriptor = memfd_create("strings.xml", MFD_CLOEXEC);
  if (descriptor < 0 || ftruncate(descriptor, 0) != 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = pwrite(descriptor, data + done, size - done, static_cast<off_t>(done));
    if (wrote <= 0) std::abort();
    done += static_cast<std::size_t>(wrote);
  }
  return "/proc/self/fd/" + std::to_string(descriptor);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  const auto table = omu::LocalizationTable::Read(TableFile(data, size));
  // A table is read whole or not at all: never more than the limit.
  if (table && size > omu::LocalizationTable::kMaxBytes) std::abort();
  if (!table) return 0;
  const std::vector<std::string> args{"12345", "-7", ""};
  for (const auto& [key, value] : table->strings) {
    (void)omu::FormatComposite(value, args);
    (void)table->FindString(key);
  }
  return 0;
}
