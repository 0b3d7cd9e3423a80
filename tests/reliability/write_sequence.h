#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/player_prefs.h"

namespace reliability {

/// The endless, deterministic list of changes the store writer makes, one after another:
/// write number i goes to key `kKeys[i % kKeys.size()]` and carries i, so any state of the
/// store tells which writes it holds. Settings-sized ints and floats, game-document-sized
/// strings, a string of up to 64 KiB (over SQLite's page size, so writes span many pages)
/// and a key that is set and deleted in turn.
class WriteSequence {
 public:
  enum class Kind { Int, Float, Text, SetOrDelete };
  struct Key {
    const char* name;
    Kind kind;
  };
  static constexpr std::array<Key, 8> kKeys{{
      {"Sound", Kind::Int},
      {"bestscore_hex", Kind::Int},
      {"MusicVolume", Kind::Float},
      {"TessaroGameData", Kind::Text},
      {"lastMoveData", Kind::Text},
      {"LargeText", Kind::Text},
      {"Reminder", Kind::SetOrDelete},
      {"Language", Kind::Text},
  }};
  static constexpr std::int64_t kKeyCount = static_cast<std::int64_t>(kKeys.size());

  /// Makes write number i through PlayerPrefs.
  static void Apply(std::int64_t i);
  /// The text write i stores (for text keys and the set half of SetOrDelete).
  [[nodiscard]] static std::string Text(std::int64_t i);
  /// Whether write i of a SetOrDelete key deletes it.
  [[nodiscard]] static bool Deletes(std::int64_t i) { return (i / kKeyCount) % 2 == 1; }
  /// The write number a stored value carries; nullopt when it carries none or is not a value
  /// this sequence writes (a torn or foreign value).
  [[nodiscard]] static std::optional<std::int64_t> IndexOf(std::size_t key);
  /// Where to go on: one past the highest write the store holds (0 for an empty store).
  [[nodiscard]] static std::int64_t Next();
  /// Checks that the store holds exactly the first `Next()` writes, each key the last value
  /// written to it among them; empty when it does, else what is wrong.
  [[nodiscard]] static std::string Check();
};

}  // namespace reliability
