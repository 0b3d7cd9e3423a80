// A replay file as `--replay FILE` and the records screen read it: refused with a reason,
// or read into a replay that writes back to text reading as the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rules::ReplayReading reading = rules::ReadReplay({reinterpret_cast<const char*>(data), size});
  if (reading.replay.has_value() != reading.error.empty()) std::abort();
  if (reading.replay) {
    const rules::ReplayReading again = rules::ReadReplay(rules::WriteReplay(*reading.replay));
    if (!again.replay || !(*again.replay == *reading.replay)) std::abort();
  }
  return 0;
}
