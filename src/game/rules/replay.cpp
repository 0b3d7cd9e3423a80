/*
 * Turns a recorded game into lines of text and parses such text back. Writing is one pass that
 * appends a line per value and per step. Reading moves a cursor once through the text: the header
 * lines in a fixed order, then steps until "end", and the first thing wrong ends it. Both halves
 * use the same name tables and version constants, and a change to the layout has to be made in
 * both.
 */
#include "rules/replay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "rules/board_geometry.h"

namespace rules {
namespace {

// A name's position is its enum value: the reader casts the index it finds and the writer indexes
// by the cast value, so both tables must keep the order of ReplayKind and ReplayStep::Kind.
// "reward" stands fourth and so is the word for EmptyTrash.
constexpr std::array<const char*, 4> kKindNames = {"hex", "bomb", "timer", "daily"};
constexpr std::array<const char*, 4> kStepNames = {"place", "trash", "undo", "reward"};
constexpr const char* kTrayRecorded = "tray-recorded";
constexpr std::int64_t kMaxTimeMs = 24LL * 60 * 60 * 1000;

// The words of one line, at most four, split on single spaces.
struct Words {
  std::array<std::string_view, 4> word;
  std::size_t count = 0;
  bool tooMany = false;
};

// Yields at least one word: an empty line gives count 1 with an empty word. Two spaces in a row,
// or one at the end, also give an empty word, which matches no name and no number.
Words Split(std::string_view line) {
  Words words;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t space = line.find(' ', start);
    const std::size_t end = space == std::string_view::npos ? line.size() : space;
    // A fifth word sets the flag: with "place 1 30 5000 7" the count stays 4, which alone would
    // look like a whole step of a timer game.
    if (words.count == words.word.size()) {
      words.tooMany = true;
      break;
    }
    words.word[words.count++] = line.substr(start, end - start);
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return words;
}

// A plain decimal number in [low, high]: digits only, no sign, no leading zero.
std::optional<std::int64_t> Number(std::string_view text, std::int64_t low, std::int64_t high) {
  // Ten digits hold the largest bound used, 4294967295, and cannot overflow 64 bits, so the range
  // test below sees the true value. "0" passes, "07" does not.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::int64_t value = 0;
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For a signed type from_chars takes a leading minus, so "-0" would otherwise pass as 0. The
  // test on `at` refuses trailing characters, as in "12x".
  if (error != std::errc{} || at != text.data() + text.size() || text[0] == '-') return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  ReplayReading Read();

 private:
  // The next line without its ending; false at the end of the text.
  bool NextLine(std::string_view& line);
  // The next line, which must be `key` and one value; empty (with the error set) otherwise.
  std::optional<std::string_view> Field(const char* key);
  std::optional<std::int64_t> NumberField(const char* key, std::int64_t low, std::int64_t high);
  bool Header(Replay& replay);
  // The optional "opening" line; the next line is left unread when it is not one.
  bool OpeningLine(Replay& replay);
  bool Step(const Words& words, ReplayKind kind, std::int32_t lastTime, ReplayStep& step);
  void Fail(const std::string& reason) {
    if (error_.empty()) error_ = "line " + std::to_string(std::max<std::size_t>(line_, 1)) + ": " + reason;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 0;
  std::string error_;
};

// False means either the end of the text or an overlong line, and only error_ tells them apart. A
// final line break gives no extra empty line.
bool Reader::NextLine(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  const std::size_t end = text_.find('\n', at_);
  line = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
  at_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxReplayLine) {
    Fail("the line is too long");
    return false;
  }
  return true;
}

std::optional<std::string_view> Reader::Field(const char* key) {
  std::string_view line;
  if (!NextLine(line)) {
    Fail(std::string("the file ends before \"") + key + "\"");
    return std::nullopt;
  }
  const Words words = Split(line);
  if (words.count != 2 || words.word[0] != key) {
    Fail(std::string("expected \"") + key + " …\"");
    return std::nullopt;
  }
  // The view points into text_, not into the local line, so it stays good after this call.
  return words.word[1];
}

std::optional<std::int64_t> Reader::NumberField(const char* key, std::int64_t low, std::int64_t high) {
  const auto text = Field(key);
  if (!text) return std::nullopt;
  const auto value = Number(*text, low, high);
  if (!value)
    Fail(std::string("\"") + key + "\" is not a number from " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

// Reads one line ahead and, if it is not an "opening" line, sets back both the position and the
// line number, so that Field("played") gets the same line and errors count it right. The replay
// then keeps its default, Opening::Fresh.
bool Reader::OpeningLine(Replay& replay) {
  const std::size_t at = at_;
  const std::size_t line = line_;
  std::string_view text;
  if (!NextLine(text)) return error_.empty();
  const Words words = Split(text);
  if (words.count == 0 || words.word[0] != "opening") {
    at_ = at;
    line_ = line;
    return true;
  }
  if (words.count != 2 || words.word[1] != kTrayRecorded) {
    Fail(std::string("the opening is not \"") + kTrayRecorded + "\"");
    return false;
  }
  replay.opening = Opening::TrayRecorded;
  return true;
}

bool Reader::Header(Replay& replay) {
  std::string_view line;
  // The prefix is 15 characters and a shorter line fails the comparison, so substr(15) below
  // cannot start past the end.
  if (!NextLine(line) || line.substr(0, 15) != "tessaro replay ") {
    Fail("this is not a Tessaro replay");
    return false;
  }
  const auto format = Number(line.substr(15), 1, std::numeric_limits<std::int32_t>::max());
  if (!format) {
    Fail("this is not a Tessaro replay");
    return false;
  }
  if (*format != kReplayFileVersion) {
    Fail("the replay file is version " + std::to_string(*format) + "; this game reads version " +
         std::to_string(kReplayFileVersion));
    return false;
  }
  const auto rules = NumberField("rules", 1, std::numeric_limits<std::int32_t>::max());
  if (!rules) return false;
  if (*rules != kRulesVersion) {
    Fail("the replay was played by rules version " + std::to_string(*rules) + "; this game plays version " +
         std::to_string(kRulesVersion));
    return false;
  }
  replay.rulesVersion = static_cast<std::int32_t>(*rules);
  const auto mode = Field("mode");
  if (!mode) return false;
  std::size_t kind = 0;
  while (kind < kKindNames.size() && *mode != kKindNames[kind]) ++kind;
  if (kind == kKindNames.size()) {
    Fail("unknown mode");
    return false;
  }
  replay.kind = static_cast<ReplayKind>(kind);
  const auto seed = NumberField("seed", 0, std::numeric_limits<std::uint32_t>::max());
  if (!seed) return false;
  replay.seed = static_cast<std::uint32_t>(*seed);
  const auto draws = NumberField("draws", 0, static_cast<std::int64_t>(kMaxReplayDraws));
  if (!draws) return false;
  replay.draws = static_cast<std::uint64_t>(*draws);
  if (!OpeningLine(replay)) return false;
  const auto played = Field("played");
  if (!played) return false;
  const auto date = ParseDate(*played);
  if (!date) {
    Fail("\"played\" is not a date (YYYY-MM-DD)");
    return false;
  }
  replay.played = *date;
  if (replay.kind == ReplayKind::Daily && replay.seed != DailySeed(replay.played)) {
    Fail("the daily game's seed does not belong to its date");
    return false;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const auto score = NumberField("score", 0, kMax);
  // Each number is read only if the one before it was, so the first bad line is the one reported,
  // and a value in `moves` means that all three can be dereferenced.
  const auto lines = score ? NumberField("lines", 0, kMax) : std::nullopt;
  const auto moves = lines ? NumberField("moves", 0, kMax) : std::nullopt;
  if (!moves) return false;
  replay.result = {static_cast<std::int32_t>(*score), static_cast<std::int32_t>(*lines),
                   static_cast<std::int32_t>(*moves)};
  return true;
}

bool Reader::Step(const Words& words, ReplayKind kind, std::int32_t lastTime, ReplayStep& step) {
  std::size_t name = 0;
  while (name < kStepNames.size() && words.word[0] != kStepNames[name]) ++name;
  if (name == kStepNames.size()) {
    Fail("unknown step");
    return false;
  }
  step.kind = static_cast<ReplayStep::Kind>(name);
  const std::size_t numbers = step.kind == ReplayStep::Kind::Place ? 2 : step.kind == ReplayStep::Kind::Trash ? 1 : 0;
  const bool timed = kind == ReplayKind::Timer;
  // A placement in a timer game needs 1 + 2 + 1 = 4 words, the most Split keeps; an undo in
  // another mode needs 1. Once this test passes, the indexes into `word` below stay within the
  // count.
  if (words.tooMany || words.count != 1 + numbers + (timed ? 1 : 0)) {
    Fail(timed ? "a step of a timer game needs its time" : "wrong number of values");
    return false;
  }
  if (numbers >= 1) {
    const auto slot = Number(words.word[1], 0, 2);
    if (!slot) {
      Fail("the tray slot is not 0, 1 or 2");
      return false;
    }
    step.slot = static_cast<int>(*slot);
  }
  if (numbers == 2) {
    const auto cell = Number(words.word[2], 0, geometry::kCellCount - 1);
    if (!cell) {
      Fail("the cell is not one of the board's");
      return false;
    }
    step.cell = static_cast<int>(*cell);
  }
  if (timed) {
    const auto time = Number(words.word[1 + numbers], 0, kMaxTimeMs);
    // An equal time passes, so two steps may share a millisecond.
    if (!time || *time < lastTime) {
      Fail("the time is not a number of milliseconds after the step before");
      return false;
    }
    step.timeMs = static_cast<std::int32_t>(*time);
  }
  return true;
}

ReplayReading Reader::Read() {
  if (text_.size() > kMaxReplayBytes) return {std::nullopt, "the file is too large for a replay"};
  Replay replay;
  if (!Header(replay)) return {std::nullopt, error_};
  std::string_view line;
  std::int32_t lastTime = 0;
  while (NextLine(line)) {
    // Tested before the limit on steps, so a replay of exactly kMaxReplaySteps steps is still
    // taken. The match is exact: "end" with a space after it goes on to Step and is refused as
    // unknown.
    if (line == "end") {
      std::string_view rest;
      while (NextLine(rest)) {
        if (!rest.empty()) {
          Fail("text after \"end\"");
          return {std::nullopt, error_};
        }
      }
      // Blank lines after "end" are let through, but the loop also stops at an overlong line,
      // which without this test would pass for the end of the text.
      if (!error_.empty()) return {std::nullopt, error_};
      return {std::move(replay), ""};
    }
    if (replay.steps.size() == kMaxReplaySteps) {
      Fail("too many steps for a replay");
      return {std::nullopt, error_};
    }
    ReplayStep step;
    if (!Step(Split(line), replay.kind, lastTime, step)) return {std::nullopt, error_};
    if (step.timeMs >= 0) lastTime = step.timeMs;
    replay.steps.push_back(step);
  }
  Fail("the file ends before \"end\"");
  return {std::nullopt, error_};
}

}  // namespace

const char* ReplayKindName(ReplayKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// The lines stand in the order in which Header asks for them, and each value is a single word, as
// Field requires.
std::string WriteReplay(const Replay& replay) {
  std::string text = "tessaro replay " + std::to_string(kReplayFileVersion) + "\n";
  text += "rules " + std::to_string(replay.rulesVersion) + "\n";
  text += std::string("mode ") + ReplayKindName(replay.kind) + "\n";
  text += "seed " + std::to_string(replay.seed) + "\n";
  text += "draws " + std::to_string(replay.draws) + "\n";
  if (replay.opening == Opening::TrayRecorded) text += std::string("opening ") + kTrayRecorded + "\n";
  text += "played " + FormatDate(replay.played) + "\n";
  text += "score " + std::to_string(replay.result.score) + "\n";
  text += "lines " + std::to_string(replay.result.lines) + "\n";
  text += "moves " + std::to_string(replay.result.moves) + "\n";
  for (const ReplayStep& step : replay.steps) {
    text += kStepNames[static_cast<std::size_t>(step.kind)];
    if (step.kind == ReplayStep::Kind::Place || step.kind == ReplayStep::Kind::Trash)
      text += ' ' + std::to_string(step.slot);
    if (step.kind == ReplayStep::Kind::Place) text += ' ' + std::to_string(step.cell);
    // An unset time of −1 is written as 0, since the reader takes no sign.
    if (replay.kind == ReplayKind::Timer) text += ' ' + std::to_string(std::max(0, step.timeMs));
    text += '\n';
  }
  text += "end\n";
  return text;
}

ReplayReading ReadReplay(std::string_view text) { return Reader(text).Read(); }

}  // namespace rules
