// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/overview.h"

#include "rules/builders.h"
#include "rules/classify.h"
#include "rules/declension.h"
#include "rules/endings.h"
#include "rules/phrase.h"
#include "rules/text_match.h"
#include "rules/word_tables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace gradung {

namespace {

// The forms of positive as the builders give them: "frisch – frischer – am frischesten (auch am
// frischsten)", the second accepted form in parentheses where there is one.
std::string Example(const std::string& positive, const std::string& code = "RR") {
    const TAdjective entry{positive, code};
    int32_t endingKind = EndingKind::None;
    std::string ending;
    // Every example is a word of the category it stands for.
    const int32_t category = *FittingCategory(entry, false, endingKind, ending);
    std::string comparative, superlative, comparative2, superlative2, explanation;
    BuildForCategory(category, entry, endingKind, ending, comparative, superlative, comparative2,
                     superlative2, explanation);
    const auto withSecond = [](const std::string& first, const std::string& second) {
        return second == first ? first : first + " (auch " + second + ")";
    };
    return positive + " – " + withSecond(comparative, comparative2) + " – " +
           withSecond(SuperlativePhrase(superlative, false, ""),
                      SuperlativePhrase(superlative2, false, ""));
}

// endings as a sentence lists them, each with its hyphen: "-end, -ernd und -elnd". An entry that
// ends in an earlier one is left out, being a case of it for the reader (-eiert of -ert).
std::string Endings(WordList endings) {
    std::vector<std::string> dashed;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        if (MatchEnding(std::string(endings[i]), endings.first(i)).empty()) {
            dashed.push_back("-" + std::string(endings[i]));
        }
    }
    const std::vector<std::string_view> views(dashed.begin(), dashed.end());
    return Enumeration(views);
}

std::string Umlauts() {
    std::vector<std::string_view> vowels, umlauts;
    for (auto row = UmlautVowels.rbegin(); row != UmlautVowels.rend(); ++row) {
        vowels.push_back(row->vowel);
        umlauts.push_back(row->umlaut);
    }
    return "aus " + Enumeration(vowels) + " wird " + Enumeration(umlauts);
}

// Whether the table's forms of row are those of the ending rules but for the doubled consonant
// (fitter, am fittesten).
bool DoublesItsConsonant(const IrregularForm& row) {
    const std::string positive(row.positive);
    return row.comparative == positive + LastChars(positive, 1) + "er";
}

// The words of the table whose forms must be learnt, or the few that only double their last
// consonant (doubling), each as a sentence lists them.
std::string IrregularWords(bool doubling) {
    std::vector<std::string_view> positives;
    for (const IrregularForm& row : IrregularForms) {
        if (DoublesItsConsonant(row) == doubling) {
            positives.push_back(row.positive);
        }
    }
    return Enumeration(positives);
}

// The irregular words whose forms do not decline after an article, and those forms' comparatives,
// each once: "gern, gerne und viel", "lieber und mehr".
std::pair<std::string, std::string> Undeclined() {
    std::vector<std::string_view> positives, comparatives;
    for (const IrregularForm& row : IrregularForms) {
        if (!row.declines) {
            positives.push_back(row.positive);
            if (!InList(row.comparative, comparatives)) {
                comparatives.push_back(row.comparative);
            }
        }
    }
    return {Enumeration(positives), Enumeration(comparatives)};
}

// The forms of schnell in a noun phrase of each case that begins with article (mein for a
// possessive), as the builder and the declension give them: "der schnellere, die schnellste
// (Nominativ); den schnelleren, das schnellste (Akkusativ); …". The cells shown are those where
// the three declensions part.
std::string InEveryCase(CaseArticle article) {
    std::string comparative, superlative, comparative2, superlative2, explanation;
    BuildRegular("schnell", comparative, superlative, comparative2, superlative2, explanation);
    struct Shown {
        int32_t grammaticalCase;
        int32_t comparativeGender;
        int32_t superlativeGender;
        bool plural;
        std::string_view name;
    };
    constexpr Shown shown[] = {
        {GrammaticalCase::Nominative, Gender::Masculine, Gender::Feminine, false, "Nominativ"},
        {GrammaticalCase::Accusative, Gender::Masculine, Gender::Neuter, false, "Akkusativ"},
        {GrammaticalCase::Dative, Gender::Masculine, Gender::Feminine, false, "Dativ"},
        {GrammaticalCase::Genitive, Gender::Neuter, Gender::Feminine, false, "Genitiv"},
        {GrammaticalCase::Dative, Gender::Masculine, Gender::Masculine, true, "Dativ Mehrzahl"},
    };
    std::string text;
    for (const Shown& row : shown) {
        const TNounPhrase comparativePhrase{row.grammaticalCase, row.comparativeGender, row.plural,
                                            article};
        const TNounPhrase superlativePhrase{row.grammaticalCase, row.superlativeGender, row.plural,
                                            article};
        text += text.empty() ? "" : "; ";
        text += DeclinedPhrase(comparative, comparativePhrase) + ", " +
                DeclinedPhrase(superlative, superlativePhrase) + " (" + std::string(row.name) + ")";
    }
    return text;
}

std::string InEveryCaseParagraph(CaseArticle article) {
    return DeclensionRule(article) + " Beispiele: " + InEveryCase(article) + ".";
}

std::string Paragraph(std::string_view heading, const std::string& text) {
    return std::string(heading) + "\n" + text;
}

} // namespace

std::string RulesAtAGlance() {
    const std::string paragraphs[] = {
        Paragraph(
            "Regelmäßige Gradung",
            "Der Komparativ bekommt die Endung -er, der Superlativ -st: " + Example("schnell") +
                ". In einer unbetonten Endung -en darf das -e- im Komparativ nach einem "
                "Konsonanten auch wegfallen, nach n nicht: " +
                Example("offen") + "; " + Example("besonnen") + "."),
        Paragraph("Adjektive auf -e",
                  "Der Komparativ bekommt nur -r. Im Superlativ fällt das -e weg, außer nach " +
                      Enumeration(SuperlativeKeepsEAfter) + ": " + Example("träge") + "; " +
                      Example("leise") + ". Bei " + Enumeration(SuperlativeMayKeepE) +
                      " ist beides gestattet: " + Example(std::string(SuperlativeMayKeepE[0])) +
                      "."),
        Paragraph("Adjektive auf -el",
                  "Im Komparativ fällt das -e- der Endung weg, im Superlativ nicht: " +
                      Example("dunkel") + "."),
        Paragraph(
            "Adjektive auf -er",
            "Nach " + Enumeration(DiphthongsBeforeEr) +
                " fällt das -e- der Endung im Komparativ weg: " + Example("teuer") +
                ". Nach einem Konsonanten darf es in einer unbetonten Endung auch wegfallen: " +
                Example("bitter") + ". Die Fremdwörter " + Enumeration(LatinEr) +
                " verlieren es immer, " + Enumeration(ForeignErMayKeepE) +
                " meist: " + Example(std::string(LatinEr[0])) + "; " +
                Example(std::string(ForeignErMayKeepE[0])) + "."),
        Paragraph(
            "Superlativ mit -est",
            "Nach " + Enumeration(ConsonantEndings) +
                " bekommt der Superlativ ein zusätzliches -e-: " + Example("rund") + "; " +
                Example("süß") + "; nicht aber bei " + Enumeration(SuperlativeTakesT) + ": " +
                Example(std::string(SuperlativeTakesT[0]), "UU") + ". Nach " + std::string(Sch) +
                " (nicht bei -" + std::string(Isch) + "), nach " + std::string(VowelAndH) +
                " und nach einem Diphthong (" + JoinedWords(Diphthongs, ", ") +
                ") ist -est üblich, -st ebenfalls gestattet: " + Example("frisch") + "; " +
                Example("früh") + "; " + Example("neu") + "; aber " + Example("praktisch") + "."),
        Paragraph("Partizipien", "Partizipien auf " + Endings(ParticipleEndings) +
                                     " bekommen im Superlativ nur -st: " + Example("dringend") +
                                     ". Nach den unbetonten Endungen " +
                                     Endings(PlainStUsualAfter) +
                                     " eines Partizips ist -st üblich, -est ebenfalls gestattet: " +
                                     Example("gebildet") + "."),
        Paragraph("Umlaut",
                  "Einige Adjektive bekommen im Komparativ und Superlativ einen Umlaut (" +
                      Umlauts() + "); bei den meisten ist er Pflicht: " + Example("alt", "UU") +
                      "; " + Example("jung", "UU") +
                      ". Bei manchen ist der Umlaut üblich und die Form ohne Umlaut gestattet: " +
                      Example("gesund", "UR") +
                      ". Bei anderen ist die Form ohne Umlaut üblich und der Umlaut gestattet: " +
                      Example("nass", "RU") + "."),
        Paragraph("Unregelmäßige Adjektive",
                  "Die Formen von " + IrregularWords(false) +
                      " muss man lernen: " + Example("gut", "II") + "; " + Example("hoch", "II") +
                      ". Auch das Adverb gern wird gesteigert: " + Example("gern", "II") +
                      ". Bei " + IrregularWords(true) + " verdoppelt sich der letzte Konsonant: " +
                      Example("fit", "II") + "; " + Example("hip", "II") + "."),
        Paragraph("Nicht steigerbare Adjektive",
                  "Manche Adjektive lassen sich nicht steigern, etwa tot, schwanger oder einzig; "
                  "dann bleiben beide Felder leer."),
        Paragraph("Umgangssprache",
                  "Manche Adjektive sind nur in der Umgangssprache steigerbar, etwa " +
                      Example("optimal") +
                      ". Richtig sind dann diese Formen oder zwei leere Felder; wo die Regel zwei "
                      "Formen kennt, gilt nur die übliche."),
        Paragraph("Mit bestimmtem Artikel in allen Fällen",
                  InEveryCaseParagraph(CaseArticle::Definite)),
        Paragraph("Mit Possessivartikel in allen Fällen",
                  InEveryCaseParagraph(CaseArticle::Possessive)),
        Paragraph("Ohne Artikel in allen Fällen",
                  InEveryCaseParagraph(CaseArticle::None) +
                      " In keiner dieser drei Arten abgefragt werden " + Undeclined().first +
                      ", denn " + Undeclined().second +
                      " werden nie dekliniert (der liebste ist der Superlativ von lieb)."),
        // Where to practise the rules above that keep going wrong.
        Paragraph("Lernstand und Schwächen",
                  "Jede Antwort wird gleich gespeichert, nur auf diesem Computer. „Datei › "
                  "Lernstand …“ (Strg+L) zeigt den Erfolg jedes Tages, jede Regel unter der "
                  "Überschrift ihres Absatzes hier und die Wörter, die am häufigsten falsch "
                  "waren. „Datei › Schwächen üben“ fragt die fälligen Wörter noch einmal so, wie "
                  "sie falsch beantwortet wurden, die der schwächsten Regeln zuerst: ein falsch "
                  "beantwortetes Wort gleich, ein richtig beantwortetes nach immer längerer Zeit."),
    };
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        text += (text.empty() ? "" : "\n\n") + paragraph;
    }
    return text;
}

} // namespace gradung
