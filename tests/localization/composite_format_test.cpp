/*
 * Checks the formatter that puts a list of texts into numbered placeholders such as {0}. One
 * parameterised test runs two tables: formats that must give a text, and malformed ones that must
 * give none. FormatArguments, tested last, turns mixed values into the list of texts the formatter
 * takes.
 */
#include "localization/composite_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace omu {
namespace {

struct FormatCase {
  const char* format;
  std::vector<std::string> args;
  // No value means the whole format is refused, which differs from a success with an empty result,
  // as the empty format gives.
  std::optional<std::string> expected;
};

class FormatCompositeTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCompositeTest, Fills) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatComposite(c.format, c.args), c.expected);
}

// A width pads on the left and a negative one on the right: 7 in {0,4} gets three spaces, while
// 12345 in {0,2} is kept whole. Width counts characters, not bytes, so the two-byte letter in
// {0,3} gets two spaces. The N0 specifier is accepted but changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatCompositeTest,
    ::testing::Values(FormatCase{"Best: {0}", {"1520"}, "Best: 1520"},
                      FormatCase{"{1} then {0} then {1}", {"a", "b"}, "b then a then b"},
                      FormatCase{"no placeholder", {"unused"}, "no placeholder"}, FormatCase{"", {}, ""},
                      FormatCase{"{{0}} is literal", {"x"}, "{0} is literal"}, FormatCase{"{{{0}}}", {"x"}, "{x}"},
                      FormatCase{"[{0,4}]", {"7"}, "[   7]"}, FormatCase{"[{0,-4}]", {"7"}, "[7   ]"},
                      FormatCase{"[{0,2}]", {"12345"}, "[12345]"}, FormatCase{"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},
                      FormatCase{"{0:N0} pts", {"1520"}, "1520 pts"}, FormatCase{"{0 } ok", {"x"}, "x ok"},
                      FormatCase{"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"}));

// A space may follow the number but not precede it, and an index too large for an integer must
// fail rather than wrap round to a valid one.
INSTANTIATE_TEST_SUITE_P(
    Malformed, FormatCompositeTest,
    ::testing::Values(FormatCase{"Best: {1}", {"1520"}, std::nullopt}, FormatCase{"Best: {0}", {}, std::nullopt},
                      FormatCase{"open { brace", {"x"}, std::nullopt}, FormatCase{"close } brace", {"x"}, std::nullopt},
                      FormatCase{"{}", {"x"}, std::nullopt}, FormatCase{"{ 0}", {"x"}, std::nullopt},
                      FormatCase{"{-1}", {"x"}, std::nullopt}, FormatCase{"{0,}", {"x"}, std::nullopt},
                      FormatCase{"{0", {"x"}, std::nullopt}, FormatCase{"{0:{x}", {"x"}, std::nullopt},
                      FormatCase{"{99999999999999999999}", {"x"}, std::nullopt}));

TEST(FormatArgumentsTest, NumbersAndTextsBecomeTheirLabelText) {
  EXPECT_EQ(FormatArguments(1520, std::string("abc"), "lit", -3),
            (std::vector<std::string>{"1520", "abc", "lit", "-3"}));
}

}  // namespace
}  // namespace omu
