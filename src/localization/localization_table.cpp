/*
 * Turns a language's XML table file into text, sprite and clip entries. Read checks the path and
 * loads a bounded number of bytes, then hands them to Parse, which checks size, syntax and root
 * element before it collects entries. A failure in those checks gives no table, while a bad entry
 * costs only itself. FindString scans the texts of a finished table.
 */
#include "localization/localization_table.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace omu {
namespace {

constexpr std::string_view kLog = "localization";

int LineOf(std::string_view text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

bool HasKey(const LocalizationTable::Entries& entries, std::string_view key) {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

// Adds one entry unless its key is empty or taken; the first value of a key wins, as a
// lookup would find it first anyway.
void AddEntry(LocalizationTable::Entries& entries, const pugi::xml_node& node, std::string value,
              std::string_view source) {
  const std::string key = node.attribute("key").as_string();
  if (key.empty()) {
    engine::LogWarning(kLog, "{}: a <{}> without a key is skipped", source, node.name());
    return;
  }
  if (HasKey(entries, key)) {
    engine::LogWarning(kLog, "{}: the key \"{}\" occurs again; its first value is kept", source, key);
    return;
  }
  entries.emplace_back(key, std::move(value));
}

}  // namespace

std::optional<LocalizationTable> LocalizationTable::Read(const std::string& path) {
  // Only a regular file: a folder, a pipe or a device would throw, hang or never end.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) {
    engine::LogError(kLog, "{}: cannot be read ({})", path,
                     error ? error.message() : std::string("not a regular file"));
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::LogError(kLog, "{}: cannot be read", path);
    return std::nullopt;
  }
  // One byte over the limit is enough for Parse to see that a file is too large: a 300,000-byte
  // file fills 262,145 bytes here and is refused there.
  std::string text(kMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer leaves the stream in a failed state, so the byte count tells
  // how much arrived.
  text.resize(static_cast<std::size_t>(file.gcount()));
  return Parse(text, path);
}

std::optional<LocalizationTable> LocalizationTable::Parse(std::string_view text, std::string_view source) {
  if (text.size() > kMaxBytes) {
    engine::LogError(kLog, "{}: not a table (larger than {} bytes)", source, kMaxBytes);
    return std::nullopt;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    engine::LogError(kLog, "{}: not a table ({} at line {})", source, result.description(),
                     LineOf(text, result.offset));
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "localization") {
    engine::LogError(kLog, "{}: the root element is <{}>, not <localization>", source, root.name());
    return std::nullopt;
  }

  LocalizationTable table;
  table.language = root.attribute("language").as_string();
  for (const pugi::xml_node node : root.children()) {
    // Text lying between the elements is a child node too; it is passed over without a log line.
    if (node.type() != pugi::node_element) continue;
    const std::string_view kind = node.name();
    if (kind == "string") {
      AddEntry(table.strings, node, node.text().get(), source);
    } else if (kind == "sprite" || kind == "audio") {
      const std::string name = node.attribute("name").as_string();
      // Skipped before AddEntry, so a nameless element does not take the key from a later one that
      // has a name.
      if (name.empty()) {
        engine::LogWarning(kLog, "{}: the <{}> \"{}\" names nothing and is skipped", source, kind,
                           node.attribute("key").as_string());
        continue;
      }
      AddEntry(kind == "sprite" ? table.sprites : table.audios, node, name, source);
    } else {
      engine::LogWarning(kLog, "{}: unknown element <{}> is skipped", source, kind);
    }
  }
  return table;
}

const std::string* LocalizationTable::FindString(std::string_view key) const {
  for (const auto& [entryKey, value] : strings) {
    // The pointer leads into this table and holds only while `strings` is unchanged; an empty text
    // still gives a non-null pointer.
    if (entryKey == key) return &value;
  }
  return nullptr;
}

}  // namespace omu
