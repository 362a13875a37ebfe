// SPDX-License-Identifier: GPL-3.0-or-later
// "Fehler wiederholen": a test of the words answered wrongly in the last one, and the list of
// those words at the end of every test.
#include "support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <ostream>
#include <set>

namespace gradung::test {
namespace {

// Three words with their forms, and seven that cannot be compared, answered right by leaving
// both fields empty.
struct RightAnswer {
    const char* comparative;
    const char* superlative;
    const char* listed; // its line in the list at the end of a test
};
const std::map<QString, RightAnswer> kComparable = {
    {"gut", {"besser", "am besten", "gut: besser, am besten"}},
    {"hoch", {"höher", "am höchsten", "hoch: höher, am höchsten"}},
    {"schnell", {"schneller", "am schnellsten", "schnell: schneller, am schnellsten"}}};
const std::vector<std::string> kList = {ListLine("gut", "II"),       ListLine("hoch", "II"),
                                        ListLine("schnell", "RR"),   ListLine("tot", "NN"),
                                        ListLine("schwanger", "NN"), ListLine("leer", "NN"),
                                        ListLine("stumm", "NN"),     ListLine("ledig", "NN"),
                                        ListLine("nackt", "NN"),     ListLine("einzig", "NN")};
const QStringList kThree = {"gut", "hoch", "schnell"};

class RepeatMistakes : public WindowTest {
protected:
    // Asks and answers a whole test of the given number of questions, the words of wrong wrongly
    // and the others rightly; returns the positives in the order asked.
    QStringList RunTest(int questions, const QStringList& wrong) {
        QStringList asked;
        for (int question = 1; question <= questions; ++question) {
            Ask();
            EXPECT_EQ(Get<QLabel>("laQuestion")->text(),
                      QStringLiteral("Frage %1/%2:").arg(question).arg(questions));
            const QString positive = Edit("edPos")->text();
            asked << positive;
            QString comparative;
            QString superlative;
            if (wrong.contains(positive)) {
                comparative = QStringLiteral("falsch");
            } else if (kComparable.count(positive)) {
                comparative = QString::fromUtf8(kComparable.at(positive).comparative);
                superlative = QString::fromUtf8(kComparable.at(positive).superlative);
            }
            if (question < questions) {
                Answer(comparative, superlative);
                continue;
            }
            const BoxSeen end =
                CloseBox(QMessageBox::Ok, [&] { Answer(comparative, superlative); });
            EXPECT_EQ(end.text, kTestEnded);
        }
        EXPECT_FALSE(Button()->isEnabled());
        return asked;
    }

    // The list at the end of a test whose words of asked were answered wrongly where in wrong.
    static QString Listed(const QStringList& asked, const QStringList& wrong) {
        QString list = QStringLiteral("Fehler in diesem Test:");
        for (const QString& positive : asked) {
            if (wrong.contains(positive))
                list += u'\n' + QString::fromUtf8(kComparable.at(positive).listed);
        }
        return list;
    }

    // The explanation box at the end of a test: the list of its mistakes, and on its last line
    // how the test compares with the one before.
    QString ListAtEnd() const { return Explanation().section(u'\n', 0, -2); }
    QString ComparisonAtEnd() const { return Explanation().section(u'\n', -1); }

    bool RepeatEnabled() const { return Item("mFileRepeat")->isEnabled(); }
};

TEST_F(RepeatMistakes, AsksExactlyTheWordsAnsweredWronglyThenEnds) {
    Start(kList);
    ChooseNumber(QStringLiteral("10"));
    Choose("mFileNew");
    EXPECT_FALSE(RepeatEnabled());
    const QStringList asked = RunTest(10, kThree);
    EXPECT_EQ(ListAtEnd(), Listed(asked, kThree));
    EXPECT_EQ(ComparisonAtEnd(), QStringLiteral("Erfolg 70 %, der erste Test im Lernstand."));
    ASSERT_TRUE(RepeatEnabled());

    Choose("mFileRepeat");
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:"));
    EXPECT_EQ(Cell(0), QString());
    EXPECT_FALSE(RepeatEnabled()) << "no mistakes in the new test yet";
    const QStringList repeated = RunTest(3, {"hoch"});
    EXPECT_EQ(std::set<QString>(repeated.begin(), repeated.end()),
              std::set<QString>(kThree.begin(), kThree.end()));
    EXPECT_EQ(Cell(0), QStringLiteral("   3"));
    EXPECT_EQ(Cell(2), QStringLiteral("   1"));
    EXPECT_EQ(ListAtEnd(), Listed(repeated, {"hoch"}));
    EXPECT_EQ(ComparisonAtEnd(), QStringLiteral("Erfolg 67 %, im letzten Test 70 %."));
    // A repeat's length is no setting: the number box goes on offering the test's count.
    EXPECT_EQ(AnswerInput(std::nullopt, [this] { Choose("mSettingsQuestions"); }).prefilled,
              QStringLiteral("10"));

    // The repeat test is the last test now: its one mistake is asked again, and then none is left.
    Choose("mFileRepeat");
    EXPECT_EQ(RunTest(1, {}), QStringList({"hoch"}));
    EXPECT_EQ(ListAtEnd(), QStringLiteral("Keine Fehler in diesem Test."));
    EXPECT_EQ(ComparisonAtEnd(), QStringLiteral("Erfolg 100 %, im letzten Test 67 %."));
    EXPECT_FALSE(RepeatEnabled());

    // "Neu" starts an ordinary test of the set count again.
    Choose("mFileNew");
    Ask();
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/10:"));
}

TEST_F(RepeatMistakes, DuringATestRepeatsItsMistakesSoFarWithItsSettings) {
    Start(kList);
    Ask();
    const QString first = Edit("edPos")->text();
    Answer(QStringLiteral("falsch"), QStringLiteral("falsch"));
    EXPECT_TRUE(RepeatEnabled()) << "from the first wrong answer on";
    Ask();
    Choose("mSettingsType2"); // pending until "Neu"

    Choose("mFileRepeat"); // drops the open question
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_TRUE(Edit("edComp")->isEnabled());
    EXPECT_TRUE(Edit("edSup")->isEnabled());
    EXPECT_EQ(RunTest(1, {}), QStringList({first}));

    Choose("mFileNew");
    EXPECT_FALSE(Edit("edComp")->isEnabled());
    EXPECT_FALSE(RepeatEnabled());
}

// Each item of the article in every case, with the right forms its verdict gives: the article
// that begins the noun phrase, then the comparative and the superlative of a word of kThree with
// an ending.
struct CaseMode {
    const char* name;
    const char* item;
    const char* article; // a pattern
};
void PrintTo(const CaseMode& mode, std::ostream* os) {
    *os << mode.name;
}

class RepeatInEveryCase : public RepeatMistakes, public testing::WithParamInterface<CaseMode> {};

// In every case: a whole test whose comparable words are answered wrongly, and its repeat, which
// asks each of them in the article, case, gender and number it was answered wrongly in, so that
// the forms the verdict gave are right. viel and gern, whose forms do not decline, are never
// asked.
TEST_P(RepeatInEveryCase, AWordComesBackWithItsArticleCaseGenderAndNumber) {
    std::vector<std::string> lines = kList;
    lines.push_back(ListLine("viel", "II"));
    lines.push_back(ListLine("gern", "II"));
    Start(lines);
    ChooseNumber(QStringLiteral("10"));
    Choose(GetParam().item);
    Choose("mFileNew");

    struct Wrong {
        QString shown; // in the article field
        QString comparative;
        QString superlative;
    };
    std::map<QString, Wrong> wrong;
    QString listed = QStringLiteral("Fehler in diesem Test:");
    const QString article = QString::fromUtf8(GetParam().article);
    const QRegularExpression verdict(
        QStringLiteral("^Falsch! K: (%1(?:besser|höher|schneller)e[mnrs]?);  "
                       "S: (%1(?:best|höchst|schnellst)e[mnrs]?)$")
            .arg(article));
    for (int question = 1; question <= 10; ++question) {
        SCOPED_TRACE(question);
        Ask();
        const QString positive = Edit("edPos")->text();
        const QString shown = Edit("edArticle")->text();
        ASSERT_TRUE(positive != "viel" && positive != "gern");
        const bool comparable = kThree.contains(positive);
        const QString typed = comparable ? QStringLiteral("falsch") : QString();
        if (question < 10)
            Answer(typed, typed);
        else
            EXPECT_EQ(CloseBox(QMessageBox::Ok, [&] { Answer(typed, typed); }).text, kTestEnded);
        if (!comparable)
            continue;
        const QRegularExpressionMatch forms = verdict.match(Edit("edEval")->text());
        ASSERT_TRUE(forms.hasMatch()) << Edit("edEval")->text().toStdString();
        // The forms begin with the possessive the field names (meinem for mein), or with the form.
        const QString named = shown.section(QStringLiteral(", "), 3);
        if (named == QStringLiteral("ohne Artikel"))
            EXPECT_FALSE(forms.captured(1).contains(u' ')) << shown.toStdString();
        else
            EXPECT_TRUE(forms.captured(1).startsWith(named)) << shown.toStdString();
        wrong[positive] = {shown, forms.captured(1), forms.captured(2)};
        listed +=
            QStringLiteral("\n%1: %2, %3").arg(positive, forms.captured(1), forms.captured(2));
    }
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_EQ(ListAtEnd(), listed);

    Choose("mFileRepeat");
    for (int question = 1; question <= 3; ++question) {
        Ask();
        const QString positive = Edit("edPos")->text();
        ASSERT_EQ(wrong.count(positive), 1u) << positive.toStdString();
        const Wrong& again = wrong.at(positive);
        EXPECT_EQ(Edit("edArticle")->text(), again.shown);
        if (question < 3)
            Answer(again.comparative, again.superlative);
        else
            CloseBox(QMessageBox::Ok, [&] { Answer(again.comparative, again.superlative); });
        EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!")) << positive.toStdString();
        wrong.erase(positive);
    }
    EXPECT_EQ(ListAtEnd(), QStringLiteral("Keine Fehler in diesem Test."));
}

INSTANTIATE_TEST_SUITE_P(Articles, RepeatInEveryCase,
                         testing::Values(CaseMode{"Definite", "mSettingsCases",
                                                  "(?:der|die|das|den|dem|des) "},
                                         CaseMode{"Possessive", "mSettingsCasesPossessive",
                                                  "(?:mein|dein|sein|ihr)(?:e|en|em|er|es)? "},
                                         CaseMode{"None", "mSettingsCasesNone", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatMistakes, ATestEndedBeforeAnyAnswerLeavesTheExplanationBoxAsItWas) {
    Start({});
    Get<QPlainTextEdit>("edDetails")->setPlainText(QStringLiteral("Hinweis beim Start"));
    EXPECT_EQ(CloseBox(QMessageBox::Ok, [this] { Ask(); }).text,
              QStringLiteral("Die Wortliste adjektive.txt enthält kein Wort.") + kOpenListHint);
    EXPECT_EQ(Explanation(), QStringLiteral("Hinweis beim Start"));
}

} // namespace
} // namespace gradung::test
