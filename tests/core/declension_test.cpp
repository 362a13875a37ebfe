// SPDX-License-Identifier: GPL-3.0-or-later
// Both forms in a noun phrase of every case, gender and number, after the definite article, after
// a possessive and without an article, for words that cover the traps of the comparison: the
// comparative's own -er before the ending (teurerer), -el and -er losing their e (dunklere,
// teurere), the irregular ones (höher, besser, näher) and a word in -e (leiser). The rows are the
// words as the grammars' tables decline them, written out; the accepted answer must give each.
#include "quiz/answer.h"
#include "rules/classify.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gradung {
namespace {

// Holds plain pointers to string literals so that kWords can be constexpr; the test builds the
// TAdjective that the rules take from these two fields.
struct TWord {
    const char* positive;
    const char* code;
};
// The order here is a contract with every row of kRows: the word at index i owns forms 2i and 2i +
// 1. "hoch" at index 3, for instance, is checked against the seventh and eighth words of a row.
// Another entry needs two more forms at the same place in all 48 rows, and reordering the entries
// means reordering the rows too.
constexpr std::array<TWord, 7> kWords{{{"schnell", "RR"},
                                       {"teuer", "RR"},
                                       {"dunkel", "RR"},
                                       {"hoch", "II"},
                                       {"gut", "II"},
                                       {"nah", "II"},
                                       {"leise", "RR"}}};

// The agreement of a row: after the definite article, after a possessive (an index into
// Possessives) or without an article. A plural row holds for each of the three genders.
TAgreement Definite(int32_t grammaticalCase, int32_t gender, bool plural = false) {
    // The helpers take the case first and the gender second, as the rows read, while TAgreement
    // starts with the gender. Both are int32_t, so a swapped pair would compile without a word and
    // simply describe another cell.
    return {gender, plural, grammaticalCase, CaseArticle::Definite};
}
// The only one of the three helpers with an index in front, so its arguments sit one place further
// right than those of Definite and NoArticle.
TAgreement Possessive(int32_t possessive, int32_t grammaticalCase, int32_t gender,
                      bool plural = false) {
    return {gender, plural, grammaticalCase, CaseArticle::Possessive, possessive};
}
// Without an article the adjective itself has to show case and gender, which is why these rows
// have the largest variety of endings, among them the -em of the dative that the other two
// declensions lack.
TAgreement NoArticle(int32_t grammaticalCase, int32_t gender, bool plural = false) {
    return {gender, plural, grammaticalCase, CaseArticle::None};
}
// These must follow the order of Possessives. A shift there does not go unnoticed: each row also
// spells its article out, so index 0 has to produce "mein" in the nominative masculine and
// "meiner" in the genitive feminine.
constexpr int32_t kMein = 0, kDein = 1, kSein = 2, kIhr = 3;

// One cell of one declension: the article as it stands before the forms (none without one), and
// the comparative and the superlative of each of kWords, in their order, a blank between each two.
struct TDeclinedRow {
    // In a plural row the gender is only a placeholder (the rows write Masculine); the test
    // replaces it by each gender in turn.
    TAgreement agreement;
    // Already inflected for the cell ("deinen", not "dein") and without a blank after it; the test
    // adds the blank. It is expected before the comparative and the superlative alike.
    std::string_view articleWord;
    // The views point at string literals, which live as long as the program, so a row may keep
    // them without owning the text.
    std::string_view forms;
};

using namespace GrammaticalCase;
using namespace Gender;

// Four cases by three genders and the plural make 16 cells for each of the three declensions.
// After the definite article the ending is -e or -en; after a possessive -er and -es join them
// where the possessive has no ending of its own (mein, sein, ihr); without an article the
// adjective takes the article's endings, except for -en in the genitive masculine and neuter. The
// possessives rotate so that each meets every case once and each gender and the plural once. The
// literals of a row are joined, so the blank closing each but the last keeps two forms from
// merging.
const TDeclinedRow kRows[] = {
    {Definite(Nominative, Masculine), "der",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Definite(Nominative, Feminine), "die",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Definite(Nominative, Neuter), "das",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Definite(Nominative, Masculine, true), "die",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Accusative, Masculine), "den",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Accusative, Feminine), "die",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Definite(Accusative, Neuter), "das",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Definite(Accusative, Masculine, true), "die",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Dative, Masculine), "dem",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Dative, Feminine), "der",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Dative, Neuter), "dem",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Dative, Masculine, true), "den",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Genitive, Masculine), "des",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Genitive, Feminine), "der",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Genitive, Neuter), "des",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Definite(Genitive, Masculine, true), "der",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kMein, Nominative, Masculine), "mein",
     "schnellerer schnellster teurerer teuerster dunklerer dunkelster höherer höchster besserer "
     "bester näherer nächster leiserer leisester"},
    {Possessive(kDein, Nominative, Feminine), "deine",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Possessive(kSein, Nominative, Neuter), "sein",
     "schnelleres schnellstes teureres teuerstes dunkleres dunkelstes höheres höchstes besseres "
     "bestes näheres nächstes leiseres leisestes"},
    {Possessive(kIhr, Nominative, Masculine, true), "ihre",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kDein, Accusative, Masculine), "deinen",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kSein, Accusative, Feminine), "seine",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {Possessive(kIhr, Accusative, Neuter), "ihr",
     "schnelleres schnellstes teureres teuerstes dunkleres dunkelstes höheres höchstes besseres "
     "bestes näheres nächstes leiseres leisestes"},
    {Possessive(kMein, Accusative, Masculine, true), "meine",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kSein, Dative, Masculine), "seinem",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kIhr, Dative, Feminine), "ihrer",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kMein, Dative, Neuter), "meinem",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kDein, Dative, Masculine, true), "deinen",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kIhr, Genitive, Masculine), "ihres",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kMein, Genitive, Feminine), "meiner",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kDein, Genitive, Neuter), "deines",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {Possessive(kSein, Genitive, Masculine, true), "seiner",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {NoArticle(Nominative, Masculine), "",
     "schnellerer schnellster teurerer teuerster dunklerer dunkelster höherer höchster besserer "
     "bester näherer nächster leiserer leisester"},
    {NoArticle(Nominative, Feminine), "",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {NoArticle(Nominative, Neuter), "",
     "schnelleres schnellstes teureres teuerstes dunkleres dunkelstes höheres höchstes besseres "
     "bestes näheres nächstes leiseres leisestes"},
    {NoArticle(Nominative, Masculine, true), "",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {NoArticle(Accusative, Masculine), "",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {NoArticle(Accusative, Feminine), "",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {NoArticle(Accusative, Neuter), "",
     "schnelleres schnellstes teureres teuerstes dunkleres dunkelstes höheres höchstes besseres "
     "bestes näheres nächstes leiseres leisestes"},
    {NoArticle(Accusative, Masculine, true), "",
     "schnellere schnellste teurere teuerste dunklere dunkelste höhere höchste bessere beste "
     "nähere nächste leisere leiseste"},
    {NoArticle(Dative, Masculine), "",
     "schnellerem schnellstem teurerem teuerstem dunklerem dunkelstem höherem höchstem besserem "
     "bestem näherem nächstem leiserem leisestem"},
    {NoArticle(Dative, Feminine), "",
     "schnellerer schnellster teurerer teuerster dunklerer dunkelster höherer höchster besserer "
     "bester näherer nächster leiserer leisester"},
    {NoArticle(Dative, Neuter), "",
     "schnellerem schnellstem teurerem teuerstem dunklerem dunkelstem höherem höchstem besserem "
     "bestem näherem nächstem leiserem leisestem"},
    {NoArticle(Dative, Masculine, true), "",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {NoArticle(Genitive, Masculine), "",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {NoArticle(Genitive, Feminine), "",
     "schnellerer schnellster teurerer teuerster dunklerer dunkelster höherer höchster besserer "
     "bester näherer nächster leiserer leisester"},
    {NoArticle(Genitive, Neuter), "",
     "schnelleren schnellsten teureren teuersten dunkleren dunkelsten höheren höchsten besseren "
     "besten näheren nächsten leiseren leisesten"},
    {NoArticle(Genitive, Masculine, true), "",
     "schnellerer schnellster teurerer teuerster dunklerer dunkelster höherer höchster besserer "
     "bester näherer nächster leiserer leisester"},
};

// Splits at every single blank and drops nothing: a doubled, leading or trailing blank yields an
// empty word, and so does an empty text. A slip in a row's blanks therefore changes the count that
// the test checks first.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // The bound is <= because a start equal to the size still stands for one last, empty word
    // after a closing blank.
    for (std::size_t start = 0; start <= text.size();) {
        // Behind the last blank find gives npos, and min turns that into the end of the text. For
        // "höhere höchste" without its umlauts, "hohere hochste", the ends are 6 and then 14.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        // Steps over the blank. After the last word this is size + 1, which ends the loop.
        start = end + 1;
    }
    return words;
}

// Runs 36 singular rows once and 12 plural rows for three genders, so 72 agreements with seven
// words each. A broken row or a word without a category stops the whole test, while a wrong form
// is recorded and the run goes on, so one run shows all the wrong forms.
TEST(Declension, GivesEveryWordItsFormsInEveryCaseAndDeclension) {
    for (const TDeclinedRow& row : kRows) {
        const std::vector<std::string> forms = Words(row.forms);
        // Two forms for each of seven words, 14 in all. This has to be an ASSERT, since the loops
        // below index forms without checking.
        ASSERT_EQ(forms.size(), 2 * kWords.size()) << row.forms;
        // The blank belongs to the article: without one the prefix is empty, and the expected form
        // must not begin with a blank.
        const std::string before =
            row.articleWord.empty() ? "" : std::string(row.articleWord) + " ";
        // A copy, because the row is const and the loop below counts the gender up in place.
        TAgreement agreement = row.agreement;
        // A singular row runs once, from its own gender to the one after it: a neuter row starts
        // at 2 and stops at 3. A plural row runs from 0 up to Gender::Count, as its forms may not
        // depend on the gender. This relies on the genders being numbered from 0 without gaps.
        for (agreement.gender = agreement.plural ? 0 : agreement.gender;
             agreement.gender < (agreement.plural ? Gender::Count : row.agreement.gender + 1);
             ++agreement.gender) {
            for (std::size_t word = 0; word < kWords.size(); ++word) {
                const TAdjective entry{kWords[word].positive, kWords[word].code};
                // FittingCategory fills these two and AcceptedAnswer reads them, so both calls
                // must be for the same entry. Declared inside the loop, they carry nothing over
                // from the word before.
                int32_t endingKind = 0;
                std::string ending;
                const std::optional<int32_t> category =
                    FittingCategory(entry, false, endingKind, ending);
                // Must come before *category is read, as dereferencing an empty optional is
                // undefined.
                ASSERT_TRUE(category.has_value()) << entry.Positive;
                std::string comparative, superlative, comparative2, superlative2, explanation;
                // The false is the setting for an article with the superlative. The articles
                // expected here come from the agreement instead, so they have to appear although
                // that setting is off.
                AcceptedAnswer(entry, *category, endingKind, ending, false, agreement, comparative,
                               superlative, comparative2, superlative2, explanation);
                // Names the agreement and the word in any failure below, until the end of this
                // pass; in a plural row it also tells which of the three genders failed.
                SCOPED_TRACE(AgreementText(agreement) + ": " + entry.Positive);
                // In the first row "teuer" is word 1, so forms[2] gives "der teurere" here and
                // forms[3] gives "der teuerste" below.
                EXPECT_EQ(comparative, before + forms[2 * word]);
                EXPECT_EQ(superlative, before + forms[2 * word + 1]);
                // None of these words has a second form.
                EXPECT_EQ(comparative2, comparative);
                // A missing second form is thus reported as a repeat of the first, article
                // included, and not as an empty string.
                EXPECT_EQ(superlative2, superlative);
            }
        }
    }
}

} // namespace
} // namespace gradung
