// The stored game's reader on its own, without the engine: any text either is refused or
// reads into a document within the size and depth limits, whose printed form stays in
// proportion to the text (a deep document once printed back at the square of its depth),
// and whose game reads and writes back into a document that judges the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <pugixml.hpp>

#include "rules/game_document.h"
#include "rules/stored_game.h"

namespace {
rules::LookTable Looks() {
  rules::LookTable looks;
  looks.emptyTints = {rules::Tint{0.2f, 0.22f, 0.3f}, rules::Tint{0.9f, 0.9f, 0.92f}};
  for (int i = 0; i < 7; ++i) looks.lookTints.push_back({0.1f * static_cast<float>(i), 0.5f, 0.25f});
  return looks;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace document = rules::document;
  static const rules::LookTable looks = Looks();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pugi::xml_document read;
  if (!document::Parse(read, text)) return 0;
  if (size > document::kMaxDocumentBytes) std::abort();
  // Each level indents by two spaces; a line holds at least one byte of the text.
  if (document::Text(read).size() > (2 * document::kMaxDocumentDepth + 8) * (size + 1)) std::abort();
  const document::ResumeVerdict verdict = document::JudgeStoredGame(read);
  if (verdict == document::ResumeVerdict::Damaged) return 0;
  const rules::StoredGame game = document::ReadGame(read, looks);
  pugi::xml_document written;
  document::WriteGame(written, game, looks, 0);
  pugi::xml_document again;
  if (!document::Parse(again, document::Text(written))) std::abort();
  if (document::JudgeStoredGame(again) == document::ResumeVerdict::Damaged) std::abort();
  return 0;
}
