// Every character of every table is drawn by its language's face or by the fallback face:
// no translation shows boxes in place of letters.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "localization/language_fonts.h"
#include "localization/language_own_name.h"
#include "localization/localization_table.h"
#include "localization/omu_localization_loader.h"

namespace omu {
namespace {

// Spaces, joiners and marks of direction have no picture of their own.
bool Invisible(char32_t c) {
  return c == U' ' || c == U'\n' || c == U'\u00A0' || c == U'\u200B' || c == U'\u200C' || c == U'\u200D' ||
         c == U'\u200E' || c == U'\u200F';
}

// The characters of `text` that neither face can draw, as UTF-8.
std::string Missing(const std::string& text, TTF_Font* face, TTF_Font* fallback) {
  std::u32string missing;
  for (const char32_t c : engine::DecodeUtf8(text)) {
    if (Invisible(c) || TTF_GlyphIsProvided32(face, c) || TTF_GlyphIsProvided32(fallback, c)) continue;
    missing += c;
  }
  return engine::EncodeUtf8(missing);
}

TEST(TableGlyphsTest, EveryTextAndEveryOwnNameHasAllItsLettersInItsFaces) {
  if (!engine::FontLibrary::Has("Noto Sans")) GTEST_SKIP() << "Noto Sans is not installed";
  TTF_Font* fallback = engine::FontLibrary::Fallback(20, engine::TextDirection::LeftToRight);
  ASSERT_NE(fallback, nullptr);
  // The check itself sees a letter that Noto Sans lacks.
  ASSERT_EQ(Missing("\u0E01", fallback, fallback), "\u0E01");
  int checked = 0;
  for (const Language language : AllLanguages()) {
    SCOPED_TRACE(LanguageName(language));
    const engine::Font font = LanguageFonts::For(language);
    if (!engine::FontLibrary::Has(font.family)) {
      ADD_FAILURE() << font.family << " is not installed";
      continue;
    }
    TTF_Font* face = engine::FontLibrary::Get(font, 20, font.direction);
    ASSERT_NE(face, nullptr);
    const std::optional<LocalizationTable> table =
        LocalizationTable::Read(OmuLocalizationLoader::TablePath(OmuLocalizationLoader::DefaultFolder(), language));
    ASSERT_TRUE(table.has_value());
    for (const auto& [key, text] : table->strings) {
      EXPECT_EQ(Missing(text, face, fallback), "") << key << ": " << text;
      ++checked;
    }
    EXPECT_EQ(Missing(LanguageOwnName(language), face, fallback), "") << "own name";
  }
  EXPECT_GT(checked, 34 * 60);
}

}  // namespace
}  // namespace omu
