// SPDX-License-Identifier: GPL-3.0-or-later
// The rules at a glance: a paragraph for each rule in the order a learner meets them, naming what
// the rules' tables hold, with examples whose usual form comes first.
#include "rules/endings.h"
#include "rules/overview.h"
#include "rules/phrase.h"
#include "rules/text_match.h"
#include "rules/word_tables.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gradung {
namespace {

// The paragraphs of the overview by heading, and the headings in their order.
struct Overview {
    std::vector<std::string> headings;
    std::map<std::string, std::string> bodies;
};

Overview Read() {
    Overview overview;
    const std::string text = RulesAtAGlance();
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find("\n\n", start);
        end = end == std::string::npos ? text.size() : end;
        const std::string paragraph = text.substr(start, end - start);
        const std::string::size_type lineEnd = paragraph.find('\n');
        EXPECT_NE(lineEnd, std::string::npos) << "a paragraph without a heading: " << paragraph;
        const std::string heading = paragraph.substr(0, lineEnd);
        overview.headings.push_back(heading);
        overview.bodies[heading] = paragraph.substr(lineEnd + 1);
        start = end + 2;
    }
    return overview;
}

TEST(RulesAtAGlance, HasAParagraphForEachRuleInTheOrderTheyAreLearnt) {
    EXPECT_EQ(Read().headings,
              (std::vector<std::string>{
                  "Regelmäßige Gradung", "Adjektive auf -e", "Adjektive auf -el",
                  "Adjektive auf -er", "Superlativ mit -est", "Partizipien", "Umlaut",
                  "Unregelmäßige Adjektive", "Nicht steigerbare Adjektive", "Umgangssprache",
                  "Mit bestimmtem Artikel in allen Fällen", "Mit Possessivartikel in allen Fällen",
                  "Ohne Artikel in allen Fällen", "Lernstand und Schwächen"}));
}

// A table that the rules change shows in the overview at once: each paragraph names every entry
// of the tables its rule uses.
TEST(RulesAtAGlance, NamesEveryEntryOfTheTablesItsRulesUse) {
    const Overview overview = Read();
    const auto expectAll = [&](const std::string& heading, WordList entries,
                               const std::string& prefix) {
        ASSERT_EQ(overview.bodies.count(heading), 1u) << heading;
        const std::string& body = overview.bodies.at(heading);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // An ending that is a case of an earlier one (-eiert of -ert) goes with it.
            const std::string entry(entries[i]);
            EXPECT_TRUE(body.find(prefix + entry) != std::string::npos ||
                        !MatchEnding(entry, entries.first(i)).empty())
                << heading << " does not name " << entry << ": " << body;
        }
    };
    expectAll("Adjektive auf -e", SuperlativeKeepsEAfter, "");
    expectAll("Adjektive auf -e", SuperlativeMayKeepE, "");
    expectAll("Adjektive auf -er", DiphthongsBeforeEr, "");
    expectAll("Adjektive auf -er", LatinEr, "");
    expectAll("Adjektive auf -er", ForeignErMayKeepE, "");
    expectAll("Superlativ mit -est", ConsonantEndings, "");
    expectAll("Superlativ mit -est", Diphthongs, "");
    expectAll("Superlativ mit -est", SuperlativeTakesT, "");
    expectAll("Partizipien", ParticipleEndings, "-");
    expectAll("Partizipien", PlainStUsualAfter, "-");
    std::vector<std::string_view> vowels, irregular;
    for (const VowelUmlaut& row : UmlautVowels) {
        vowels.push_back(row.vowel);
        vowels.push_back(row.umlaut);
    }
    for (const IrregularForm& row : IrregularForms) {
        irregular.push_back(row.positive);
    }
    expectAll("Umlaut", vowels, "");
    expectAll("Unregelmäßige Adjektive", irregular, "");
    // The consonant endings are listed as one enumeration, which the -e rule extends by sch.
    EXPECT_NE(overview.bodies.at("Superlativ mit -est").find(Enumeration(ConsonantEndings)),
              std::string::npos);
}

// The examples give the forms as a question would, the usual one first and the one also allowed
// in parentheses.
TEST(RulesAtAGlance, ExamplesShowTheUsualFormFirst) {
    const Overview overview = Read();
    const std::pair<const char*, const char*> examples[] = {
        {"Regelmäßige Gradung", "schnell – schneller – am schnellsten."},
        {"Regelmäßige Gradung", "offen – offener (auch offner) – am offensten;"},
        {"Regelmäßige Gradung", "besonnen – besonnener – am besonnensten."},
        {"Adjektive auf -er", "bitter – bitterer (auch bittrer) – am bittersten."},
        {"Adjektive auf -er", "illuster – illustrer (auch illusterer) – am illustersten."},
        {"Superlativ mit -est", "frisch – frischer – am frischesten (auch am frischsten);"},
        {"Superlativ mit -est", "neu – neuer – am neuesten (auch am neusten);"},
        {"Superlativ mit -est", "nicht aber bei groß: groß – größer – am größten."},
        {"Partizipien", "gebildet – gebildeter – am gebildetsten (auch am gebildetesten)."},
        {"Umlaut", "gesund – gesünder (auch gesunder) – am gesündesten (auch am gesundesten)."},
        {"Umlaut", "nass – nasser (auch nässer) – am nassesten (auch am nässesten)."},
        {"Unregelmäßige Adjektive", "gut – besser – am besten;"},
        {"Unregelmäßige Adjektive", "Adverb gern wird gesteigert: gern – lieber – am liebsten."},
        {"Unregelmäßige Adjektive", "Bei fit und hip verdoppelt sich der letzte Konsonant: fit "
                                    "– fitter – am fittesten; hip – hipper – am hippsten."},
        {"Mit bestimmtem Artikel in allen Fällen",
         "Nach dem bestimmten Artikel endet das Adjektiv im Nominativ Einzahl und im Akkusativ "
         "Einzahl (weiblich, sächlich) auf -e, sonst auf -en. Beispiele: der schnellere, die "
         "schnellste (Nominativ); den schnelleren, das schnellste (Akkusativ); dem schnelleren, "
         "der schnellsten (Dativ); des schnelleren, der schnellsten (Genitiv); den schnelleren, "
         "den schnellsten (Dativ Mehrzahl)."},
        {"Mit Possessivartikel in allen Fällen",
         "Nach mein, dein, sein und ihr endet das Adjektiv wie nach dem bestimmten Artikel; nur im "
         "Nominativ Einzahl (männlich, sächlich) und im Akkusativ Einzahl (sächlich) hat das "
         "Artikelwort keine Endung. Nach einem Artikelwort ohne Endung zeigt das Adjektiv die "
         "Endung selbst. Ein und kein werden ebenso dekliniert, stehen aber nicht vor dem "
         "Superlativ. Beispiele: mein schnellerer, meine schnellste (Nominativ); meinen "
         "schnelleren, mein schnellstes (Akkusativ); meinem schnelleren, meiner schnellsten "
         "(Dativ); meines schnelleren, meiner schnellsten (Genitiv); meinen schnelleren, meinen "
         "schnellsten (Dativ Mehrzahl)."},
        {"Ohne Artikel in allen Fällen",
         "Ohne Artikel zeigt das Adjektiv die Endung des Artikels (der → -er, die → -e, das → -es, "
         "den → -en, dem → -em), nur im Genitiv Einzahl (männlich, sächlich) endet es auf -en "
         "statt auf -es. Beispiele: schnellerer, schnellste (Nominativ); schnelleren, schnellstes "
         "(Akkusativ); schnellerem, schnellster (Dativ); schnelleren, schnellster (Genitiv); "
         "schnelleren, schnellsten (Dativ Mehrzahl)."},
    };
    for (const auto& [heading, example] : examples) {
        EXPECT_NE(overview.bodies.at(heading).find(example), std::string::npos)
            << heading << ": " << example;
    }
}

// The words a test of every case leaves out are those whose forms the phrase rule does not
// decline, with the comparatives that never decline.
TEST(RulesAtAGlance, NamesTheWordsEveryCaseLeavesOut) {
    std::vector<std::string_view> undeclined;
    for (const IrregularForm& row : IrregularForms) {
        if (!DeclinesAfterArticle(std::string(row.positive))) {
            undeclined.push_back(row.positive);
        }
    }
    ASSERT_EQ(undeclined, (std::vector<std::string_view>{"gern", "gerne", "viel"}));
    EXPECT_NE(Read()
                  .bodies.at("Ohne Artikel in allen Fällen")
                  .find("In keiner dieser drei Arten abgefragt werden " + Enumeration(undeclined) +
                        ", denn lieber und mehr werden nie dekliniert"),
              std::string::npos);
}

} // namespace
} // namespace gradung
