/*
 * Turns the program's arguments into a `CommandLine`, or into nothing and a message in `error`.
 * `Parse` goes from left to right and gives up at the first bad argument. Most options set a field
 * of their own; those in `kValueOptions` are checked and kept as name and value pairs in `extra`,
 * except `--size`, which sets the width and height. Other code then asks for such a pair through
 * `Extra`.
 */
#include "app/command_line.h"

#include <charconv>

#include "app/script.h"
#include "localization/language.h"
#include "rules/calendar_date.h"

namespace app {
namespace {
// Options a later layer reads; each takes one value.
constexpr const char* kValueOptions[] = {"--mode", "--lang", "--size", "--date", "--replay"};

// The whole text has to be a number: "12x" stops at the x and fails, as do an empty text, a
// leading space or a plus sign. A minus is accepted, so callers check the range themselves.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" fails because "600x2" is
// no number. Both sides must lie in 64 to 8192, and `w` and `h` stay untouched on failure.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  long long a = 0, b = 0;
  if (x == std::string::npos || !ParseInt(text.substr(0, x), a) || !ParseInt(text.substr(x + 1), b)) return false;
  if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
// A mode or a language the game does not know is a bad command line, like any other.
bool KnownValue(const std::string& option, const std::string& value, std::string& error) {
  // Options other than `--mode` and `--lang` pass through here unchecked, so a `--replay` path is
  // not tested at this point.
  if (option == "--mode" && value != "hex" && value != "bomb" && value != "timer" && value != "daily") {
    error = "--mode takes hex, bomb, timer or daily, got '" + ShortPrintableText(value) + "'";
    return false;
  }
  if (option == "--lang" && !omu::ParseLanguage(value, true)) {
    error = "--lang takes a language name, got '" + ShortPrintableText(value) + "'; the languages are";
    for (const omu::Language each : omu::AllLanguages()) error += " " + omu::LanguageName(each);
    return false;
  }
  return true;
}

}  // namespace

// `error` should come in empty: the number options below write their own message only when it is.
// `--help` and `--version` merely set a flag, so a bad argument after them still fails the parse.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: `--script --verbose` makes "--verbose" the
    // script path. Advancing `i` keeps the main loop from reading the value as an option, while
    // `a` still refers to the option's name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      long long n = 0;
      // The upper limit fits an `int`, so the cast below loses nothing. Zero is accepted.
      if (!value(v) || !ParseInt(v, n) || n < 0 || n > 100000000) {
        // When the value is absent, `value` has already said so, and that message is kept.
        if (error.empty()) error = "--frames needs a count of frames, got '" + v + "'";
        return std::nullopt;
      }
      cl.frames = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!value(cl.screenshotPath)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(cl.scriptPath)) return std::nullopt;
    } else if (a == "--seed") {
      long long n = 0;
      // Read as a signed number, so a seed can be at most 2^63 - 1; anything larger fails to
      // parse.
      if (!value(v) || !ParseInt(v, n) || n < 0) {
        if (error.empty()) error = "--seed needs a non-negative number, got '" + v + "'";
        return std::nullopt;
      }
      cl.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--renderer") {
      if (!value(v)) return std::nullopt;
      if (v != "software" && v != "auto") {
        error = "--renderer takes software or auto, got '" + v + "'";
        return std::nullopt;
      }
      // "auto" stores false, so in `--renderer software --renderer auto` the later choice undoes
      // the earlier one.
      cl.softwareRenderer = v == "software";
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--print-prefs") {
      cl.printPrefs = true;
    } else if (a == "--framework-demo") {
      cl.frameworkDemo = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else {
      bool known = false;
      // An option listed in `kValueOptions` but given no check here or in `KnownValue` is accepted
      // with any value and lands in `extra`.
      for (const char* option : kValueOptions) {
        if (a != option) continue;
        known = true;
        if (!value(v)) return std::nullopt;
        if (a == "--size") {
          if (!ParseSize(v, cl.width, cl.height)) {
            error = "--size takes WIDTHxHEIGHT in pixels, got '" + v + "'";
            return std::nullopt;
          }
        } else if (a == "--date" && !rules::ParseDate(v)) {
          error = "--date takes a calendar date YYYY-MM-DD, got '" + ShortPrintableText(v) + "'";
          return std::nullopt;
        } else if (!KnownValue(a, v, error)) {
          return std::nullopt;
        } else {
          // A valid `--date` arrives here too, since its branch above is taken only on a bad date.
          // Values are kept as text, and repeats are appended rather than replaced.
          cl.extra.emplace_back(a, v);
        }
      }
      // Also catches bare words: there are no positional arguments, so `game` on its own is
      // refused.
      if (!known) {
        error = "unknown option '" + a + "'";
        return std::nullopt;
      }
    }
  }
  return cl;
}

// Null means the option was not given. The pointer leads into `extra`, so it holds only while this
// object lives and that list is unchanged. After `--mode hex --mode bomb` it points at "bomb".
const std::string* CommandLine::Extra(const std::string& name) const {
  const std::string* found = nullptr;
  for (const auto& [key, value] : extra) {
    if (key == name) found = &value;  // the last one wins, as usual on a command line
  }
  return found;
}

// Nothing ties this text to `Parse`: an option added, renamed or given new values there has to be
// changed here by hand, as do the modes that `KnownValue` accepts.
std::string CommandLine::Usage() {
  return "Usage: tessaro [OPTIONS]\n"
         "A hexagonal block puzzle.\n\n"
         "  --headless             run without a window (software rendering, virtual clock)\n"
         "  --frames N             run N frames at 60 fps, then quit the normal way\n"
         "  --screenshot FILE.png  save the last frame as a PNG\n"
         "  --script FILE          play a headless input script (one command a line)\n"
         "  --data-dir DIR         where the settings store lives\n"
         "  --seed N               seed of the random source\n"
         "  --renderer software|auto\n"
         "  --size WxH             window or surface size in pixels\n"
         "  --mode hex|bomb|timer|daily\n"
         "                         open a game of that mode at start-up, unless a saved game resumes\n"
         "  --date YYYY-MM-DD      take this date for today's daily game\n"
         "  --replay FILE          play back a replay file\n"
         "  --lang NAME            switch to that interface language (kept for later launches)\n"
         "  --print-prefs          print every stored setting and exit\n"
         "  --framework-demo       show the ZarnithEngine framework's demo scene\n"
         "  --verbose              log everything\n"
         "  --help, --version\n";
}

}  // namespace app
