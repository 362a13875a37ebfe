// SPDX-License-Identifier: GPL-3.0-or-later
// The word list as the window meets it: found in the folder it starts in or else in the
// installation's, converted from the encodings Windows editors save in, its faulty lines told
// once in the explanation box, and entries whose word cannot be asked never asked.
#include "support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <fstream>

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
                     "4 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (Code im Wort: "
                     "„schnell RR“), Zeile 3 (unbekannter Code „rr“) und 2 weitere."},
        FindingsCase{"Ansi",
                     {"tr\xE4ge          RR", "schnell"},
                     "adjektive.txt ist nicht in UTF-8 gespeichert, sondern als Windows-1252 "
                     "(ANSI); sie wurde umgewandelt."},
        FindingsCase{"AnsiWithFindings",
                     {"tr\xE4ge          RR", "s\xFC\xDF\tRR"},
                     "adjektive.txt ist nicht in UTF-8 gespeichert, sondern als Windows-1252 "
                     "(ANSI); sie wurde umgewandelt.\nEine Zeile wird nicht abgefragt: Zeile 2 "
                     "(Code im Wort: „süß⇥RR“)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved by Notepad as "Unicode": the window asks the words, not their bytes.
TEST_F(ListFile, Utf16ListIsAskedAsItsText) {
    {
        std::ofstream list(std::filesystem::path(folder.path().toStdString()) / "adjektive.txt",
                           std::ios::binary);
        list << "\xFF\xFE";
        for (const QChar c : QString::fromStdString(ListLine("prüde", "RR") + "\r\n"))
            list << static_cast<char>(c.unicode() & 0xFF) << static_cast<char>(c.unicode() >> 8);
    }
    StartWithoutList(); // its folder holds the list just written
    EXPECT_EQ(Explanation(), QStringLiteral("adjektive.txt ist nicht in UTF-8 gespeichert, sondern "
                                            "als UTF-16 LE; sie wurde umgewandelt."));
    Ask();
    EXPECT_EQ(Edit("edPos")->text(), QStringLiteral("prüde"));
    Answer(QStringLiteral("prüder"), QStringLiteral("am prüdesten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
}

// A picture saved as adjektive.txt is told at start, where a box would stand in the way of the
// window, and then leaves the window without a list to ask from.
TEST_F(ListFile, FileThatIsNoTextIsToldAndNotAsked) {
    {
        std::ofstream list(std::filesystem::path(folder.path().toStdString()) / "adjektive.txt",
                           std::ios::binary);
        list << "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s;
    }
    StartWithoutList();
    EXPECT_EQ(Explanation(), QStringLiteral("Die Wortliste adjektive.txt ist keine Textdatei, "
                                            "sondern ein JPEG-Bild. Eine Wortliste ist eine "
                                            "Textdatei mit einem Adjektiv je Zeile."));
    const BoxSeen box = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(
        box.text.startsWith(QStringLiteral("Die Wortliste adjektive.txt enthält kein Wort.")))
        << box.text.toStdString();
    EXPECT_FALSE(Button()->isEnabled());
}

#ifndef _WIN32
// Linux names files by bytes, which need not be UTF-8 (here Latin-1): an installation in such a
// folder must still find the list beside its program. The runner is copied there and, as a child,
// reads the list as the window looks for it.
TEST_F(ListFile, InstallationInAFolderWhoseNameIsNoUtf8FindsItsList) {
    const std::filesystem::path root =
        std::filesystem::path(folder.path().toStdString()) / "Programme f\xFCr Sch\xFCler";
    // Qt cannot name the folder, so the temporary folder would not go with it.
    const struct Removal {
        const std::filesystem::path& root;
        ~Removal() { std::filesystem::remove_all(root); }
    } removal{root};
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "share" / "gradung");
    std::filesystem::create_directory(root / "leer");
    std::filesystem::copy_file("/proc/self/exe", root / "bin" / "gradung_gui_tests");
    std::ofstream(root / "share" / "gradung" / "adjektive.txt") << "rund\nschnell\n";

    const std::string command = "cd '" + (root / "leer").string() +
                                "' && GRADUNG_TEST_CHILD=read-shipped-list '" +
                                (root / "bin" / "gradung_gui_tests").string() + "'";
    std::FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr)
        output += buffer;
    EXPECT_EQ(pclose(child), 0) << output;
    EXPECT_EQ(output, "2 entries\n");
}
#endif

// Each form of a line whose word cannot be asked: blanks, tabs, a NUL, a padded code and a
// no-break space give none; a tab, another control character or bytes that are no UTF-8 (beside
// UTF-8, so that the list is not converted) stand in it.
class UnaskableWord : public ListFile, public testing::WithParamInterface<std::string> {};

TEST_P(UnaskableWord, IsNeverAsked) {
    const std::string& empty = GetParam();
    Start({empty, empty, ListLine("schnell", "RR"), empty});
    Ask();
    EXPECT_EQ(Edit("edPos")->text(), QStringLiteral("schnell"));
    Answer(QStringLiteral("schneller"), QStringLiteral("am schnellsten"));

    const BoxSeen none = CloseBox(QMessageBox::Ok, [this] { Ask(); });
    EXPECT_TRUE(none.shown) << "only entries without a word are left";
    EXPECT_FALSE(Button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lines, UnaskableWord,
                         testing::Values("    "s, "\t\t"s, "\0"s, ListLine("", "RR"), "\xC2\xA0"s,
                                         "sch\tnell"s, "sch\0nell"s, "sch\x01nell"s,
                                         "tr\xE4ge s\xC3\xBC\xC3\x9F"s),
                         [](const auto& info) { return "Form" + std::to_string(info.index); });

} // namespace
} // namespace gradung::test
