#pragma once

#include <string_view>

namespace omu {

/// The text of the shipped English table (`English/strings.xml`), built into the binary from
/// that file at build time: the texts that stand in when no table can be read from disk.
[[nodiscard]] std::string_view BuiltInEnglishTable();

}  // namespace omu
