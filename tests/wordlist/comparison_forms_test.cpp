// SPDX-License-Identifier: GPL-3.0-or-later
// The rules against a public dictionary's comparison forms (tests/data/comparison-forms.tsv):
// every usable lemma, given the class code that its forms imply, must get the forms that the
// dictionary lists, unless it stands in the short table of excused disagreements below.
#include "platform/utf8.h"
#include "rules/builders.h"
#include "shipped_list.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gradung::wordlist {
namespace {

const std::filesystem::path kComparisonForms = GRADUNG_COMPARISON_FORMS;

// Known errors of the dictionary and forms in dispute, each with the reason we side with the
// rules. An entry that no longer disagrees fails the test, so the table stays short and true.
struct TExcuse {
    std::string_view lemma;
    std::string_view reason;
};
constexpr std::string_view kOtherLemma =
    "forms of another lemma listed under this one (ambiguer of ambigu, benützerfreundlicher of "
    "the southern spelling, monomanischer, stylischer, subsidiarischer of the words in -isch, "
    "instagrammabler of instagrammabel)";
constexpr std::string_view kDatedEst =
    "a superlative in -esten after an ending that takes -sten (am blankesten, am puresten, am "
    "verheerendesten): dated or in dispute; the rules accept the standard -sten";
constexpr std::string_view kEKept =
    "the e of -e kept before -sten (am trägesten): after g and b it drops (am trägsten, am "
    "feigsten, as hunspell and Ding have them)";
constexpr TExcuse kExcused[] = {
    {"ambig", kOtherLemma},
    {"benutzerfreundlich", kOtherLemma},
    {"blank", kDatedEst},
    {"blitzblank", kDatedEst},
    {"dröge", kEKept},
    {"feige", kEKept},
    {"fit", "fiter, am fitesten: the dictionary drops the doubled t of fitter, am fittesten"},
    {"gertenschlank", kDatedEst},
    {"hip", "am hipsten beside am hippsten: the p doubles, as in hipper, which it lists"},
    {"instagrammable", kOtherLemma},
    {"knöchern", kDatedEst},
    {"link", kDatedEst},
    {"monoman", kOtherLemma},
    {"mürbe", kEKept},
    {"pur", kDatedEst},
    {"stumpf", kDatedEst},
    {"stylish", kOtherLemma},
    {"subsidiär", kOtherLemma},
    {"träge", kEKept},
    {"verheerend", kDatedEst},
    {"vollschlank", kDatedEst},
};

struct TListedForms {
    std::vector<std::string> comparatives; // schneller
    std::vector<std::string> superlatives; // schnellsten, as it follows "am"
};

// The forms of the table by lemma.
std::map<std::string, TListedForms> LoadComparisonForms() {
    std::map<std::string, TListedForms> table;
    for (const std::string& row : TableRows(kComparisonForms)) {
        const std::vector<std::string> cells = Split(row, "\t");
        if (cells.size() != 3) {
            ADD_FAILURE() << "row without three columns: " << row;
        } else if (cells[1] == "ADJ:PRD:KOM") {
            table[cells[0]].comparatives.push_back(cells[2]);
        } else if (cells[1] == "ADJ:PRD:SUP") {
            table[cells[0]].superlatives.push_back(cells[2]);
        } else if (cells[0] != "lemma") { // the header
            ADD_FAILURE() << "row with an unknown tag: " << row;
        }
    }
    return table;
}

std::string FoldUmlauts(std::string word) {
    for (const auto& [umlaut, vowel] : {std::pair{"ä", "a"}, {"ö", "o"}, {"ü", "u"}}) {
        for (std::size_t at = word.find(umlaut); at != std::string::npos; at = word.find(umlaut)) {
            word.replace(at, std::string_view(umlaut).size(), vowel);
        }
    }
    return word;
}

int32_t Umlauts(const std::string& word) {
    return static_cast<int32_t>(word.size() - FoldUmlauts(word).size());
}

// Why a lemma cannot be checked, or nothing when it can:
// - written with soft hyphens (a kinderfreundlich of the table): no list would hold it so;
// - without a comparative or a superlative (Berliner, and "-" for none): nothing to compare;
// - with a superlative not in the form after "am" (cleverste): no stem to read off it;
// - in the old spelling with forms in today's (naß, nasser): no spelling has both;
// - with a form of another spelling (adriger for aderig): the rules change no more of the
//   positive than an umlaut and the e of a final -e, -el, -er or -en, so it cannot be theirs.
std::string_view WhyUnusable(const std::string& lemma, const TListedForms& forms, bool irregular) {
    if (lemma.find("\u00AD") != std::string::npos) {
        return "written with soft hyphens";
    }
    if (forms.comparatives.empty() || forms.superlatives.empty() ||
        Contains(forms.comparatives, "-") || Contains(forms.superlatives, "-")) {
        return "without a comparative or a superlative";
    }
    for (const std::string& superlative : forms.superlatives) {
        if (!superlative.ends_with("ten")) {
            return "with a superlative not in the form after \"am\"";
        }
    }
    if (const std::size_t sharpS = lemma.find("ß"); sharpS != std::string::npos) {
        const std::string today = std::string(lemma).replace(sharpS, std::string("ß").size(), "ss");
        if (forms.comparatives.front().starts_with(today)) {
            return "in the old spelling with forms in today's";
        }
    }
    const std::string stem = FoldUmlauts(UTF8Copy(lemma, 1, UTF8Length(lemma) - 2));
    for (const std::vector<std::string>* degree : {&forms.comparatives, &forms.superlatives}) {
        for (const std::string& form : *degree) {
            if (!irregular && !FoldUmlauts(form).starts_with(stem)) {
                return "with a form of another spelling";
            }
        }
    }
    return {};
}

// The code a careful list author would give the lemma: II for a word of the irregular table, UU
// where the forms take an umlaut, UR where the dictionary lists them with and without, else RR.
std::string ImpliedCode(const std::string& lemma, const TListedForms& forms, bool irregular) {
    if (irregular) {
        return "II";
    }
    bool withUmlaut = false;
    bool withoutUmlaut = false;
    for (const std::vector<std::string>* degree : {&forms.comparatives, &forms.superlatives}) {
        for (const std::string& form : *degree) {
            (Umlauts(form) > Umlauts(lemma) ? withUmlaut : withoutUmlaut) = true;
        }
    }
    return withUmlaut ? (withoutUmlaut ? "UR" : "UU") : "RR";
}

bool InIrregularTable(const std::string& lemma) {
    std::string comparative, superlative, comparative2, superlative2, explanation;
    BuildIrregular(lemma, comparative, superlative, comparative2, superlative2, explanation);
    return comparative != "?";
}

std::string Described(const std::vector<std::string>& comparatives,
                      const std::vector<std::string>& superlatives) {
    return "K: " + Joined(comparatives) + "; S: " + Joined(superlatives);
}

TEST(ComparisonForms, RulesGiveTheDictionarysFormsForEveryUsableLemma) {
    const std::map<std::string, TListedForms> table = LoadComparisonForms();
    ASSERT_FALSE(table.empty());
    std::map<std::string_view, std::string_view> excused;
    for (const TExcuse& excuse : kExcused) {
        EXPECT_TRUE(excused.emplace(excuse.lemma, excuse.reason).second) << excuse.lemma;
    }

    std::map<std::string_view, int32_t> skipped; // by reason
    std::map<std::string, int32_t> checkedByCode;
    int32_t agreeing = 0;
    int32_t withUnlistedVariant = 0;
    std::set<std::string_view> excuseUsed;
    for (const auto& [lemma, forms] : table) {
        const bool irregular = InIrregularTable(lemma);
        if (const std::string_view why = WhyUnusable(lemma, forms, irregular); !why.empty()) {
            ++skipped[why];
            continue;
        }
        const std::string code = ImpliedCode(lemma, forms, irregular);
        ++checkedByCode[code];

        const TAccepted accepted = Accepted({lemma, code});
        std::vector<std::string> listedStems;
        for (const std::string& superlative : forms.superlatives) {
            listedStems.push_back(superlative.substr(0, superlative.size() - 2));
        }
        // Every listed form accepted. Where the rules accept two forms and the dictionary lists
        // one, the other is not held against them: the dictionary often gives only one of two
        // standard forms (am freiesten, not am freisten).
        bool agrees = true;
        for (const std::string& comparative : forms.comparatives) {
            agrees = agrees && Contains(accepted.comparatives, comparative);
        }
        for (const std::string& stem : listedStems) {
            agrees = agrees && Contains(accepted.superlativeStems, stem);
        }

        const auto excuse = excused.find(lemma);
        if (agrees) {
            ++agreeing;
            const bool variant = accepted.comparatives.size() > forms.comparatives.size() ||
                                 accepted.superlativeStems.size() > listedStems.size();
            withUnlistedVariant += variant ? 1 : 0;
            EXPECT_EQ(excuse, excused.end()) << lemma << " agrees now: drop its excuse";
        } else if (excuse != excused.end()) {
            excuseUsed.insert(excuse->first);
        } else {
            ADD_FAILURE() << lemma << " " << code << ": the dictionary lists "
                          << Described(forms.comparatives, listedStems) << ", the rules accept "
                          << Described(accepted.comparatives, accepted.superlativeStems);
        }
    }
    for (const auto& [lemma, reason] : excused) {
        EXPECT_TRUE(excuseUsed.contains(lemma)) << lemma << " is excused but was not checked";
    }

    int32_t checked = 0;
    std::string byCode;
    for (const auto& [code, count] : checkedByCode) {
        byCode += (byCode.empty() ? "" : ", ") + code + " " + std::to_string(count);
        checked += count;
    }
    int32_t unusable = 0;
    std::string byReason;
    for (const auto& [reason, count] : skipped) {
        byReason +=
            (byReason.empty() ? "" : ", ") + std::to_string(count) + " " + std::string(reason);
        unusable += count;
    }
    std::cout << "[ dictionary ] " << table.size() << " lemmas: " << checked << " checked ("
              << byCode << "), " << unusable << " skipped (" << byReason << ")\n";
    std::cout << "[ dictionary ] " << agreeing << " agree (" << withUnlistedVariant
              << " of them accept a second form the dictionary does not list), "
              << excuseUsed.size() << " excused, " << checked - agreeing - excuseUsed.size()
              << " disagree\n";
}

} // namespace
} // namespace gradung::wordlist
