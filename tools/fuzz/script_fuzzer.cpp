// A headless input script: parsed and checked against every word the program knows, the
// game's own words included, and each number read as the runner reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"
#include "app/shell_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const app::ScriptGrammar grammar = [] {
    app::ScriptGrammar g;
    app::RegisterScriptWords(g);
    return g;
  }();
  std::string error;
  const auto script = app::Script::Parse(std::string(reinterpret_cast<const char*>(data), size), grammar, error);
  if (!script) return 0;
  float sum = 0;
  for (const app::ScriptCommand& command : script->commands) {
    for (std::size_t i = 0; i < command.args.size(); ++i) sum += command.Number(i);
  }
  // A volatile read keeps the conversions from being optimised away.
  volatile float sink = sum;
  (void)sink;
  return 0;
}
