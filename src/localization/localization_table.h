#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace omu {

/// The entries of one language's table file as written, before any lookup of sprites or
/// clips: texts by key, and sprite and clip names by key. Keys keep the file's order; a key
/// that occurs twice is kept once, with its first value.
///
/// A table is `<Language>/strings.xml` under the localization folder, UTF-8 XML:
///
///   <localization language="English">
///     <string key="TxtBestNum">Best: {0}</string>
///     <sprite key="LocalizedSprite" name="Localization/English/Banner"/>
///     <audio key="Hello" name="Localization/English/Hello"/>
///   </localization>
///
/// A text is the element's content, line breaks included; `<string key="K"/>` is an empty
/// text, which is not the same as a missing key. `sprite` and `audio` name an entry of the
/// sprite or clip library. The `language` attribute is optional; the folder decides.
struct LocalizationTable {
  using Entries = std::vector<std::pair<std::string, std::string>>;

  /// The language name the file states about itself; empty when it states none.
  std::string language;
  Entries strings;
  Entries sprites;
  Entries audios;

  /// The largest table read, far above any real one (ours are under 10 KB): a larger file is
  /// damaged, and its texts would take minutes to lay out.
  static constexpr std::size_t kMaxBytes = 256 * 1024;

  /// Reads a table file. None, with a logged error, when it is not a regular file, cannot be
  /// read, is larger than `kMaxBytes` or does not parse; entries that make no sense are
  /// logged and skipped, the rest is kept.
  [[nodiscard]] static std::optional<LocalizationTable> Read(const std::string& path);
  /// The same on the file's text (none when larger than `kMaxBytes`); `source` names it in
  /// the log lines.
  [[nodiscard]] static std::optional<LocalizationTable> Parse(std::string_view text, std::string_view source);

  /// The first text of that key; null when the table has none.
  [[nodiscard]] const std::string* FindString(std::string_view key) const;
};

}  // namespace omu
