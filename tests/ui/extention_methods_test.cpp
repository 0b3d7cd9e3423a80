/*
 * Runs TryParseInt over a table of texts and checks that it returns the number, or the given
 * default where the text is absent, malformed or out of range.
 */
#include "ui/extention_methods.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace game {
namespace {

TEST(ExtentionMethodsTest, TryParseIntReadsDecimalIntegersOrGivesTheDefault) {
  struct Case {
    std::optional<std::string_view> text;
    std::int32_t defaultValue;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"12", -1, 12},
      {"x", -1, -1},
      {"", 5, 5},
      {std::nullopt, 7, 7},
      {"  -3 ", -1, -3},
      {"+8", -1, 8},
      {"\t42\n", 0, 42},
      {"2147483647", 0, 2147483647},
      {"2147483648", -1, -1},
      {"-2147483648", 0, INT32_MIN},
      {"3a", -1, -1},
      {"1 2", -1, -1},
      {"+-1", 9, 9},
      {"-", 9, 9},
      {"0x10", -1, -1},
      {"4.0", -1, -1},
  };
  for (const Case& c : cases) {
    // Dereferencing an empty optional is undefined, so the absent case gets a label of its own.
    SCOPED_TRACE(c.text ? std::string(*c.text) : std::string("(absent)"));
    EXPECT_EQ(ExtentionMethods::TryParseInt(c.text, c.defaultValue), c.expected);
  }
}

}  // namespace
}  // namespace game
