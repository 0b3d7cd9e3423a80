#pragma once

#include <cstdint>

namespace zarnith {

/// How much the framework logger lets through while logging is switched on: `Default`
/// writes plain messages and errors; `ErrorsOnly` and `Verbose` write errors only (plain
/// messages are skipped at `Verbose`, as the framework always did).
enum class LogType : std::int32_t { Default = 0, ErrorsOnly = 1, Verbose = 2 };

}  // namespace zarnith
