#include "app/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/pad_buttons.h"

namespace app {
namespace {
bool IsNumber(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}
}  // namespace

float ScriptCommand::Number(std::size_t index) const {
  float value = 0;
  if (index < args.size()) std::from_chars(args[index].data(), args[index].data() + args[index].size(), value);
  return value;
}

ScriptGrammar::ScriptGrammar() {
  const Verb point{2, 2, {true, true}, {}};
  Add("wait", {1, 1, {true}, {}});
  Add("press", point);
  Add("move", point);
  Add("release", point);
  Add("tap", point);
  Add("drag", {4, 5, {true, true, true, true, true}, {}});
  Add("tap-object", {1, 1, {}, {}});
  Add("drag-object", {2, 3, {false, false, true}, {}});
  Add("key", {1, 1, {}, {}});
  Add("focus", {1, 1, {}, {"lost", "gained"}});
  Add("pad", {1, 2, {}, {engine::kPadButtons.begin(), engine::kPadButtons.end()}});
  Add("quit", {0, 0, {}, {}});
  Add("abort", {0, 0, {}, {}});
  Add("screenshot", {1, 1, {}, {}});
  Add("dump", {1, 1, {}, {}});
}

const ScriptGrammar::Verb* ScriptGrammar::Find(const std::string& verb) const {
  auto it = verbs_.find(verb);
  return it == verbs_.end() ? nullptr : &it->second;
}

std::optional<Script> Script::Parse(const std::string& text, const ScriptGrammar& grammar, std::string& error) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    ScriptCommand cmd;
    cmd.line = lineNumber;
    if (!(words >> cmd.verb)) continue;
    for (std::string w; words >> w;) cmd.args.push_back(w);
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };
    const ScriptGrammar::Verb* shape = grammar.Find(cmd.verb);
    if (!shape) return fail("unknown command '" + cmd.verb + "'");
    const int n = static_cast<int>(cmd.args.size());
    if (n < shape->minArgs || n > shape->maxArgs) {
      const std::string expected = shape->minArgs == shape->maxArgs
                                       ? std::to_string(shape->minArgs)
                                       : std::to_string(shape->minArgs) + " to " + std::to_string(shape->maxArgs);
      return fail("'" + cmd.verb + "' takes " + expected + " argument(s), got " + std::to_string(n));
    }
    for (int i = 0; i < n; ++i) {
      const bool wantsNumber =
          i < static_cast<int>(shape->numeric.size()) && shape->numeric[static_cast<std::size_t>(i)];
      if (wantsNumber && !IsNumber(cmd.args[static_cast<std::size_t>(i)])) {
        return fail("argument " + std::to_string(i + 1) + " of '" + cmd.verb + "' must be a number, got '" +
                    cmd.args[static_cast<std::size_t>(i)] + "'");
      }
    }
    if (!shape->choices.empty()) {
      bool ok = false;
      std::string list;
      for (const auto& c : shape->choices) {
        ok = ok || c == cmd.args[0];
        list += (list.empty() ? "" : "|") + c;
      }
      if (!ok) return fail("'" + cmd.verb + "' takes " + list + ", got '" + cmd.args[0] + "'");
    }
    if (cmd.verb == "pad" && n == 2 && cmd.args[1] != "down" && cmd.args[1] != "up") {
      return fail("'pad' takes down|up after the button, got '" + cmd.args[1] + "'");
    }
    if (cmd.verb == "wait" && cmd.Number(0) < 0) return fail("'wait' needs a duration of 0 or more seconds");
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptGrammar& grammar, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read script '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), grammar, error);
}

}  // namespace app
