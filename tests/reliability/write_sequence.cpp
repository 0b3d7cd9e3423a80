/*
 * Makes numbered changes in PlayerPrefs and works out from the stored values alone how far the
 * sequence got. Text and Deletes depend on nothing but the write number, so IndexOf can rebuild
 * what a write stored and compare it with what is held. Next takes the highest number recovered
 * this way, and Check holds each key against the last write due to it before that point.
 */
#include "write_sequence.h"

#include <algorithm>
#include <charconv>

namespace reliability {
namespace {

std::int64_t LastWriteOfKey(std::int64_t next, std::size_t key) {
  // The largest i < next with i % K == key, or -1.
  const std::int64_t last = next - 1;
  if (last < static_cast<std::int64_t>(key)) return -1;
  // With next = 20 and key 5, last is 19, (19 - 5) % 8 is 6 and the result is 13. The return above
  // keeps the remainder from going negative.
  return last - ((last - static_cast<std::int64_t>(key)) % WriteSequence::kKeyCount);
}

}  // namespace

std::string WriteSequence::Text(std::int64_t i) {
  // Sizes from a few bytes to 64 KiB for the large key, a game document's few KiB otherwise.
  const std::size_t key = static_cast<std::size_t>(i % kKeyCount);
  // The length is drawn before the letters from a state seeded by i, so a given i gives the same
  // text in each run. Changing the constants or the order of the draws would make IndexOf reject
  // text already stored.
  std::uint64_t state = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull + key;
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  const std::size_t length = std::string_view(kKeys[key].name) == "LargeText"  ? next() % 65536
                             : std::string_view(kKeys[key].name) == "Language" ? 4 + next() % 12
                                                                               : 2000 + next() % 6000;
  // The number goes in whole even when the drawn length is shorter, so IndexOf can still read it.
  std::string text = "w" + std::to_string(i) + ";";
  while (text.size() < length) text.push_back(static_cast<char>('a' + next() % 26));
  return text;
}

void WriteSequence::Apply(std::int64_t i) {
  const Key& key = kKeys[static_cast<std::size_t>(i % kKeyCount)];
  switch (key.kind) {
    case Kind::Int: engine::PlayerPrefs::SetInt(key.name, static_cast<int>(i)); break;
    // Numbers sent to this key leave remainder 2 on division by 8, so a float holds them exactly
    // up to 2^25.
    case Kind::Float: engine::PlayerPrefs::SetFloat(key.name, static_cast<float>(i)); break;
    case Kind::Text: engine::PlayerPrefs::SetString(key.name, Text(i)); break;
    case Kind::SetOrDelete:
      // Write 6 sets the key, write 14 deletes it and write 22 sets it again.
      if (Deletes(i)) {
        engine::PlayerPrefs::DeleteKey(key.name);
      } else {
        engine::PlayerPrefs::SetString(key.name, Text(i));
      }
      break;
  }
}

std::optional<std::int64_t> WriteSequence::IndexOf(std::size_t key) {
  const Key& k = kKeys[key];
  if (!engine::PlayerPrefs::HasKey(k.name)) return std::nullopt;
  std::int64_t i = -1;
  switch (k.kind) {
    case Kind::Int: i = engine::PlayerPrefs::GetInt(k.name, -1); break;
    case Kind::Float: i = static_cast<std::int64_t>(engine::PlayerPrefs::GetFloat(k.name, -1.f)); break;
    case Kind::Text:
    case Kind::SetOrDelete: {
      const std::string text = engine::PlayerPrefs::GetString(k.name, "");
      const auto end = text.find(';');
      if (text.size() < 2 || text[0] != 'w' || end == std::string::npos) return std::nullopt;
      const auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + end, i);
      // The sign is tested before Text(i) runs, because a negative i would index outside kKeys.
      // Comparing the whole text catches a value cut short after an intact number.
      if (ec != std::errc() || ptr != text.data() + end || i < 0 || Text(i) != text) return std::nullopt;
      break;
    }
  }
  // A number that belongs to another key is refused: 9 under key 0 fails, since 9 % 8 is 1.
  if (i < 0 || i % kKeyCount != static_cast<std::int64_t>(key)) return std::nullopt;
  return i;
}

std::int64_t WriteSequence::Next() {
  std::int64_t highest = -1;
  for (std::size_t key = 0; key < kKeys.size(); ++key) {
    if (const auto i = IndexOf(key)) highest = std::max(highest, *i);
  }
  return highest + 1;
}

namespace {
// What is wrong with the store for it to hold exactly the first `next` writes.
std::string Mismatches(std::int64_t next) {
  using Kind = WriteSequence::Kind;
  const auto& kKeys = WriteSequence::kKeys;
  std::string problems;
  for (std::size_t key = 0; key < kKeys.size(); ++key) {
    const WriteSequence::Key& k = kKeys[key];
    const std::int64_t expected = LastWriteOfKey(next, key);
    const bool present = expected >= 0 && !(k.kind == Kind::SetOrDelete && WriteSequence::Deletes(expected));
    if (!present) {
      if (engine::PlayerPrefs::HasKey(k.name)) problems += std::string(k.name) + " should be absent; ";
      continue;
    }
    const auto held = WriteSequence::IndexOf(key);
    if (!held) {
      problems +=
          std::string(k.name) + (engine::PlayerPrefs::HasKey(k.name) ? " holds a torn value; " : " is missing; ");
    } else if (*held != expected) {
      problems +=
          std::string(k.name) + " holds write " + std::to_string(*held) + ", wanted " + std::to_string(expected) + "; ";
    }
  }
  return problems;
}
}  // namespace

std::string WriteSequence::Check() {
  // A deletion carries no number: when the write after the highest one seen deletes, the
  // store may hold it as well.
  const std::int64_t next = Next();
  std::string problems = Mismatches(next);
  const Key& following = kKeys[static_cast<std::size_t>(next % kKeyCount)];
  // After writes 0 to 14, key 6 is gone and Next gives 14. Mismatches(14) misses write 6, while
  // Mismatches(15) expects the deletion and finds nothing wrong.
  if (problems.empty() || following.kind != Kind::SetOrDelete || !Deletes(next)) return problems;
  return Mismatches(next + 1).empty() ? std::string() : problems;
}

}  // namespace reliability
