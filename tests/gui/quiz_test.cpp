// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz through the window: settings and "Neu", the question and answer steps, the statistics
// and the end of a test.
#include "gradung_product.h"
#include "support.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <map>
#include <ostream>
#include <set>

namespace gradung::test {
namespace {

// Ten adjectives whose forms are beyond doubt, each with the opening of its explanation.
struct Forms {
    const char* comparative;
    const char* superlative;
    const char* explanation;
};
const char* const kIrregular =
    "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung haben.";
const char* const kRegular = "Regelmäßige Gradung. ";
const char* const kUmlaut = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ "
                            "und Superlativ einen Umlaut bekommen müssen.";
const std::map<QString, Forms> kTen = {
    {"gut", {"besser", "am besten", kIrregular}},
    {"hoch", {"höher", "am höchsten", kIrregular}},
    {"nah", {"näher", "am nächsten", kIrregular}},
    {"viel", {"mehr", "am meisten", kIrregular}},
    {"gern", {"lieber", "am liebsten", kIrregular}},
    {"schnell", {"schneller", "am schnellsten", kRegular}},
    {"klein", {"kleiner", "am kleinsten", kRegular}},
    {"alt", {"älter", "am ältesten", kUmlaut}},
    {"klug", {"klüger", "am klügsten", kUmlaut}},
    {"leise", {"leiser", "am leisesten", "Bei Adjektiven, die auf ein unbetontes -e enden"}},
};
const std::vector<std::string> kTenLines = {ListLine("gut", "II"),   ListLine("hoch", "II"),
                                            ListLine("nah", "II"),   ListLine("viel", "II"),
                                            ListLine("gern", "II"),  ListLine("schnell", "RR"),
                                            ListLine("klein", "RR"), ListLine("alt", "UU"),
                                            ListLine("klug", "UU"),  ListLine("leise", "RR")};

class WholeTest : public WindowTest {};

TEST_F(WholeTest, TenQuestionsRightAndWrongThenNeu) {
    Start(kTenLines);
    ChooseNumber(QStringLiteral("10"));
    Choose("mFileNew");

    // Right at the first and the last two; the rest wrong. Column 1 of the grid after each.
    struct Step {
        bool right;
        const char* cells[4];
    };
    const Step steps[] = {
        {true, {"   1", "   1", "   0", " 100%"}},  {false, {"   2", "   1", "   1", "  50%"}},
        {false, {"   3", "   1", "   2", "  33%"}}, {false, {"   4", "   1", "   3", "  25%"}},
        {false, {"   5", "   1", "   4", "  20%"}}, {false, {"   6", "   1", "   5", "  17%"}},
        {false, {"   7", "   1", "   6", "  14%"}}, {false, {"   8", "   1", "   7", "  12%"}},
        {true, {"   9", "   2", "   7", "  22%"}},  {true, {"  10", "   3", "   7", "  30%"}}};
    QStringList asked;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        Ask();
        EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage %1/10:").arg(i + 1));
        EXPECT_EQ(Edit("edEval")->text(), QString());
        EXPECT_FALSE(IsRed("edComp"));
        const QString positive = Edit("edPos")->text();
        ASSERT_EQ(kTen.count(positive), 1u) << positive.toStdString();
        EXPECT_FALSE(asked.contains(positive)) << "asked twice: " << positive.toStdString();
        asked << positive;
        const Forms& forms = kTen.at(positive);
        const QString comparative = QString::fromUtf8(forms.comparative);
        const QString superlative = QString::fromUtf8(forms.superlative);

        if (i == 9) {
            BoxSeen end = CloseBox(QMessageBox::Ok, [&] { Answer(comparative, superlative); });
            EXPECT_EQ(end.title, QStringLiteral(GRADUNG_DISPLAY_NAME));
            EXPECT_EQ(end.text, kTestEnded);
            EXPECT_EQ(end.icon, QMessageBox::Information);
            EXPECT_EQ(end.buttons, QMessageBox::Ok);
            EXPECT_FALSE(Button()->isEnabled());
        } else if (steps[i].right) {
            Answer(comparative, superlative);
            EXPECT_EQ(window->focusWidget(), Button());
        } else {
            Answer(QStringLiteral("falsch"), superlative + u'X');
        }
        EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
        EXPECT_EQ(Edit("edEval")->text(),
                  steps[i].right
                      ? QStringLiteral("Richtig!")
                      : QStringLiteral("Falsch! K: %1;  S: %2").arg(comparative, superlative));
        EXPECT_EQ(IsRed("edComp"), !steps[i].right);
        EXPECT_EQ(IsRed("edSup"), !steps[i].right);
        const QString details = Explanation();
        if (i == 9) { // the end of the test lists its mistakes in place of the explanation
            QString mistakes = QStringLiteral("Fehler in diesem Test:");
            int right = 0;
            for (int k = 0; k < 10; ++k) {
                if (steps[k].right && ++right)
                    continue;
                const Forms& wrong = kTen.at(asked[k]);
                mistakes += QStringLiteral("\n%1: %2, %3")
                                .arg(asked[k], QString::fromUtf8(wrong.comparative),
                                     QString::fromUtf8(wrong.superlative));
            }
            // and says how it compares: this window's store is new.
            mistakes +=
                QStringLiteral("\nErfolg %1 %, der erste Test im Lernstand.").arg(right * 10);
            EXPECT_EQ(details, mistakes);
        } else {
            EXPECT_TRUE(details.startsWith(QString::fromUtf8(forms.explanation)));
        }
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Cell(row), QString::fromLatin1(steps[i].cells[row])) << "row " << row;
    }

    Choose("mFileNew");
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:"));
    for (const char* edit : {"edPos", "edComp", "edSup", "edEval"})
        EXPECT_EQ(Edit(edit)->text(), QString()) << edit;
    EXPECT_FALSE(IsRed("edComp"));
    EXPECT_TRUE(Explanation().isEmpty());
    EXPECT_EQ(Cell(3), QString());

    // The whole list can be asked again; "Neu" drops an open question.
    Ask();
    Choose("mFileNew");
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    Ask();
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/10:"));
}

// The judging itself is the core's; here, that each field gets its own mark and the explanation
// box the explanation.
TEST_F(WholeTest, EachWrongFieldAloneTurnsRed) {
    Start({ListLine("gut", "II"), ListLine("hoch", "II")});
    const std::map<QString, std::pair<QString, QString>> right = {
        {"gut", {"besser", "am besten"}}, {"hoch", {"höher", "am höchsten"}}};
    for (const bool comparativeWrong : {false, true}) {
        SCOPED_TRACE(comparativeWrong ? "comparative wrong" : "superlative wrong");
        Ask();
        const auto& [comparative, superlative] = right.at(Edit("edPos")->text());
        Answer(comparativeWrong ? QStringLiteral("x") : comparative,
               comparativeWrong ? superlative : QStringLiteral("x"));
        EXPECT_EQ(IsRed("edComp"), comparativeWrong);
        EXPECT_EQ(IsRed("edSup"), !comparativeWrong);
        EXPECT_EQ(Edit("edEval")->text(),
                  QStringLiteral("Falsch! K: %1;  S: %2").arg(comparative, superlative));
        EXPECT_EQ(Explanation(), QString::fromUtf8(kIrregular));
    }
}

// Written and typed with combining marks (u and U+0308), as some editors and keyboards do, the
// words are their precomposed twins: the positive shows composed, the right answer typed so is
// right, and the verdict of a wrong one gives the composed forms.
TEST_F(WholeTest, CombiningMarksCountAsTheLetterTheyMake) {
    Start({"mu\xCC\x88"
           "de           RR",
           "u\xCC\x88"
           "bel"});
    struct Typed {
        QString comparative, superlative; // right, with combining marks
        QString verdict;                  // for a wrong superlative
    };
    const QString u = QStringLiteral("u\u0308");
    const std::map<QString, Typed> words = {
        {QStringLiteral("müde"),
         {QStringLiteral("m%1der").arg(u), QStringLiteral("am m%1desten").arg(u),
          QStringLiteral("Falsch! K: müder;  S: am müdesten")}},
        {QStringLiteral("übel"),
         {QStringLiteral("%1bler").arg(u), QStringLiteral("am %1belsten").arg(u),
          QStringLiteral("Falsch! K: übler;  S: am übelsten")}}};
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Ask();
        const auto word = words.find(Edit("edPos")->text());
        ASSERT_NE(word, words.end()) << Edit("edPos")->text().toStdString();
        Answer(word->second.comparative, right ? word->second.superlative : u);
        EXPECT_EQ(Edit("edEval")->text(),
                  right ? QStringLiteral("Richtig!") : word->second.verdict);
        EXPECT_FALSE(IsRed("edComp"));
    }
}

// An explanation longer than its box shows from its start, the rule of the word.
TEST_F(WholeTest, ALongExplanationShowsItsStart) {
    Start({ListLine("heiser", "nR")});
    Choose("mSettingsCases");
    Choose("mFileNew");
    Ask();
    Answer(QString(), QString());
    const QScrollBar* scroll = Get<QPlainTextEdit>("edDetails")->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "longer than the box";
    EXPECT_EQ(scroll->value(), 0);
}

// A blank at an end makes the answer wrong, as any other character would; since the right form
// shown then looks just like it, the explanation box says why first.
TEST_F(WholeTest, BlankAtAnEndIsWrongAndTold) {
    Start({ListLine("gut", "II")});
    Ask();
    Answer(QStringLiteral("besser "), QStringLiteral("am besten"));
    EXPECT_TRUE(IsRed("edComp"));
    EXPECT_FALSE(IsRed("edSup"));
    const QStringList lines = Explanation().split(u'\n');
    EXPECT_EQ(lines.first(),
              QStringLiteral("Ihre Antwort hat ein Leerzeichen am Anfang oder Ende."));
    EXPECT_TRUE(lines.value(1).startsWith(QString::fromUtf8(kIrregular)))
        << lines.value(1).toStdString();
}

// The second click of a double click on "Frage" comes while the button already says "Antwort":
// it must not judge the answer not yet typed.
class DoubleClick : public WindowTest {
protected:
    // The system's interval, which the other tests set to nothing.
    void SetUp() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(-1); }
    void TearDown() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(0); }
};

TEST_F(DoubleClick, OnFrageAsksWithoutAnswering) {
    Start(kTenLines);
    // As the system delivers a double click: a click, then a press that is also a double click.
    QTest::mouseClick(Button(), Qt::LeftButton);
    QTest::mousePress(Button(), Qt::LeftButton);
    QTest::mouseDClick(Button(), Qt::LeftButton);
    QTest::mouseRelease(Button(), Qt::LeftButton);
    EXPECT_EQ(Button()->text(), QStringLiteral("Antwort"));
    EXPECT_EQ(Edit("edEval")->text(), QString());
    EXPECT_EQ(Cell(0), QString()) << "nothing was judged";

    // A click once the interval is over answers.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(Button(), Qt::LeftButton);
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_EQ(Cell(0), QStringLiteral("   1"));
}

// A new test, or a repeat, begins where Return asks its first question, wherever the keyboard was
// in the test before.
TEST_F(WholeTest, NeuAndRepeatPutTheKeyboardOnFrage) {
    Start(kTenLines);
    const auto returnAsks = [this](const char* item) {
        EXPECT_EQ(window->focusWidget(), Button()) << item;
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Button()->text(), QStringLiteral("Antwort")) << item;
        EXPECT_TRUE(Get<QLabel>("laQuestion")->text().startsWith(QStringLiteral("Frage 1/")))
            << item;
    };
    Ask();
    TypeText(Edit("edComp"), QStringLiteral("falsch"));
    Choose("mFileNew");
    returnAsks("mFileNew");

    Answer(QStringLiteral("falsch"), QStringLiteral("falsch"));
    Edit("edComp")->setFocus();
    Choose("mFileRepeat");
    returnAsks("mFileRepeat");
}

// The second click of a double click on "Antwort", or a second Return, would ask the next question
// and wipe the verdict before it could be read; once the interval is over, either asks.
TEST_F(DoubleClick, OnAntwortJudgesWithoutAskingTheNext) {
    Start(kTenLines);
    const auto judge = [this] {
        Ask();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        Button()->click();
        EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    };
    judge();
    QTest::mousePress(Button(), Qt::LeftButton);
    QTest::mouseDClick(Button(), Qt::LeftButton);
    QTest::mouseRelease(Button(), Qt::LeftButton);
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage")) << "the double click asked";
    EXPECT_FALSE(Edit("edEval")->text().isEmpty()) << "the verdict was wiped";

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    judge();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(Button(), key);
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage")) << "a second key stroke asked";

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::keyClick(Button(), Qt::Key_Return);
    EXPECT_EQ(Button()->text(), QStringLiteral("Antwort"));
    EXPECT_EQ(Cell(0), QStringLiteral("   2"));
}

// Space and Return are no double click: on the button they answer at once.
TEST_F(DoubleClick, KeysOnTheButtonAnswerAtOnce) {
    Start(kTenLines);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // After the interval that guards the verdict of the answer before.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(Button(), Qt::LeftButton);
        Button()->setFocus();
        QTest::keyClick(Button(), key);
        EXPECT_EQ(Button()->text(), QStringLiteral("Frage")) << key;
    }
    EXPECT_EQ(Cell(0), QStringLiteral("   2"));
}

// The number box: what is typed, and the count of the next test.
struct Count {
    const char* name;
    std::optional<QString> typed; // none: Cancel
    int next;
    bool error;
};
void PrintTo(const Count& c, std::ostream* os) {
    *os << c.name;
}

class NumberBox : public WindowTest, public ::testing::WithParamInterface<Count> {};

TEST_P(NumberBox, SetsThePendingCount) {
    const Count& c = GetParam();
    Start(kTenLines);
    ChooseNumber(QStringLiteral("30")); // pending 30, running still 20

    BoxSeen error;
    const InputSeen box = AnswerInput(c.typed, [&] {
        error = CloseBox(QMessageBox::Ok, [this] { Choose("mSettingsQuestions"); });
    });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral(GRADUNG_DISPLAY_NAME));
    EXPECT_EQ(box.prompt, QStringLiteral("Anzahl der Fragen"));
    EXPECT_EQ(box.prefilled, QStringLiteral("20"));
    EXPECT_TRUE(box.buttons.contains(QStringLiteral("Abbrechen")))
        << box.buttons.join(u',').toStdString();
    EXPECT_EQ(error.shown, c.error);
    if (c.error) {
        EXPECT_EQ(error.text,
                  QStringLiteral("\"%1\" is an invalid integer.").arg(*c.typed) + kErrorTail);
        EXPECT_EQ(error.icon, QMessageBox::Critical);
    }

    Ask(); // the running test keeps its count
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/20:"));
    Choose("mFileNew");
    Ask();
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/%1:").arg(c.next));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, NumberBox,
    ::testing::Values(Count{"TwentyFive", "25", 25, false}, Count{"Ten", "10", 10, false},
                      Count{"FiveIsRaised", "5", 10, false},
                      Count{"NegativeIsRaised", "-3", 10, false},
                      Count{"NoUpperBound", "1000", 1000, false},
                      Count{"EmptyChangesNothing", "", 30, false},
                      Count{"CancelTakesTheRunningCount", std::nullopt, 20, false},
                      Count{"LettersAreAnError", "abc", 30, true}),
    [](const auto& info) { return std::string(info.param.name); });

class Settings : public WindowTest {
protected:
    // Answers gut, asked in every case, with its forms there on an even round, else with its
    // forms alone, which the verdict then corrects to them.
    void AnswerGut(int round, const QString& comparative, const QString& superlative) const {
        if (round % 2 == 0) {
            Answer(comparative, superlative);
            EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"))
                << comparative.toStdString();
        } else {
            Answer(QStringLiteral("besser"), QStringLiteral("am besten"));
            EXPECT_EQ(Edit("edEval")->text(),
                      QStringLiteral("Falsch! K: %1;  S: %2").arg(comparative, superlative));
        }
    }

    // Unticks item, which asked in every case: the running test goes on with the article, and
    // from the next Neu the forms are asked alone again.
    void UntickEveryCase(const char* item) const {
        Choose(item);
        EXPECT_FALSE(Item(item)->isChecked());
        EXPECT_TRUE(Edit("edArticle")->isVisible());
        Choose("mFileNew");
        EXPECT_FALSE(Edit("edArticle")->isVisible());
        Ask();
        Answer(QStringLiteral("besser"), QStringLiteral("am besten"));
        EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
    }
};

TEST_F(Settings, FormsAskedChangeAtNeuOnly) {
    Start(kTenLines);
    Choose("mSettingsType2");
    EXPECT_TRUE(Edit("edComp")->isEnabled());
    Ask();
    EXPECT_EQ(window->focusWidget(), Edit("edComp")) << "both forms until Neu";
    Answer(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(IsRed("edComp"));

    Choose("mFileNew");
    EXPECT_FALSE(Edit("edComp")->isEnabled());
    EXPECT_TRUE(Edit("edSup")->isEnabled());
    Ask();
    EXPECT_EQ(window->focusWidget(), Edit("edSup"));

    Choose("mSettingsType1");
    Choose("mFileNew");
    EXPECT_TRUE(Edit("edComp")->isEnabled());
    EXPECT_FALSE(Edit("edSup")->isEnabled());
}

TEST_F(Settings, ArticleShowsGenderAndNumberAndShapesTheSuperlative) {
    Start({ListLine("gut", "II")});
    Choose("mSettingsType2");
    Choose("mSettingsSup");
    EXPECT_FALSE(Edit("edArticle")->isVisible()) << "only from Neu on";
    const std::map<QString, QString> expected = {
        {"männlich, Einzahl", "der beste"},   {"weiblich, Einzahl", "die beste"},
        {"sächlich, Einzahl", "das beste"},   {"männlich, Mehrzahl", "die besten"},
        {"weiblich, Mehrzahl", "die besten"}, {"sächlich, Mehrzahl", "die besten"}};
    std::set<QString> seen;
    for (int i = 0; i < 40; ++i) {
        Choose("mFileNew");
        ASSERT_TRUE(Edit("edArticle")->isVisible());
        ASSERT_TRUE(Get<QLabel>("laArticle")->isVisible());
        Ask();
        const QString article = Edit("edArticle")->text();
        ASSERT_EQ(expected.count(article), 1u) << article.toStdString();
        seen.insert(article);
        Answer(QString(), QStringLiteral("?"));
        EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Falsch! S: ") + expected.at(article));
    }
    EXPECT_GE(seen.size(), 4u) << "genders and numbers are drawn";

    Choose("mSettingsSup");
    Choose("mFileNew");
    EXPECT_FALSE(Edit("edArticle")->isVisible());
    EXPECT_FALSE(Get<QLabel>("laArticle")->isVisible());
}

// gut in every case, by the field's text with the gender left out of the plural, which has one
// form for all three.
const std::map<QString, std::pair<QString, QString>> kGutInEveryCase = {
    {"Nom., männlich, Einzahl", {"der bessere", "der beste"}},
    {"Nom., weiblich, Einzahl", {"die bessere", "die beste"}},
    {"Nom., sächlich, Einzahl", {"das bessere", "das beste"}},
    {"Nom., Mehrzahl", {"die besseren", "die besten"}},
    {"Akk., männlich, Einzahl", {"den besseren", "den besten"}},
    {"Akk., weiblich, Einzahl", {"die bessere", "die beste"}},
    {"Akk., sächlich, Einzahl", {"das bessere", "das beste"}},
    {"Akk., Mehrzahl", {"die besseren", "die besten"}},
    {"Dat., männlich, Einzahl", {"dem besseren", "dem besten"}},
    {"Dat., weiblich, Einzahl", {"der besseren", "der besten"}},
    {"Dat., sächlich, Einzahl", {"dem besseren", "dem besten"}},
    {"Dat., Mehrzahl", {"den besseren", "den besten"}},
    {"Gen., männlich, Einzahl", {"des besseren", "des besten"}},
    {"Gen., weiblich, Einzahl", {"der besseren", "der besten"}},
    {"Gen., sächlich, Einzahl", {"des besseren", "des besten"}},
    {"Gen., Mehrzahl", {"der besseren", "der besten"}}};

QString WithoutPluralGender(QString shown) {
    static const QRegularExpression gender(QStringLiteral(", [a-zä]+lich, Mehrzahl$"));
    return shown.replace(gender, QStringLiteral(", Mehrzahl"));
}

TEST_F(Settings, EveryCaseAsksBothFormsWithTheArticleFromNeuOn) {
    Start({ListLine("gut", "II")});
    Choose("mSettingsCases");
    EXPECT_TRUE(Item("mSettingsCases")->isChecked());
    EXPECT_FALSE(Item("mSettingsSup")->isChecked()) << "each item has its own mark";
    Ask();
    EXPECT_FALSE(Edit("edArticle")->isVisible()) << "only from Neu on";
    Answer(QStringLiteral("besser"), QStringLiteral("am besten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));

    std::set<QString> seen;
    for (int i = 0; i < 60; ++i) {
        Choose("mFileNew");
        ASSERT_TRUE(Edit("edArticle")->isVisible());
        ASSERT_TRUE(Get<QLabel>("laArticle")->isVisible());
        Ask();
        const QString shown = WithoutPluralGender(Edit("edArticle")->text());
        ASSERT_EQ(kGutInEveryCase.count(shown), 1u) << shown.toStdString();
        seen.insert(shown);
        const auto& [comparative, superlative] = kGutInEveryCase.at(shown);
        AnswerGut(i, comparative, superlative);
        EXPECT_TRUE(Explanation().endsWith(QStringLiteral(
            "\nNach dem bestimmten Artikel endet das Adjektiv im Nominativ Einzahl und im "
            "Akkusativ Einzahl (weiblich, sächlich) auf -e, sonst auf -en.")))
            << Explanation().toStdString();
    }
    EXPECT_GE(seen.size(), 10u) << "cases, genders and numbers are drawn";

    // With the superlative's article set as well, every case still holds; unset, both are gone at
    // the next Neu only.
    Choose("mSettingsSup");
    Choose("mFileNew");
    Ask();
    EXPECT_EQ(kGutInEveryCase.count(WithoutPluralGender(Edit("edArticle")->text())), 1u);
    Choose("mSettingsSup");
    UntickEveryCase("mSettingsCases");
}

// gut after a possessive (%1 stands for it: meinem besseren) and without an article, by the
// field's text without the article and with the gender left out of the plural: the mixed and the
// strong declension as the grammars' tables give them.
struct GutDeclined {
    QString comparative;
    QString superlative;
};
const std::map<QString, std::pair<GutDeclined, GutDeclined>> kGutAfterPossessiveAndAlone = {
    {"Nom., männlich, Einzahl", {{"%1 besserer", "%1 bester"}, {"besserer", "bester"}}},
    {"Nom., weiblich, Einzahl", {{"%1e bessere", "%1e beste"}, {"bessere", "beste"}}},
    {"Nom., sächlich, Einzahl", {{"%1 besseres", "%1 bestes"}, {"besseres", "bestes"}}},
    {"Nom., Mehrzahl", {{"%1e besseren", "%1e besten"}, {"bessere", "beste"}}},
    {"Akk., männlich, Einzahl", {{"%1en besseren", "%1en besten"}, {"besseren", "besten"}}},
    {"Akk., weiblich, Einzahl", {{"%1e bessere", "%1e beste"}, {"bessere", "beste"}}},
    {"Akk., sächlich, Einzahl", {{"%1 besseres", "%1 bestes"}, {"besseres", "bestes"}}},
    {"Akk., Mehrzahl", {{"%1e besseren", "%1e besten"}, {"bessere", "beste"}}},
    {"Dat., männlich, Einzahl", {{"%1em besseren", "%1em besten"}, {"besserem", "bestem"}}},
    {"Dat., weiblich, Einzahl", {{"%1er besseren", "%1er besten"}, {"besserer", "bester"}}},
    {"Dat., sächlich, Einzahl", {{"%1em besseren", "%1em besten"}, {"besserem", "bestem"}}},
    {"Dat., Mehrzahl", {{"%1en besseren", "%1en besten"}, {"besseren", "besten"}}},
    {"Gen., männlich, Einzahl", {{"%1es besseren", "%1es besten"}, {"besseren", "besten"}}},
    {"Gen., weiblich, Einzahl", {{"%1er besseren", "%1er besten"}, {"besserer", "bester"}}},
    {"Gen., sächlich, Einzahl", {{"%1es besseren", "%1es besten"}, {"besseren", "besten"}}},
    {"Gen., Mehrzahl", {{"%1er besseren", "%1er besten"}, {"besserer", "bester"}}}};

// The two items of the article in every case whose field names the article as well.
struct NamedArticle {
    const char* name;
    const char* item;
    bool possessive;
};
void PrintTo(const NamedArticle& mode, std::ostream* os) {
    *os << mode.name;
}

class NamedArticleTest : public Settings, public testing::WithParamInterface<NamedArticle> {};

// A whole test in each: pending until Neu; each question names case, gender, number and the
// article (or that there is none); both forms are typed with it; the explanation closes with the
// rule of the ending, this question's form as its example; unticked, the next Neu asks the forms
// alone again.
TEST_P(NamedArticleTest, AsksBothFormsWithTheArticleItNames) {
    const NamedArticle& mode = GetParam();
    Start({ListLine("gut", "II")});
    Choose(mode.item);
    Ask();
    EXPECT_FALSE(Edit("edArticle")->isVisible()) << "only from Neu on";
    Answer(QStringLiteral("besser"), QStringLiteral("am besten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));

    static const QRegularExpression named(
        QStringLiteral("^(.+), (mein|dein|sein|ihr|ohne Artikel)$"));
    std::set<QString> seen;
    for (int i = 0; i < 60; ++i) {
        Choose("mFileNew");
        ASSERT_TRUE(Edit("edArticle")->isVisible());
        Ask();
        const QString shown = Edit("edArticle")->text();
        const QRegularExpressionMatch parts = named.match(shown);
        ASSERT_TRUE(parts.hasMatch()) << shown.toStdString();
        const QString article = parts.captured(2);
        ASSERT_EQ(article == QStringLiteral("ohne Artikel"), !mode.possessive)
            << shown.toStdString();
        const QString cell = WithoutPluralGender(parts.captured(1));
        ASSERT_EQ(kGutAfterPossessiveAndAlone.count(cell), 1u) << shown.toStdString();
        seen.insert(shown);
        const auto& [afterPossessive, alone] = kGutAfterPossessiveAndAlone.at(cell);
        const GutDeclined& forms = mode.possessive ? afterPossessive : alone;
        const QString comparative =
            QString(forms.comparative).replace(QStringLiteral("%1"), article);
        const QString superlative =
            QString(forms.superlative).replace(QStringLiteral("%1"), article);
        AnswerGut(i, comparative, superlative);
        const QString rule = Explanation().section(u'\n', -1);
        EXPECT_TRUE(rule.startsWith(mode.possessive ? QStringLiteral("Nach einem Artikelwort ")
                                                    : QStringLiteral("Ohne Artikel zeigt ")) &&
                    rule.endsWith(QStringLiteral(" → %1.").arg(comparative)))
            << rule.toStdString();
    }
    EXPECT_GE(seen.size(), mode.possessive ? 25u : 12u) << "cases, genders, numbers, articles";

    UntickEveryCase(mode.item);
}

INSTANTIATE_TEST_SUITE_P(Articles, NamedArticleTest,
                         testing::Values(NamedArticle{"Possessive", "mSettingsCasesPossessive",
                                                      true},
                                         NamedArticle{"None", "mSettingsCasesNone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, OnlyComparableSwitchedOnActsFromTheNextQuestion) {
    // Until "Neu" the not comparable category is still drawn; nothing fits it any more.
    Start({ListLine("tot", "NN"), ListLine("klein", "RR"), ListLine("schnell", "RR"),
           ListLine("optimal", "nR")});
    Choose("mSettingsExists");
    for (int i = 0; i < 2; ++i) {
        Ask();
        EXPECT_TRUE(Edit("edPos")->text() == "klein" || Edit("edPos")->text() == "schnell")
            << Edit("edPos")->text().toStdString();
        Answer(QString(), QString());
    }
    BoxSeen none = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    EXPECT_TRUE(none.shown);
}

TEST_F(Settings, OnlyComparableSwitchedOffLetsColloquialEntriesInAtOnce) {
    Start({ListLine("optimal", "nR"), ListLine("klein", "RR")});
    Choose("mSettingsExists");
    Choose("mFileNew");
    Choose("mSettingsExists");
    for (int i = 0; i < 2; ++i) {
        Ask();
        Answer(QString(), QString());
    }
    EXPECT_TRUE(Button()->isEnabled()) << "both entries were asked";
}

// A list that cannot supply the next question ends the test at once instead of drawing forever;
// one that holds no word to ask says so from the start, and again when asked.
struct Exhausted {
    const char* name;
    std::vector<std::string> lines;
    int answeredBefore;
    bool onlyComparable;
    const char* noWord = nullptr; // the sentence that says the list holds none, else kNoneLeft
    const char* ended = nullptr;  // the box's sentence where the list has words but the mark
                                  // keeps them all out
};
void PrintTo(const Exhausted& c, std::ostream* os) {
    *os << c.name;
}

class NoQuestionLeft : public WindowTest, public ::testing::WithParamInterface<Exhausted> {};

TEST_P(NoQuestionLeft, EndsTheTestWithABox) {
    const Exhausted& e = GetParam();
    Start(e.lines);
    // Its first sentence; the lines after it tell why, as for any list.
    EXPECT_EQ(Explanation().section(u'\n', 0, 0), QString::fromUtf8(e.noWord ? e.noWord : ""));
    if (e.onlyComparable) {
        Choose("mSettingsExists");
        Choose("mFileNew");
    }
    for (int i = 0; i < e.answeredBefore; ++i) {
        Ask();
        Answer(QString(), QString());
    }
    const QString label = Get<QLabel>("laQuestion")->text();
    BoxSeen box = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral(GRADUNG_DISPLAY_NAME));
    EXPECT_EQ(box.text, e.noWord  ? QString::fromUtf8(e.noWord) + kOpenListHint
                        : e.ended ? QString::fromUtf8(e.ended)
                                  : kNoneLeft);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_FALSE(Button()->isEnabled());
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), label) << "no question was counted";
    EXPECT_EQ(Cell(0),
              e.answeredBefore ? QStringLiteral("   %1").arg(e.answeredBefore) : QString());
}

// Which lists have no question left is the core's to test; here, the box and the window after it.
INSTANTIATE_TEST_SUITE_P(
    Lists, NoQuestionLeft,
    ::testing::Values(
        Exhausted{"EmptyList", {}, 0, false, "Die Wortliste adjektive.txt enthält kein Wort."},
        Exhausted{"OnlyLineEnds",
                  {"", "", ""},
                  0,
                  false,
                  "Die Wortliste adjektive.txt enthält kein Wort."},
        Exhausted{"NoWordToAsk",
                  {ListLine("gut", "rr")},
                  0,
                  false,
                  "Die Wortliste adjektive.txt enthält kein Wort, das abgefragt werden kann."},
        Exhausted{"EveryEntryAsked", {ListLine("gut", "II"), ListLine("alt", "UU")}, 2, false},
        Exhausted{"NoComparableWord",
                  {ListLine("tot", "NN"), ListLine("optimal", "nR")},
                  0,
                  true,
                  nullptr,
                  "Die Wortliste adjektive.txt enthält kein steigerbares Adjektiv, und "
                  "„Einstellungen › Nur steigerbare Adjektive“ ist eingeschaltet. Ende des Tests."},
        Exhausted{
            "OnlyNotComparableLeft", {ListLine("schnell", "RR"), ListLine("tot", "NN")}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gradung::test
