// SPDX-License-Identifier: GPL-3.0-or-later
// The core's composition of UTF-8 text against Qt's Normalization Form C, which serves as the
// reference on the characters Qt knows (Unicode 14.0 in Qt 6.4): a later version composes them no
// differently, as Unicode keeps normalization stable.
#include "platform/compose.h"
#include "platform/utf8.h"

#include <QChar>
#include <QString>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace gradung {
namespace {

std::string Utf8(const std::u32string& text) {
    std::string bytes;
    for (const char32_t c : text) {
        AppendUTF8(bytes, c);
    }
    return bytes;
}

// Not QString::fromUcs4, which drops a U+FEFF at the start.
QString Utf16(const std::u32string& text) {
    QString utf16;
    for (const char32_t c : text) {
        if (QChar::requiresSurrogates(c)) {
            utf16 += QChar(QChar::highSurrogate(c));
            utf16 += QChar(QChar::lowSurrogate(c));
        } else {
            utf16 += QChar(static_cast<char16_t>(c));
        }
    }
    return utf16;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// What Qt knows of the characters that take part in composition.
class Characters {
public:
    Characters() : startsAPiece_(0x110000) {
        std::vector<char32_t> seconds;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const bool canonical = QChar::decompositionTag(c) == QChar::Canonical;
            const std::u32string parts =
                canonical ? QChar::decomposition(c).toStdU32String() : std::u32string();
            if (IsSurrogate(c)) {
                continue;
            }
            if (QChar::combiningClass(c) != 0 || canonical || IsJamo(c)) {
                takingPart.push_back(c);
                takingPart.insert(takingPart.end(), parts.begin(), parts.end());
            }
            if (parts.size() == 2) {
                seconds.push_back(parts[1]);
            }
            startsAPiece_[c] = QChar::combiningClass(c) == 0 && !IsJamo(c) &&
                               (parts.empty() || QChar::combiningClass(parts[0]) == 0);
        }
        for (const char32_t second : seconds) {
            startsAPiece_[second] = false;
        }
    }

    // Whether nothing before c can change it in composition: a starter (of combining class 0)
    // that is no pair's second character and decomposes to no combining mark first.
    bool StartsAPiece(char32_t c) const { return startsAPiece_[c]; }

    // Those with a combining class or a canonical decomposition, what they decompose to, and the
    // Hangul jamo.
    std::vector<char32_t> takingPart;

private:
    static bool IsJamo(char32_t c) { return c >= 0x1100 && c <= 0x11FF; }

    std::vector<bool> startsAPiece_;
};

// Qt's composed form of text, in UTF-8. Qt 6.4 fails to compose what follows two characters beyond
// U+FFFF that compose (after U+114B9 U+114BA, the jamo of a Hangul syllable, or a and U+0301), so
// it is given the pieces of text cut before each character that nothing before it can change:
// their composed forms are the pieces of the composed text.
std::string QtComposed(const std::u32string& text, const Characters& characters) {
    std::string composed;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = begin + 1;
        while (end < text.size() && !characters.StartsAPiece(text[end])) {
            ++end;
        }
        composed += Utf8(Utf16(text.substr(begin, end - begin))
                             .normalized(QString::NormalizationForm_C)
                             .toStdU32String());
        begin = end;
    }
    return composed;
}

class Composition : public testing::Test {
protected:
    static void SetUpTestSuite() { characters = new Characters; }
    static void TearDownTestSuite() { delete characters; }
    static inline const Characters* characters = nullptr;
};

TEST_F(Composition, AgreesWithQtOnEveryAssignedCharacterAlone) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!IsSurrogate(c) && QChar::unicodeVersion(c) != QChar::Unicode_Unassigned) {
            ASSERT_EQ(Composed(Utf8({c})), QtComposed({c}, *characters))
                << "U+" << std::hex << uint32_t(c);
        }
    }
}

// Runs of those characters in random order, so that marks of every class meet each other in every
// order, blocked and not, and precomposed characters meet further marks; among them ASCII letters,
// which start new runs.
TEST_F(Composition, AgreesWithQtOnRunsOfMarksAndLetters) {
    const std::vector<char32_t>& part = characters->takingPart;
    ASSERT_GT(part.size(), 3000u);
    std::mt19937 chance(20261222);
    std::uniform_int_distribution<std::size_t> pick(0, part.size() - 1);
    std::uniform_int_distribution<int> length(1, 7);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int round = 0; round < 300'000; ++round) {
        std::u32string text;
        for (int n = length(chance); n > 0; --n) {
            text += kind(chance) == 0 ? U'a' + char32_t(kind(chance)) : part[pick(chance)];
        }
        ASSERT_EQ(Composed(Utf8(text)), QtComposed(text, *characters)) << "round " << round;
    }
}

} // namespace
} // namespace gradung
