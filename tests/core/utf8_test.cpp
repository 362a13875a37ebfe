// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace gradung {
namespace {

using namespace std::string_literals;

// Bytes outside printable ASCII as \xNN, so that test names stay on one line.
std::string Escaped(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            out += c;
        }
    }
    return out + '"';
}

struct LengthCase {
    std::string text;
    int32_t length;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << Escaped(c.text) << " has " << c.length;
}

class UTF8LengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(UTF8LengthTest, CountsCodePointsAndStrayBytesAsOne) {
    EXPECT_EQ(UTF8Length(GetParam().text), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Texts, UTF8LengthTest,
                         testing::Values(LengthCase{"", 0}, LengthCase{"rund", 4},
                                         LengthCase{"blöd", 4}, LengthCase{"träge", 5},
                                         LengthCase{"\xE2\x82\xAC", 1},     // euro sign
                                         LengthCase{"\xF0\x9F\x98\x80", 1}, // four bytes
                                         LengthCase{"\xC3", 1},             // lead byte alone
                                         LengthCase{"\xC3(", 2},            // lead, no follower
                                         LengthCase{"\xC3\xC3\xA4", 2},     // stray lead, then ä
                                         LengthCase{"\x80\xBF", 2},         // followers alone
                                         LengthCase{"\xE2\x82", 2},         // cut short
                                         LengthCase{"\xF0\x9F\x98", 3},
                                         LengthCase{"\xF8\x88\x80\x80", 4},
                                         LengthCase{"a\0b"s, 3}));

struct CopyCase {
    std::string text;
    int32_t start;
    int32_t count;
    std::string copy;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << Escaped(c.text) << " from " << c.start << " for " << c.count;
}

class UTF8CopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(UTF8CopyTest, CopiesCharactersNotBytes) {
    const CopyCase& c = GetParam();
    EXPECT_EQ(UTF8Copy(c.text, c.start, c.count), c.copy);
}

INSTANTIATE_TEST_SUITE_P(Ranges, UTF8CopyTest,
                         testing::Values(CopyCase{"blöd", 1, 3, "blö"},
                                         CopyCase{"blöd", 3, 2, "öd"}, CopyCase{"blöd", 4, 1, "d"},
                                         CopyCase{"blöd", 2, 100, "löd"},
                                         CopyCase{"blöd", 5, 1, ""}, CopyCase{"blöd", 0, 2, ""},
                                         CopyCase{"blöd", -3, 10, ""}, CopyCase{"blöd", 2, 0, ""},
                                         CopyCase{"blöd", 2, -1, ""}, CopyCase{"", 1, 1, ""},
                                         CopyCase{"a\xC3"
                                                  "b",
                                                  2, 1, "\xC3"},
                                         CopyCase{"a\xC3"
                                                  "b",
                                                  3, 1, "b"},
                                         CopyCase{"\xF0\x9F\x98\x80x", 1, 1, "\xF0\x9F\x98\x80"}));

struct ValidCase {
    std::string text;
    bool valid;
};

void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << Escaped(c.text) << (c.valid ? " is UTF-8" : " is not UTF-8");
}

class UTF8ValidTest : public testing::TestWithParam<ValidCase> {};

TEST_P(UTF8ValidTest, AcceptsOnlyWellFormedUTF8) {
    EXPECT_EQ(UTF8Valid(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UTF8ValidTest,
    testing::Values(ValidCase{"", true}, ValidCase{"gut\0\x7F"s, true},
                    ValidCase{"tr\xC3\xA4ge", true},          // ä
                    ValidCase{"\xEF\xBB\xBFgut", true},       // byte-order mark
                    ValidCase{"\xF0\x9F\x98\x80", true},      // four bytes
                    ValidCase{"\xF4\x8F\xBF\xBF", true},      // U+10FFFF, the last one
                    ValidCase{"\xED\x9F\xBF", true},          // U+D7FF, just below the surrogates
                    ValidCase{"tr\xE4ge", false},             // Latin-1 ä
                    ValidCase{"\xFF\xFEg\0u\0"s, false},      // UTF-16 with its mark
                    ValidCase{"\xC3", false},                 // cut off at the end
                    ValidCase{"\xC3g", false},                // no continuation byte
                    ValidCase{"\xA4", false},                 // continuation byte alone
                    ValidCase{"\xC0\xA0", false},             // overlong blank
                    ValidCase{"\xE0\x9F\xBF", false},         // overlong three bytes
                    ValidCase{"\xF0\x8F\xBF\xBF", false},     // overlong four bytes
                    ValidCase{"\xED\xA0\x80", false},         // surrogate
                    ValidCase{"\xF4\x90\x80\x80", false},     // above U+10FFFF
                    ValidCase{"\xF8\x88\x80\x80\x80", false}, // five-byte form
                    ValidCase{"\xE2\x82", false}));           // three-byte form cut short

struct TrimCase {
    std::string text;
    std::string trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << Escaped(c.text);
}

class UTF8TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(UTF8TrimTest, RemovesTrimCharactersAtBothEndsOnly) {
    EXPECT_EQ(UTF8Trim(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UTF8TrimTest,
    testing::Values(TrimCase{"gut", "gut"}, TrimCase{"", ""}, TrimCase{"   \t ", ""},
                    TrimCase{" \t\r\ngut \x1F", "gut"}, TrimCase{"\0gut\0"s, "gut"},
                    TrimCase{" gut II ", "gut II"},             // inside stays
                    TrimCase{"\x7F\xC2\x85\xC2\xA0gut", "gut"}, // DEL, NEL, no-break space
                    TrimCase{"\xE2\x80\x87gut\xE2\x80\x8E\xE2\x80\x8F",
                             "gut"},                                // figure space, LRM, RLM
                    TrimCase{"gut\xE2\x80\xA6", "gut"},             // ellipsis
                    TrimCase{"\xEF\xBB\xBFgut", "gut"},             // byte-order mark
                    TrimCase{"\xE2\x80\xAFgut", "\xE2\x80\xAFgut"}, // narrow no-break space stays
                    TrimCase{"\xC2\xA1gut", "\xC2\xA1gut"},         // U+00A1 is just past the set
                    TrimCase{"\xC0\xA0gut", "\xC0\xA0gut"},         // overlong blank is no blank
                    TrimCase{"gut\xC2", "gut\xC2"},                 // stray lead byte stays
                    TrimCase{"gut\xE2\x80", "gut\xE2\x80"},         // cut-off ellipsis stays
                    TrimCase{" \xC3\xA4 ", "\xC3\xA4"}));

// Every code point's UTF-8 form reads back as that code point, and an invisible one is found in a
// word whatever its lead byte.
TEST(UTF8Next, ReadsEveryCodePointAndFindsEachInvisibleOne) {
    std::string word;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        word = "gut";
        AppendUTF8(word, c);
        word += 'x';
        const TUTF8Char read = UTF8Next(std::string_view(word).substr(3));
        ASSERT_EQ(uint32_t(read.code), uint32_t(c));
        ASSERT_EQ(read.size, word.size() - 4);
        ASSERT_EQ(HasInvisibleChar(word), IsInvisibleChar(c)) << std::hex << uint32_t(c);
    }
    EXPECT_EQ(UTF8Next("").size, 0u);
    EXPECT_EQ(UTF8Next("\xED\xA0\x80").size, 0u); // a surrogate
    EXPECT_EQ(UTF8Next("\xC3").size, 0u);         // cut short
}

// What shows as a blank other than the ASCII one or as nothing; what shows as a sign, and the
// blank and the control characters, which are told apart on their own, are not.
TEST(InvisibleChar, CoversUnusualBlanksAndWhatShowsAsNothing) {
    for (const char32_t c : {0x00A0, 0x00AD, 0x034F, 0x1680, 0x2002, 0x2009, 0x200B, 0x200D, 0x2028,
                             0x202F, 0x2060, 0x3000, 0xFE0F, 0xFEFF, 0xE0041}) {
        EXPECT_TRUE(IsInvisibleChar(c)) << std::hex << uint32_t(c);
    }
    for (const char32_t c : {0x0020, 0x0009, 0x0085, 0x00A1, 0x00E4, 0x0300, 0x2010, 0x2030, 0x3001,
                             0xFFFD, 0xE1000}) {
        EXPECT_FALSE(IsInvisibleChar(c)) << std::hex << uint32_t(c);
    }
}

} // namespace
} // namespace gradung
