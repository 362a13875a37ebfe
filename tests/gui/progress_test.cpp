// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress in the window: answers kept in the window's own folder, the Lernstand
// box opened with Strg+L after a test, "Schwächen üben" asking the missed words as they were
// missed, and a folder that cannot be written.
#include "platform/system.h"
#include "progress/calendar.h"
#include "progress/store.h"
#include "support.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

namespace gradung::test {
namespace {

// Three words that can be compared, answered wrongly, and seven that cannot, answered rightly by
// leaving both fields empty: every test of ten asks all of them, 70 % right.
const std::vector<std::string> kList = {ListLine("gut", "II"),       ListLine("hoch", "II"),
                                        ListLine("schnell", "RR"),   ListLine("tot", "NN"),
                                        ListLine("schwanger", "NN"), ListLine("leer", "NN"),
                                        ListLine("stumm", "NN"),     ListLine("ledig", "NN"),
                                        ListLine("nackt", "NN"),     ListLine("einzig", "NN")};
const std::set<QString> kComparable = {"gut", "hoch", "schnell"};

// A question as the window asked it, and the right forms its verdict gave.
struct Asked {
    QString article;
    bool comparativeAsked = false;
    bool superlativeAsked = false;
    QString comparative;
    QString superlative;
};

class ProgressInWindow : public WindowTest {
protected:
    // Runs a test of ten on a new store, the comparable words answered wrongly; returns how each
    // was asked. Each answer is on the disk once its verdict shows: another connection reads it.
    std::map<QString, Asked> RunTestOfTen() {
        std::map<QString, Asked> wrong;
        const QRegularExpression verdict(QStringLiteral("^Falsch! K: (.*);  S: (.*)$"));
        for (int question = 1; question <= 10; ++question) {
            Ask();
            const QString positive = Edit("edPos")->text();
            const bool comparable = kComparable.count(positive) > 0;
            const QString typed = comparable ? QStringLiteral("falsch") : QString();
            Asked asked{Edit("edArticle")->isVisible() ? Edit("edArticle")->text() : QString(),
                        Edit("edComp")->isEnabled(),
                        Edit("edSup")->isEnabled(),
                        {},
                        {}};
            if (question < 10)
                Answer(typed, typed);
            else
                EXPECT_EQ(CloseBox(QMessageBox::Ok, [&] { Answer(typed, typed); }).text,
                          kTestEnded);
            EXPECT_EQ(TProgressStore(ProgressFolder()).Figures().answers, question);
            if (!comparable)
                continue;
            const QRegularExpressionMatch forms = verdict.match(Edit("edEval")->text());
            EXPECT_TRUE(forms.hasMatch()) << Edit("edEval")->text().toStdString();
            asked.comparative = forms.captured(1);
            asked.superlative = forms.captured(2);
            wrong[positive] = asked;
        }
        return wrong;
    }

    // Opens the Lernstand box with Strg+L and hands it to look, which closes it.
    void WithProgressBox(const std::function<void(QWidget*)>& look) {
        window->activateWindow(); // a box just closed may have left it inactive
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        bool seen = false;
        WhenModal(
            [&](QWidget* box) {
                seen = true;
                look(box);
                QTest::keyClick(box, Qt::Key_Escape);
            },
            [&] { QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); });
        EXPECT_TRUE(seen) << "Strg+L opened no box";
    }

    static QStringList Column(QWidget* box, const char* table, int column) {
        QStringList texts;
        auto* shown = box->findChild<QTableWidget*>(QString::fromLatin1(table));
        for (int row = 0; shown && row < shown->rowCount(); ++row)
            texts << shown->item(row, column)->text();
        return texts;
    }

    QString ProgressFile() const {
#ifdef _WIN32
        return DataHome() + QStringLiteral("/Gradung/lernstand.sqlite");
#else
        return DataHome() + QStringLiteral("/gradung/lernstand.sqlite");
#endif
    }
};

// After one test: its answers in the box, the weakest rule group first; "Lernstand löschen …",
// confirmed, empties the store's file, which stays.
TEST_F(ProgressInWindow, BoxShowsTheTestJustAnsweredAndDeletesItWhenConfirmed) {
    Start(kList);
    ChooseNumber(QStringLiteral("10"));
    Choose("mFileNew");
    EXPECT_FALSE(QFile::exists(ProgressFile())) << "made with the first answer, not at start";
    RunTestOfTen();
    EXPECT_TRUE(QFile::exists(ProgressFile()));

    QString question;
    WithProgressBox([&](QWidget* box) {
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("progressTotals"))->text(),
                  QStringLiteral("10 Antworten in 1 Test an 1 Tag."));
        EXPECT_EQ(Column(box, "groupTable", 0),
                  QStringList({QStringLiteral("Unregelmäßige Adjektive"),
                               QStringLiteral("Regelmäßige Gradung"),
                               QStringLiteral("Nicht steigerbare Adjektive")}));
        EXPECT_EQ(Column(box, "groupTable", 1), QStringList({"2", "1", "7"}));
        const QStringList words = Column(box, "wordTable", 0);
        EXPECT_EQ(std::set<QString>(words.begin(), words.end()), kComparable);
        EXPECT_EQ(Column(box, "wordTable", 1), QStringList({"1", "1", "1"}));

        QTimer confirm;
        QObject::connect(&confirm, &QTimer::timeout, [&] {
            auto* asking = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (asking != nullptr && asking != box) {
                confirm.stop();
                question = asking->text();
                asking->button(QMessageBox::Yes)->click();
            }
        });
        confirm.start(5);
        box->findChild<QPushButton*>(QStringLiteral("deleteProgress"))->click();
        EXPECT_TRUE(box->findChild<QWidget*>(QStringLiteral("nothingYet"))->isVisible());
    });
    EXPECT_TRUE(question.startsWith(QStringLiteral("Den Lernstand löschen? 10 Antworten aus 1 "
                                                   "Test gehen verloren")))
        << question.toStdString();
    WithProgressBox([](QWidget* box) {
        EXPECT_TRUE(box->findChild<QWidget*>(QStringLiteral("nothingYet"))->isVisible());
    });
    EXPECT_TRUE(QFile::exists(ProgressFile()));
}

// Missed in a case, the words come back in it, with both forms, whatever the menu now says; each
// explanation begins with why it is asked. Once all are right, none is due until tomorrow; a
// later run on a list without them has nothing to practise.
TEST_F(ProgressInWindow, WeaknessesAskTheMissedWordsAsTheyWereMissed) {
    Start(kList);
    ChooseNumber(QStringLiteral("10"));
    Choose("mSettingsCases");
    Choose("mFileNew");
    std::map<QString, Asked> missed = RunTestOfTen();
    ASSERT_EQ(missed.size(), 3u);
    Choose("mSettingsCases");
    Choose("mSettingsType1");

    Choose("mFileWeaknesses");
    const std::string today = SystemNow().day;
    const QString reason = QStringLiteral("Zuletzt am %1 falsch beantwortet.")
                               .arg(QString::fromStdString(GermanDate(today, today)));
    for (int question = 1; question <= 3; ++question) {
        Ask();
        EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage %1/3:").arg(question));
        const QString positive = Edit("edPos")->text();
        ASSERT_EQ(missed.count(positive), 1u) << positive.toStdString();
        const Asked& asked = missed.at(positive);
        EXPECT_TRUE(Edit("edArticle")->isVisible());
        EXPECT_EQ(Edit("edArticle")->text(), asked.article);
        EXPECT_TRUE(asked.article.contains(u'.')) << "in a case: " << asked.article.toStdString();
        EXPECT_TRUE(Edit("edComp")->isEnabled());
        EXPECT_TRUE(Edit("edSup")->isEnabled());
        EXPECT_EQ(Explanation(), reason);
        if (question < 3) {
            Answer(asked.comparative, asked.superlative);
            EXPECT_TRUE(Explanation().startsWith(reason + u'\n')) << "before the rule's";
        } else {
            CloseBox(QMessageBox::Ok, [&] { Answer(asked.comparative, asked.superlative); });
        }
        EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!")) << positive.toStdString();
        missed.erase(positive);
    }
    EXPECT_EQ(Explanation(), QStringLiteral("Keine Fehler in diesem Test.\nErfolg 100 %, im "
                                            "letzten Test 70 %."));

    EXPECT_EQ(CloseBox(QMessageBox::Ok, [this] { Choose("mFileWeaknesses"); }).text,
              QStringLiteral("Heute ist kein Wort zum Üben fällig. Das nächste ist morgen "
                             "fällig."));
    EXPECT_FALSE(Button()->isEnabled()) << "the ended test stays on the window";

    window.reset();
    Start({ListLine("klein", "RR"), ListLine("tot", "NN")});
    EXPECT_EQ(CloseBox(QMessageBox::Ok, [this] { Choose("mFileWeaknesses"); }).text,
              QStringLiteral("Es gibt nichts zu üben: Kein Wort dieser Wortliste wurde bisher "
                             "falsch beantwortet."));
}

// Where the progress cannot be kept, the test goes on as ever, and the explanation box says so
// once, after the first answer's explanation.
TEST_F(ProgressInWindow, UnwritableFolderIsToldOnceAndTheTestGoesOn) {
    QFile blocker(DataHome()); // a file where the folder's parent should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Start(kList);
    ChooseNumber(QStringLiteral("10"));
    Choose("mFileNew");
    const QString notice =
        QStringLiteral("Der Lernstand kann nicht gespeichert werden: Der "
                       "Ordner %1 kann nicht angelegt werden.")
            .arg(QFileInfo(ProgressFile()).path().replace(u'/', QDir::separator()));
    for (int question = 1; question <= 10; ++question) {
        Ask();
        if (question < 10)
            Answer(QString(), QString());
        else
            CloseBox(QMessageBox::Ok, [&] { Answer(QString(), QString()); });
        // Said after the first answer's explanation, and never again.
        EXPECT_EQ(Explanation().endsWith(u'\n' + notice), question == 1) << question;
    }
    EXPECT_EQ(Cell(0), QStringLiteral("  10"));
    EXPECT_TRUE(
        Explanation().endsWith(QStringLiteral("\nErfolg %1 %.").arg(Cell(3).trimmed().chopped(1))))
        << Explanation().toStdString();
}

} // namespace
} // namespace gradung::test
