// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace gradung {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct NumberText {
    int32_t value;
    std::string text;
};

void PrintTo(const NumberText& c, std::ostream* os) {
    *os << c.value << " as \"" << c.text << '"';
}

class IntToStrTest : public testing::TestWithParam<NumberText> {};

TEST_P(IntToStrTest, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, IntToStrTest,
                         testing::Values(NumberText{0, "0"}, NumberText{-3, "-3"},
                                         NumberText{1000, "1000"}, NumberText{kMax, "2147483647"},
                                         NumberText{kMin, "-2147483648"}));

class StrToIntAcceptsTest : public testing::TestWithParam<NumberText> {};

TEST_P(StrToIntAcceptsTest, ReadsSignedDecimal) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAcceptsTest,
                         testing::Values(NumberText{25, "25"}, NumberText{7, "+7"},
                                         NumberText{-3, "-3"}, NumberText{7, "007"},
                                         NumberText{0, "-0"}, NumberText{kMax, "2147483647"},
                                         NumberText{kMin, "-2147483648"},
                                         NumberText{1, "00000000000000000000001"}));

class StrToIntRejectsTest : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejectsTest, ThrowsConvertErrorQuotingTheText) {
    const std::string& text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted \"" << text << "\"";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "\"" + text + "\" is an invalid integer");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRejectsTest,
                         testing::Values("", "abc", "12 ", " 12", "1 2", "+", "-", "+-5", "-+5",
                                         "--5", "12a", "1e3", "0x10", "1.0", "2147483648",
                                         "-2147483649", "99999999999999999999",
                                         "\xEF\xBC\x91")); // full-width digit one

TEST(ErrorTypes, ConvertAndInOutErrorsAreProgramExceptions) {
    EXPECT_THROW(StrToInt("x"), Exception);
    EXPECT_THROW(throw EInOutError("File not found"), Exception);
}

struct Rounding {
    double value;
    int32_t rounded;
};

void PrintTo(const Rounding& c, std::ostream* os) {
    *os << c.value << " to " << c.rounded;
}

class RoundHalfEvenTest : public testing::TestWithParam<Rounding> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestTiesToEven) {
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         testing::Values(Rounding{12.5, 12}, Rounding{37.5, 38}, Rounding{0.5, 0},
                                         Rounding{1.5, 2}, Rounding{2.5, 2},
                                         Rounding{100.0 * 2 / 3, 67}, Rounding{100.0 / 3, 33},
                                         Rounding{0.49999999999999994, 0}, Rounding{100, 100},
                                         Rounding{0, 0}, Rounding{-0.5, 0}, Rounding{-1.5, -2},
                                         Rounding{-2.6, -3}, Rounding{std::nan(""), 0},
                                         Rounding{1e300, kMax}, Rounding{-1e300, kMin},
                                         Rounding{std::numeric_limits<double>::infinity(), kMax}));

} // namespace
} // namespace gradung
