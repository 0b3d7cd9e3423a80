/*
 * Draws each language's flag once for the suite and checks size, opacity, distinctness and the
 * colours at chosen spots. At samples one flag by fractions of its size, and Difference compares
 * two flags pixel by pixel. The last test leaves the shared flags aside and goes through the
 * sprite library, from registration to a language table's lookup.
 */
#include "app/assets/flag_sprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "localization/language.h"
#include "localization/localized_language.h"

namespace app {
namespace {

using omu::Language;

struct Rgb {
  int r, g, b;
};

// Coordinates are fractions from 0 to 1, scaled by the size less one so that 1 lands on the last
// pixel and not past it. The result is truncated: in a flag 90 wide, 0.5 becomes 44.5 and reads
// column 44.
Rgb At(const engine::Sprite& flag, float x, float y) {
  const int px = static_cast<int>(x * static_cast<float>(flag.width - 1));
  const int py = static_cast<int>(y * static_cast<float>(flag.height - 1));
  const std::uint32_t p = flag.pixels()[static_cast<std::size_t>(py * flag.width + px)];
  return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
}

// Mean difference per channel between two flags of the same size.
double Difference(const engine::Sprite& a, const engine::Sprite& b) {
  double sum = 0;
  // b is read with a's index, so it must have at least as many pixels.
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    // Shifts of 0, 8 and 16 cover the colour channels; alpha is left out.
    for (int shift = 0; shift < 24; shift += 8) {
      sum += std::abs(static_cast<int>((a.pixels()[i] >> shift) & 0xFF) -
                      static_cast<int>((b.pixels()[i] >> shift) & 0xFF));
    }
  }
  // Divides by three channels per pixel, so flags that differ by 30 in red alone score 10.
  return sum / static_cast<double>(a.pixels().size() * 3);
}

class FlagSpritesTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The tests only read the flags, so sharing them does
  // not tie one test to another.
  static void SetUpTestSuite() {
    for (const Language language : omu::AllLanguages()) flags_[language] = FlagSprites::Draw(language);
  }
  static void TearDownTestSuite() { flags_.clear(); }
  static inline std::map<Language, engine::SpritePtr> flags_;
};

TEST_F(FlagSpritesTest, EveryLanguageHasAnOpaqueThreeByTwoFlagUnderItsLowerCaseName) {
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    const engine::Sprite& flag = *flags_[language];
    EXPECT_EQ(flag.height, FlagSprites::kHeight);
    // Multiplying before dividing keeps the integer ratio: a height of 60 gives 90, while 3 / 2 on
    // its own would be 1.
    EXPECT_EQ(flag.width, FlagSprites::kHeight * 3 / 2);
    // An assertion ends the test at the first hole, where an expectation would report every bad
    // pixel.
    for (const std::uint32_t pixel : flag.pixels()) ASSERT_EQ(pixel >> 24, 0xFFu) << "a hole in the flag";
  }
  EXPECT_EQ(FlagSprites::Name(Language::English), "flags/english_flag");
  EXPECT_EQ(FlagSprites::Name(Language::ChineseTW), "flags/chinesetw_flag");
}

TEST_F(FlagSpritesTest, NoTwoLanguagesShareAFlagButHindiAndTamil) {
  const auto& all = omu::AllLanguages();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Starting at i + 1 visits each pair once and never compares a flag with itself.
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      // This matches only while Hindi comes before Tamil in AllLanguages; in the other order the
      // pair would be held to the difference required of distinct flags.
      const bool india = (all[i] == Language::Hindi && all[j] == Language::Tamil);
      const double difference = Difference(*flags_[all[i]], *flags_[all[j]]);
      SCOPED_TRACE(omu::LanguageName(all[i]) + " and " + omu::LanguageName(all[j]));
      if (india) {
        EXPECT_EQ(difference, 0.0);
      } else {
        // Requires a mean of more than 8 levels per channel, so a few stray pixels do not count as
        // a different flag.
        EXPECT_GT(difference, 8.0);
      }
    }
  }
}

TEST_F(FlagSpritesTest, TheColoursStandWhereTheFlagsHaveThem) {
  // A position to sample, with y growing downwards: the German flag is black at 0.1 and gold at
  // 0.9.
  struct Spot {
    Language language;
    float x, y;
    Rgb expected;
  };
  const Rgb white{255, 255, 255};
  const std::vector<Spot> spots = {
      {Language::Japanese, 0.5f, 0.5f, {188, 0, 45}},  {Language::Japanese, 0.05f, 0.1f, white},
      {Language::French, 0.1f, 0.5f, {0, 85, 164}},    {Language::French, 0.9f, 0.5f, {239, 65, 53}},
      {Language::German, 0.5f, 0.1f, {0, 0, 0}},       {Language::German, 0.5f, 0.9f, {255, 206, 0}},
      {Language::Russian, 0.5f, 0.1f, white},          {Language::Dutch, 0.5f, 0.1f, {174, 28, 40}},
      {Language::Polish, 0.5f, 0.9f, {220, 20, 60}},   {Language::Indonesian, 0.5f, 0.1f, {255, 0, 0}},
      {Language::Chinese, 0.05f, 0.9f, {238, 28, 37}}, {Language::ChineseTW, 0.05f, 0.4f, {0, 0, 149}},
      {Language::ChineseTW, 0.9f, 0.9f, {254, 0, 0}},  {Language::Swedish, 0.4f, 0.5f, {254, 204, 2}},
      {Language::Finnish, 0.4f, 0.5f, {0, 47, 108}},   {Language::Danish, 0.8f, 0.2f, {200, 16, 46}},
      {Language::Czech, 0.05f, 0.5f, {17, 69, 126}},   {Language::Bengali, 0.45f, 0.5f, {244, 42, 65}},
      {Language::Welsh, 0.05f, 0.9f, {0, 177, 64}},    {Language::Hindi, 0.1f, 0.1f, {255, 153, 51}},
      {Language::Thai, 0.5f, 0.5f, {45, 42, 74}},      {Language::Catalan, 0.5f, 0.05f, {252, 221, 9}},
      {Language::Arabic, 0.05f, 0.1f, {0, 132, 61}},   {Language::Swahili, 0.05f, 0.1f, {30, 181, 58}},
      {Language::Swahili, 0.95f, 0.9f, {0, 163, 221}}, {Language::English, 0.5f, 0.5f, {200, 16, 46}},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(omu::LanguageName(spot.language) + " at " + std::to_string(spot.x) + ", " + std::to_string(spot.y));
    // The language must be in AllLanguages, which filled the map; for another one the lookup would
    // insert a null sprite and dereference it.
    const Rgb got = At(*flags_[spot.language], spot.x, spot.y);
    // Three levels of slack per channel absorb small rounding differences in the drawing.
    EXPECT_NEAR(got.r, spot.expected.r, 3);
    EXPECT_NEAR(got.g, spot.expected.g, 3);
    EXPECT_NEAR(got.b, spot.expected.b, 3);
  }
}

TEST(FlagRegistrationTest, ALanguagesTableFindsItsRegisteredFlag) {
  // The library is shared across the process, so it is emptied first to make sure that the flags
  // found below come from this registration.
  engine::SpriteLibrary::Clear();
  FlagSprites::Register();
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::LocalizedLanguage table;
    table.SetLanguage(language);
    // Asserted, because the next line dereferences the flag.
    ASSERT_NE(table.Flag(), nullptr);
    EXPECT_EQ(table.Flag()->name, FlagSprites::Name(language));
  }
  // Leaves no registered flags behind for tests that run later in the same process.
  engine::SpriteLibrary::Clear();
}

}  // namespace
}  // namespace app
