/*
 * Reads an input script into a checked list of commands, and makes outside text fit to print. Load
 * takes the bytes from disk and hands them to Parse, which splits each line into words, looks up
 * the first one in the ScriptGrammar and checks argument count, numbers, choices and durations in
 * that order. The first failure ends the parse: the result is empty and `error` holds the reason.
 * Code that runs a command later can rely on these checks when it reads the arguments.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/pad_buttons.h"

namespace app {
namespace {
// Far beyond any canvas point, yet every whole number up to it is exact in a float and fits
// an int, so no later conversion can overflow.
constexpr float kLargestNumber = 1e6f;
// A day of virtual time: 5.2 million frames, still an int.
constexpr float kLongestSeconds = 86400.f;

enum class NumberCheck { Ok, NotANumber, OutOfRange };

// The whole text must be one number: `12px` stops the conversion at `p` and is refused. `1e99` is
// well formed but overflows a float, so it is out of range, while `inf` converts and is caught by
// the limit at the end. `nan` needs its own test because it compares false with the limit.
NumberCheck CheckNumber(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return NumberCheck::NotANumber;
  if (ec == std::errc::result_out_of_range) return NumberCheck::OutOfRange;
  if (std::isnan(value)) return NumberCheck::NotANumber;
  return std::fabs(value) > kLargestNumber ? NumberCheck::OutOfRange : NumberCheck::Ok;
}

// The argument that is a duration in seconds, by verb.
std::optional<std::size_t> DurationArgument(const std::string& verb) {
  if (verb == "wait") return 0;
  if (verb == "drag") return 4;
  if (verb == "drag-object") return 2;
  return std::nullopt;
}

// The length of the UTF-8 sequence at `at` when it is whole and encodes a printable
// character (not a C1 control, which some terminals obey); 0 otherwise.
std::size_t PrintableSequence(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  // 0xc0 and 0xc1 could start only overlong forms, and bytes above 0xf4 only codes past 0x10ffff,
  // so they keep length 0, as stray continuation bytes do.
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  if (lead >= 0xe0 && lead <= 0xef) length = 3;
  if (lead >= 0xf0 && lead <= 0xf4) length = 4;
  if (length == 0 || at + length > text.size()) return 0;
  // The shifted mask leaves the lead byte's payload bits, and each following byte adds six more.
  // For e2 82 ac the code grows from 0x2 to 0x82 to 0x20ac.
  char32_t code = lead & (0x7f >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xc0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3f);
  }
  // Indexed by length. A code below its entry used more bytes than it needs, as e0 80 af does for
  // 0x2f.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= smallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
  return valid && code >= 0xa0 ? length : 0;
}
}  // namespace

// A broken sequence has just its first byte escaped and the scan resumes at the next one, so a
// good character right after it survives.
std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      out += text[i++];
    } else if (byte == '\\') {
      out += "\\\\";
      ++i;
    } else if (const std::size_t length = byte >= 0x80 ? PrintableSequence(text, i) : 0) {
      out.append(text, i, length);
      i += length;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
      ++i;
    }
  }
  return out;
}

// The cut counts input bytes before escaping, so the result can be longer than `keep`, and a
// character split by the cut comes out as \xNN.
std::string ShortPrintableText(std::string_view text, std::size_t keep) {
  if (text.size() <= keep) return PrintableText(text);
  return PrintableText(text.substr(0, keep)) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

// A missing or unconvertible argument gives 0 with no sign of failure, so the value means
// something only where Parse has checked that position as a number.
float ScriptCommand::Number(std::size_t index) const {
  float value = 0;
  if (index < args.size()) std::from_chars(args[index].data(), args[index].data() + args[index].size(), value);
  return value;
}

// A shape gives the least and greatest argument count, the numeric positions and the choices.
// Positions past the end of the numeric list are free text.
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
  // Choices cover the button name only; Parse checks the optional second word itself.
  Add("pad", {1, 2, {}, {engine::kPadButtons.begin(), engine::kPadButtons.end()}});
  Add("quit", {0, 0, {}, {}});
  Add("abort", {0, 0, {}, {}});
  Add("screenshot", {1, 1, {}, {}});
  Add("dump", {1, 1, {}, {}});
}

// The pointer leads into the map, so it stays good while the grammar lives, even when other words
// are added.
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
    // The cut applies anywhere in the line, so no argument can contain `#`. Words then split at
    // whitespace without quoting, so none can contain a space either.
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    ScriptCommand cmd;
    cmd.line = lineNumber;
    if (!(words >> cmd.verb)) continue;
    for (std::string w; words >> w;) cmd.args.push_back(w);
    auto fail = [&](const std::string& why) {
      // The line's own words are echoed: no control byte of theirs reaches the terminal.
      error = "script line " + std::to_string(lineNumber) + ": " + ShortPrintableText(why);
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
      if (!wantsNumber) continue;
      const std::string& arg = cmd.args[static_cast<std::size_t>(i)];
      const std::string which = "argument " + std::to_string(i + 1) + " of '" + cmd.verb + "'";
      switch (CheckNumber(arg)) {
        case NumberCheck::Ok: break;
        case NumberCheck::NotANumber: return fail(which + " must be a number, got '" + arg + "'");
        case NumberCheck::OutOfRange:
          return fail(which + " is out of range (at most 1000000 either side of 0), got '" + arg + "'");
      }
    }
    // Reads the first argument without a count check, so a word with choices must have a minimum
    // of at least one argument.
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
    // Runs after the number check, so Number returns the real value here. `wait 90000` passes the
    // general limit of 1000000 and is stopped by this tighter one.
    if (const auto at = DurationArgument(cmd.verb); at && *at < cmd.args.size()) {
      const float seconds = cmd.Number(*at);
      if (seconds < 0) return fail("'" + cmd.verb + "' needs a duration of 0 or more seconds");
      if (seconds > kLongestSeconds) {
        return fail("'" + cmd.verb + "' takes at most 86400 seconds, got '" + cmd.args[*at] + "'");
      }
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptGrammar& grammar, std::string& error) {
  // Only a regular file: a folder reads as an empty script, a device never ends.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  std::ifstream file;
  if (!ec && std::filesystem::is_regular_file(status)) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    error = "cannot read script '" + ShortPrintableText(path) + "'" +
            (ec || std::filesystem::is_regular_file(status) ? "" : ": not a regular file");
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > kMaxBytes) {
    error = "script '" + ShortPrintableText(path) + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // If the file shrank after its size was taken, this drops the unread tail, which would otherwise
  // reach Parse as zero bytes.
  text.resize(static_cast<std::size_t>(file.gcount()));
  return Parse(text, grammar, error);
}

}  // namespace app
