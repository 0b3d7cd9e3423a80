/*
 * Stores an unfinished game as a few "name N" lines followed by its replay text, and reads that
 * back. Reading consumes the text from the front, so the order of the lines is part of the format,
 * and what is left after them goes to the replay reader. The result is built from values that have
 * all passed their checks; the first failure sets the error and returns empty.
 */
#include "game/records/running_replay.h"

#include <charconv>
#include <limits>

namespace game {
namespace {

constexpr std::string_view kHeader = "running 1";

// The next line, without its "\n"; empty when the text has no whole line left.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  // A last line without its newline counts as missing, and the text is left as it was.
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// "name N" with N a decimal number within [0, max].
template <typename Number>
std::optional<Number> Field(std::string_view line, std::string_view name, Number max) {
  // The length test makes the index valid and leaves at least one character for the number, which
  // the later look at the first digit needs: "clock " is refused, "clock 5" goes on.
  if (!line.starts_with(name) || line.size() <= name.size() + 1 || line[name.size()] != ' ') return std::nullopt;
  const std::string_view digits = line.substr(name.size() + 1);
  Number value{};
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test refuses "12x". The minus test is needed for "-0", which a signed type parses as 0
  // and the range alone would let through.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' || value > max)
    return std::nullopt;
  return value;
}

}  // namespace

std::string WriteRunningReplay(const RunningReplay& running) {
  return std::string(kHeader) + "\nsource " + std::to_string(running.sourceDraws) + "\nclock " +
         std::to_string(running.clockMs) + "\nscored " + (running.scoredDaily ? "1" : "0") + "\n" +
         rules::WriteReplay(running.replay);
}

std::optional<RunningReplay> ReadRunningReplay(std::string_view text, std::string& error) {
  RunningReplay running;
  const std::optional<std::string_view> header = TakeLine(text);
  const std::optional<std::string_view> source = TakeLine(text);
  const std::optional<std::string_view> clock = TakeLine(text);
  const std::optional<std::string_view> scored = TakeLine(text);
  if (!header || *header != kHeader) {
    error = "it does not start with \"running 1\"";
    return std::nullopt;
  }
  const auto draws = source ? Field<std::uint64_t>(*source, "source", rules::kMaxReplayDraws) : std::nullopt;
  const auto ms = clock ? Field<std::int32_t>(*clock, "clock", std::numeric_limits<std::int32_t>::max()) : std::nullopt;
  const auto flag = scored ? Field<int>(*scored, "scored", 1) : std::nullopt;
  if (!draws || !ms || !flag) {
    error = "its source, clock or scored line is damaged";
    return std::nullopt;
  }
  rules::ReplayReading reading = rules::ReadReplay(text);
  if (!reading.replay) {
    error = "its replay is refused: " + reading.error;
    return std::nullopt;
  }
  // Equality passes, as when nothing was drawn since the replay's start: with 15 replay draws, a
  // source at 15 is accepted and one at 14 refused.
  if (*draws < reading.replay->draws) {
    error = "its source stands before the game's first draw";
    return std::nullopt;
  }
  running.replay = std::move(*reading.replay);
  running.sourceDraws = *draws;
  running.clockMs = *ms;
  running.scoredDaily = *flag == 1;
  return running;
}

}  // namespace game
