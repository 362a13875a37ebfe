// The word list as the window meets it: found in the folder it starts in or else in the
// installation's, its faulty lines told once in the explanation box, and entries without a word
// never asked.
#include "support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace gradung::test {
namespace {

using namespace std::string_literals;

class ListFile : public WindowTest {
protected:
    // Starts the window in its folder, which has no list of its own; no box may appear.
    void StartOnTheInstalledList() {
        const BoxSeen box = CloseBox(QMessageBox::Ok, [this] { StartWithoutList(); });
        EXPECT_FALSE(box.shown) << box.text.toStdString();
    }
};

TEST_F(ListFile, ShippedListIsFoundFromAFolderWithoutOne) {
    ASSERT_TRUE(QDir().mkpath(ShippedFolder()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRADUNG_SHIPPED_LIST),
                            ShippedFolder() + QStringLiteral("/adjektive.txt")));
    StartOnTheInstalledList();
    EXPECT_EQ(Explanation(), QString()) << "the shipped list is correct";
    Ask();
    EXPECT_NE(Edit("edPos")->text(), QString());
}

TEST_F(ListFile, OwnListComesBeforeTheShippedOne) {
    Install({ListLine("rund", "RR")});
    Start({ListLine("schnell", "RR")});
    Ask();
    EXPECT_EQ(Edit("edPos")->text(), QStringLiteral("schnell"));
}

TEST_F(ListFile, FindingsOfTheShippedListNameItsPath) {
    Install({ListLine("gut", "rr"), ListLine("rund", "RR")});
    StartOnTheInstalledList();
    // The path as the system writes it: with backslashes on Windows.
    const QString list =
        QDir::toNativeSeparators(ShippedFolder() + QStringLiteral("/adjektive.txt"));
    EXPECT_EQ(Explanation(), QStringLiteral("Eine Zeile von %1 wird nicht abgefragt: "
                                            "Zeile 1 (unbekannter Code „rr“).")
                                 .arg(list));
}

struct FindingsCase {
    const char* name;
    std::vector<std::string> lines;
    const char* shown; // in the explanation box at start
};

class ListFindings : public ListFile, public testing::WithParamInterface<FindingsCase> {};

// Told once: the first question empties the box for its own explanation.
TEST_P(ListFindings, AreToldInTheExplanationBoxUntilTheFirstQuestion) {
    Start(GetParam().lines);
    EXPECT_EQ(Explanation(), QString::fromUtf8(GetParam().shown));
    EXPECT_TRUE(Button()->isEnabled());
    Ask();
    EXPECT_EQ(Explanation(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFindings,
    testing::Values(
        FindingsCase{"Correct",
                     {ListLine("gut", "II"), "rund", ListLine("außergewöhnlich", "RR"),
                      ListLine("tot", "NN")},
                     ""},
        FindingsCase{"Careless",
                     {ListLine("gut", "II"), "schnell RR", ListLine("gut", "rr"), "", "   ",
                      ListLine("unverhältnismäßig", "  RR")},
                     "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 3 (unbekannter "
                     "Code „rr“) und Zeile 5 (kein Wort).\n2 Zeilen sehen fehlerhaft aus, werden "
                     "aber abgefragt: Zeile 2 (Code im Wort: „schnell RR“) und Zeile 6 (Wort "
                     "abgeschnitten: „unverhältnismäß“)."},
        FindingsCase{"Latin1",
                     {"tr\xE4ge          RR", "schnell"},
                     "Eine Zeile von adjektive.txt sieht fehlerhaft aus, wird aber abgefragt: "
                     "Zeile 1 (kein UTF-8)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each form of a line without a word: blanks, tabs, a NUL, a padded code, a no-break space.
class EmptyWord : public ListFile, public testing::WithParamInterface<std::string> {};

TEST_P(EmptyWord, IsNeverAsked) {
    const std::string& empty = GetParam();
    Start({empty, empty, ListLine("schnell", "RR"), empty});
    Ask();
    EXPECT_EQ(Edit("edPos")->text(), QStringLiteral("schnell"));
    Answer(QStringLiteral("schneller"), QStringLiteral("am schnellsten"));

    const BoxSeen none = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    EXPECT_TRUE(none.shown) << "only entries without a word are left";
    EXPECT_FALSE(Button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lines, EmptyWord,
                         testing::Values("    "s, "\t\t"s, "\0"s, ListLine("", "RR"), "\xC2\xA0"s),
                         [](const auto& info) { return "Form" + std::to_string(info.index); });

} // namespace
} // namespace gradung::test
