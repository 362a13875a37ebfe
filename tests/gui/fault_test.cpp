// SPDX-License-Identifier: GPL-3.0-or-later
// The window against trouble from outside: a whole test on the shipped list (the sanitizer build
// runs this too), a list file that goes away or changes while the program runs, list paths that
// are no readable file, and a pasted text far too long for a box.
#include "support.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace gradung::test {
namespace {

std::vector<std::string> ShippedList() {
    std::ifstream in(GRADUNG_SHIPPED_LIST, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

class FaultTest : public WindowTest {
protected:
    std::filesystem::path ListPath() const {
        return std::filesystem::path(folder.path().toStdString()) / "adjektive.txt";
    }

    // Asks and answers the rest of the running test of 20 questions, each answer with the
    // positive itself, and returns the positives asked. The last answer ends the test with its box.
    std::set<QString> FinishTest(int asked) {
        std::set<QString> positives;
        for (int question = asked + 1; question <= 20; ++question) {
            Ask();
            EXPECT_EQ(Get<QLabel>("laQuestion")->text(),
                      QStringLiteral("Frage %1/20:").arg(question));
            const QString positive = Edit("edPos")->text();
            EXPECT_TRUE(positives.insert(positive).second)
                << "asked twice: " << positive.toStdString();
            if (question < 20) {
                Answer(positive, positive);
                continue;
            }
            const BoxSeen end = CloseBox(QMessageBox::Ok, [&] { Answer(positive, positive); });
            EXPECT_EQ(end.text, kTestEnded);
        }
        EXPECT_FALSE(Button()->isEnabled());
        EXPECT_EQ(Cell(0), QStringLiteral("  20"));
        return positives;
    }
};

// Each setting that changes what a question builds, once on and once off.
struct SettingsCase {
    const char* name;
    std::vector<const char*> items;
};

class WholeTestOnTheShippedList : public FaultTest,
                                  public testing::WithParamInterface<SettingsCase> {};

TEST_P(WholeTestOnTheShippedList, RunsToItsEnd) {
    Start(ShippedList());
    for (const char* item : GetParam().items) {
        Choose(item);
    }
    Choose("mFileNew");
    FinishTest(0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WholeTestOnTheShippedList,
    testing::Values(SettingsCase{"Defaults", {}},
                    SettingsCase{"ArticleOnlyComparableSuperlative",
                                 {"mSettingsSup", "mSettingsExists", "mSettingsType2"}},
                    SettingsCase{"Comparative", {"mSettingsType1"}},
                    SettingsCase{"EveryCase", {"mSettingsCases"}},
                    SettingsCase{"EveryCaseAfterAPossessive", {"mSettingsCasesPossessive"}},
                    SettingsCase{"EveryCaseWithoutArticle", {"mSettingsCasesNone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list is read once at start-up: whatever happens to the file later changes nothing.
struct FileChange {
    const char* name;
    void (*apply)(const std::filesystem::path& list);
};

class ListFileChangedWhileRunning : public FaultTest,
                                    public testing::WithParamInterface<FileChange> {};

TEST_P(ListFileChangedWhileRunning, ChangesNothing) {
    std::vector<std::string> lines;
    for (const char* word :
         {"schnell", "klein", "billig", "lustig", "ruhig", "bunt",   "fest", "breit", "mild",
          "wach",    "froh",  "falsch", "leise",  "müde",  "dunkel", "edel", "teuer", "sauber",
          "rund",    "blind", "heiß",   "blau",   "frei",  "neu",    "spitz"}) {
        lines.push_back(ListLine(word, "RR"));
    }
    Start(lines);
    std::set<QString> original;
    for (const std::string& line : lines) {
        original.insert(QString::fromStdString(line.substr(0, line.find(' '))));
    }

    Ask();
    GetParam().apply(ListPath());
    Answer(QStringLiteral("x"), QStringLiteral("y"));
    Choose("mFileNew");
    for (const QString& positive : FinishTest(0)) {
        EXPECT_EQ(original.count(positive), 1u) << positive.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListFileChangedWhileRunning,
    testing::Values(FileChange{"Deleted", [](const auto& list) { std::filesystem::remove(list); }},
                    FileChange{"Rewritten",
                               [](const auto& list) {
                                   std::ofstream(list, std::ios::trunc) << "ersetzt        II\n";
                               }},
                    FileChange{"ReplacedByADirectory",
                               [](const auto& list) {
                                   std::filesystem::remove(list);
                                   std::filesystem::create_directory(list);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that is no readable file: the standard error box names the failure, and after OK the
// window opens with an empty list, where asking ends at once with a box instead of a hang.
struct BadList {
    const char* name;
    void (*make)(const std::filesystem::path& list);
    const char* message;
};

class UnreadableList : public FaultTest, public testing::WithParamInterface<BadList> {};

TEST_P(UnreadableList, ShowsTheErrorBoxAndTheWindowStillWorks) {
    ASSERT_TRUE(folder.isValid());
    GetParam().make(ListPath());
    const BoxSeen error = CloseBox(QMessageBox::Ok, [this] { StartWithoutList(); });
    EXPECT_EQ(error.text, QString::fromUtf8(GetParam().message) + u'.' + kErrorTail);
    EXPECT_EQ(error.icon, QMessageBox::Critical);

    const BoxSeen none = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    EXPECT_TRUE(none.shown);
    EXPECT_FALSE(Button()->isEnabled());
}

const BadList kBadLists[] = {
    {"Directory", [](const auto& list) { std::filesystem::create_directory(list); },
     "Access denied"},
#ifndef _WIN32
    // Windows has no FIFOs in its file system, and symbolic links only with rights a learner's
    // account lacks (wine has none at all).
    {"Fifo", [](const auto& list) { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); },
     "Not a regular file"},
    {"DanglingLink",
     [](const auto& list) { std::filesystem::create_symlink("nirgends.txt", list); },
     "File not found"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, UnreadableList, testing::ValuesIn(kBadLists),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the article the hidden article field is never emptied within a test; it must not
// gather a word per question.
TEST_F(FaultTest, HiddenArticleFieldGathersNothing) {
    Start(ShippedList());
    for (int question = 0; question < 15; ++question) {
        Ask();
        Answer(QStringLiteral("x"), QStringLiteral("y"));
    }
    EXPECT_FALSE(Edit("edArticle")->isVisible());
    EXPECT_EQ(Edit("edArticle")->text(), QString());
}

// A megabyte pasted into the number box: the error box quotes it cut in its middle, keeping the
// wording around it, and fits the screen with its buttons; no piece of it that a line cannot break
// (a box breaks at blanks and after an ellipsis) is wider than the label that shows it, which
// would clip it.
TEST_F(FaultTest, ErrorBoxCutsAPastedMegabyteToFitTheScreen) {
    Start({ListLine("gut", "II")});
    const QString pasted(1000 * 1000, u'7');
    QString text;
    int widestWord = 0;
    int labelWidth = 0;
    QRect screen;
    std::vector<QRect> shown; // the box and its buttons, on the screen
    WhenModal(
        [&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->insert(pasted); // as a paste does: the edit keeps what its length allows
            QTest::keyClick(edit, Qt::Key_Return);
        },
        [&] {
            WhenModal(
                [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr);
                    text = box->text();
                    screen = box->screen()->availableGeometry();
                    for (const QLabel* label : box->findChildren<QLabel*>()) {
                        if (label->text() != text)
                            continue;
                        labelWidth = label->width();
                        for (const QString& word :
                             text.split(QRegularExpression(QStringLiteral("\\s|(?<=…)"))))
                            widestWord =
                                std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
                    }
                    shown.push_back(box->frameGeometry());
                    for (const QAbstractButton* button : box->buttons())
                        shown.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
                    box->button(QMessageBox::Ok)->click();
                },
                [this] { Choose("mSettingsQuestions"); });
        });
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"7777"))) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("7777\" is an invalid integer.") + kErrorTail))
        << text.right(120).toStdString();
    EXPECT_TRUE(text.contains(u'…'));
    EXPECT_LT(text.size(), 500);
    EXPECT_GT(labelWidth, 0) << "the label that shows the text";
    EXPECT_LE(widestWord, labelWidth);
    ASSERT_EQ(shown.size(), 3u) << "the box and its two buttons";
    for (const QRect& rect : shown)
        EXPECT_TRUE(screen.contains(rect))
            << rect.x() << ", " << rect.y() << " " << rect.width() << " × " << rect.height();
}

} // namespace
} // namespace gradung::test
