// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/declension.h"

#include "rules/text_match.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace gradung {

namespace {

// One cell of the declension: what the definite article is there, the ending it shows (d-em),
// the ending a possessive takes (mein-em), and the adjective's ending after the definite article
// (weak) and without an article (strong). After a possessive the adjective ends as after the
// definite article, unless the possessive has no ending: then it shows the ending itself, the
// strong one (mein schnellerer). That is the mixed declension, derived in AdjectiveEnding.
struct Cell {
    std::string_view definite;
    std::string_view definiteEnding;
    std::string_view possessiveEnding;
    std::string_view weak;
    std::string_view strong;
};

// By case, then by gender and, last, the plural, which has one form for all three genders.
constexpr std::array<std::array<Cell, Gender::Count + 1>, GrammaticalCase::Count> Declension{{
    // Nominativ: der schnellere, mein schnellerer, schnellerer; … die schnelleren, meine
    // schnelleren, schnellere.
    {{{"der", "er", "", "e", "er"},
      {"die", "e", "e", "e", "e"},
      {"das", "es", "", "e", "es"},
      {"die", "e", "e", "en", "e"}}},
    // Akkusativ
    {{{"den", "en", "en", "en", "en"},
      {"die", "e", "e", "e", "e"},
      {"das", "es", "", "e", "es"},
      {"die", "e", "e", "en", "e"}}},
    // Dativ
    {{{"dem", "em", "em", "en", "em"},
      {"der", "er", "er", "en", "er"},
      {"dem", "em", "em", "en", "em"},
      {"den", "en", "en", "en", "en"}}},
    // Genitiv: without an article the masculine and neuter singular end in -en, not in the
    // article's -es (schnelleren Weines), the noun showing the case itself.
    {{{"des", "es", "es", "en", "en"},
      {"der", "er", "er", "en", "er"},
      {"des", "es", "es", "en", "en"},
      {"der", "er", "er", "en", "er"}}},
}};

constexpr std::array<std::string_view, GrammaticalCase::Count> CaseNames{"Nominativ", "Akkusativ",
                                                                         "Dativ", "Genitiv"};

constexpr std::string_view BarePossessiveSentence =
    "Nach einem Artikelwort ohne Endung zeigt das Adjektiv die Endung selbst";
constexpr std::string_view PossessiveWithEndingSentence =
    "Nach einem Artikelwort mit Endung endet das Adjektiv wie nach dem bestimmten Artikel";
constexpr std::string_view StrongSentence =
    "Ohne Artikel zeigt das Adjektiv die Endung des Artikels";

const Cell& CellOf(int32_t grammaticalCase, int32_t gender, bool plural) {
    return Declension[grammaticalCase][plural ? Gender::Count : gender];
}

const Cell& CellOf(const TNounPhrase& phrase) {
    return CellOf(phrase.grammaticalCase, phrase.gender, phrase.plural);
}

bool StrongIsNotTheArticles(const Cell& cell) {
    return cell.strong != cell.definiteEnding;
}

std::string Dashed(std::string_view ending) {
    return "-" + std::string(ending);
}

// The cells for which holds is true, as a sentence names them: "im Nominativ Einzahl und im
// Akkusativ Einzahl (weiblich, sächlich)".
std::string CellsWhere(const std::function<bool(const Cell&)>& holds) {
    std::vector<std::string> parts;
    for (int32_t grammaticalCase = 0; grammaticalCase < GrammaticalCase::Count; ++grammaticalCase) {
        std::vector<std::string_view> genders;
        for (int32_t gender = 0; gender < Gender::Count; ++gender) {
            if (holds(CellOf(grammaticalCase, gender, false))) {
                genders.push_back(GenderNames[gender]);
            }
        }
        const bool plural = holds(CellOf(grammaticalCase, Gender::Masculine, true));
        const std::string name = "im " + std::string(CaseNames[grammaticalCase]);
        if (genders.size() == Gender::Count && plural) {
            parts.push_back(name);
            continue;
        }
        if (genders.size() == Gender::Count) {
            parts.push_back(name + " Einzahl");
        } else if (!genders.empty()) {
            parts.push_back(name + " Einzahl (" + JoinedWords(genders, ", ") + ")");
        }
        if (plural) {
            parts.push_back(name + " Mehrzahl");
        }
    }
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return Enumeration(views);
}

// The first cell (by case, gender, then the plural) for which holds is true; every table has one.
const Cell& FirstCellWhere(const std::function<bool(const Cell&)>& holds) {
    for (const auto& row : Declension) {
        for (const Cell& cell : row) {
            if (holds(cell)) {
                return cell;
            }
        }
    }
    return Declension[0][0];
}

// The cells of one weak ending by name, the other ending as the rest.
std::string WeakRule() {
    const std::string_view named = Declension[0][0].weak;
    const std::string_view other =
        FirstCellWhere([&](const Cell& cell) { return cell.weak != named; }).weak;
    return "Nach dem bestimmten Artikel endet das Adjektiv " +
           CellsWhere([&](const Cell& cell) { return cell.weak == named; }) + " auf " +
           Dashed(named) + ", sonst auf " + Dashed(other) + ".";
}

std::string MixedRule() {
    return "Nach " + Enumeration(Possessives) +
           " endet das Adjektiv wie nach dem bestimmten Artikel; nur " +
           CellsWhere([](const Cell& cell) { return cell.possessiveEnding.empty(); }) +
           " hat das Artikelwort keine Endung. " + std::string(BarePossessiveSentence) +
           ". Ein und kein werden ebenso dekliniert, stehen aber nicht vor dem Superlativ.";
}

// The strong declension's exception: where it is, and its ending against the article's.
std::string StrongException() {
    const Cell& exception = FirstCellWhere(StrongIsNotTheArticles);
    return "nur " + CellsWhere(StrongIsNotTheArticles) + " endet es auf " +
           Dashed(exception.strong) + " statt auf " + Dashed(exception.definiteEnding);
}

// The articles and the endings they show: "der → -er, die → -e, …", each once, where the strong
// ending is the article's.
std::string StrongRule() {
    std::vector<std::string> pairs;
    for (const auto& row : Declension) {
        for (const Cell& cell : row) {
            const std::string pair = std::string(cell.definite) + " → " + Dashed(cell.strong);
            if (!StrongIsNotTheArticles(cell) &&
                std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
                pairs.push_back(pair);
            }
        }
    }
    const std::vector<std::string_view> views(pairs.begin(), pairs.end());
    return std::string(StrongSentence) + " (" + JoinedWords(views, ", ") + "), " +
           StrongException() + ".";
}

} // namespace

std::string ArticleWord(const TNounPhrase& phrase) {
    const Cell& cell = CellOf(phrase);
    switch (phrase.article) {
    case CaseArticle::Definite:
        return std::string(cell.definite);
    case CaseArticle::Possessive:
        return std::string(Possessives[phrase.possessive]) + std::string(cell.possessiveEnding);
    case CaseArticle::None:
        break;
    }
    return {};
}

std::string_view AdjectiveEnding(const TNounPhrase& phrase) {
    const Cell& cell = CellOf(phrase);
    switch (phrase.article) {
    case CaseArticle::Definite:
        return cell.weak;
    case CaseArticle::Possessive:
        return cell.possessiveEnding.empty() ? cell.strong : cell.weak;
    case CaseArticle::None:
        break;
    }
    return cell.strong;
}

std::string DeclinedPhrase(const std::string& form, const TNounPhrase& phrase) {
    std::string text = ArticleWord(phrase);
    if (!text.empty()) {
        text += ' ';
    }
    text += form;
    text += AdjectiveEnding(phrase);
    return text;
}

std::string DeclensionRule(CaseArticle article) {
    switch (article) {
    case CaseArticle::Definite:
        return WeakRule();
    case CaseArticle::Possessive:
        return MixedRule();
    case CaseArticle::None:
        break;
    }
    return StrongRule();
}

std::string EndingRule(const TNounPhrase& phrase, const std::string& comparative) {
    const Cell& cell = CellOf(phrase);
    const std::string declined = DeclinedPhrase(comparative, phrase);
    TNounPhrase definite = phrase;
    definite.article = CaseArticle::Definite;
    switch (phrase.article) {
    case CaseArticle::Definite:
        return WeakRule();
    case CaseArticle::Possessive:
        if (cell.possessiveEnding.empty()) {
            return std::string(BarePossessiveSentence) + ": " + std::string(cell.definite) + " → " +
                   declined + ".";
        }
        return std::string(PossessiveWithEndingSentence) + ": " +
               DeclinedPhrase(comparative, definite) + " → " + declined + ".";
    case CaseArticle::None:
        break;
    }
    return std::string(StrongSentence) +
           (StrongIsNotTheArticles(cell) ? ", " + StrongException() : "") + ": " +
           std::string(cell.definite) + " → " + declined + ".";
}

} // namespace gradung
