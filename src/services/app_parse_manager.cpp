/*
 * Turns the text of the cross-promotion list into records in one pass inside the constructor: text
 * into lines, lines into fields, fields into entries of `appList` in the order of the text.
 */
#include "services/app_parse_manager.h"

#include "engine/core/log.h"

namespace game {
namespace {

// Each character of `separators` splits by itself and empty pieces are kept, so "a\t\tb" gives
// "a", "" and "b". Empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find_first_of(separators, begin);
    pieces.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return pieces;
    begin = end + 1;
  }
}

}  // namespace

AppParseManager::AppParseManager(const std::optional<std::string>& textAsset) {
  if (!textAsset) return;
  // "\r\n" leaves an empty piece between the two characters; empty pieces are skipped.
  const std::vector<std::string> lines = Split(*textAsset, "\r\n");
  // Starting at 1 passes over the heading.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> fields = Split(lines[i], "\t");
    if (fields.size() < 5) {
      engine::LogWarning("services", "cross-promotion list: line \"{}\" has {} fields of 5, skipped", lines[i],
                         fields.size());
      continue;
    }
    AppInfo info{fields[0], fields[1], fields[2], fields[3] + std::string(kCampaign), fields[4]};
    if (info.IsValid()) appList.push_back(std::move(info));
  }
}

}  // namespace game
