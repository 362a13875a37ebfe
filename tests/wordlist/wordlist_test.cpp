// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped word list and the hand-written golden table, checked three ways: the list's file
// keeps the column format and holds the frequent words; the program's own loader and rules give
// for every word of the table its standard forms, and none that the table does not permit; and a
// German spelling dictionary knows every form the program accepts for a word of the list.
#include "list_lines.h"
#include "platform/utf8.h"
#include "rules/classify.h"
#include "shipped_list.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gradung::wordlist {
namespace {

using test::kWordFieldWidth;
const std::set<std::string> kKnownCodes = {"RR", "II", "UU", "UR", "RU", "NN", "nR"};

// The order a German reader expects: umlauts sort as their base letters and ß as ss, case is
// ignored; words equal under that key fall back to their bytes, so the order is total.
std::pair<std::string, std::string> SortKey(const std::string& word) {
    static const std::array<std::pair<std::string, std::string>, 7> kFolds = {
        {{"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "a"}, {"Ö", "o"}, {"Ü", "u"}, {"ß", "ss"}}};
    std::string key;
    for (std::size_t i = 0; i < word.size();) {
        bool folded = false;
        for (const auto& [from, to] : kFolds) {
            if (word.compare(i, from.size(), from) == 0) {
                key += to;
                i += from.size();
                folded = true;
                break;
            }
        }
        if (!folded) {
            const char c = word[i++];
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return {key, word};
}

TEST(ShippedWordList, KeepsTheColumnFormat) {
    const std::string text = ReadFile(kWordList);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0U) << "the file starts with a byte-order mark";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "line ends must be LF alone";
    EXPECT_EQ(text.find('\x1A'), std::string::npos) << "a Ctrl-Z would end the list early";
    ASSERT_EQ(text.back(), '\n') << "the last line has no line end";
    ASSERT_TRUE(UTF8Valid(text)) << "the list must be clean UTF-8 text";

    std::vector<std::string> lines = Split(text, "\n");
    lines.pop_back(); // after the final LF
    std::set<std::string> codesSeen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": \"" + line + "\"");
        ASSERT_EQ(UTF8Length(line), kWordFieldWidth + 2);
        const std::string field = UTF8Copy(line, 1, kWordFieldWidth);
        const std::string word = field.substr(0, field.find(' '));
        EXPECT_FALSE(word.empty());
        EXPECT_EQ(field.find_first_not_of(' ', word.size()), std::string::npos)
            << "the word field holds more than one word";
        const std::string code = line.substr(line.size() - 2);
        EXPECT_TRUE(kKnownCodes.contains(code)) << "unknown code " << code;
        codesSeen.insert(code);
    }
    EXPECT_EQ(codesSeen, kKnownCodes) << "every code should occur in the list";
}

TEST(ShippedWordList, IsSortedWithoutDuplicates) {
    const TAdjectives list = LoadShippedList();
    ASSERT_FALSE(list.empty());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(seen.insert(list[i].Positive).second) << "twice: " << list[i].Positive;
        if (i > 0) {
            EXPECT_LT(SortKey(list[i - 1].Positive), SortKey(list[i].Positive))
                << list[i - 1].Positive << " stands before " << list[i].Positive;
        }
    }
}

// The loader must read each line as the word and the code that the line was written with: a
// word field one blank short or long would shift the code.
TEST(ShippedWordList, LoadsAsWritten) {
    const TAdjectives list = LoadShippedList();
    std::vector<std::string> lines = Split(ReadFile(kWordList), "\n");
    lines.pop_back();
    ASSERT_EQ(list.size(), lines.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& line = lines[i];
        const std::string field = UTF8Copy(line, 1, kWordFieldWidth);
        EXPECT_EQ(list[i].Positive, field.substr(0, field.find(' '))) << "line " << i + 1;
        EXPECT_EQ(list[i].Code, line.substr(line.size() - 2)) << "line " << i + 1;
    }
}

// Every row of the golden table, asked about as a question would ask it, under the code that the
// shipped list gives the word (or the row itself, for a word the list does not hold).
TEST(GoldenTable, RulesGiveTheStandardFormsAndNoWrongOnes) {
    std::map<std::string, std::string> listCodes;
    for (const TAdjective& entry : LoadShippedList()) {
        listCodes.emplace(entry.Positive, entry.Code);
    }
    const std::map<std::string, TGoldenRow> golden = LoadGolden();
    int32_t core = 0;
    int32_t forms = 0;
    std::string disagreeing;
    int32_t disagreements = 0;
    for (const auto& [positive, row] : golden) {
        const auto listed = listCodes.find(positive);
        const std::string code = listed == listCodes.end() ? row.code : listed->second;
        SCOPED_TRACE(positive + " " + code);
        if (code.empty()) {
            ADD_FAILURE() << "the list does not hold the word, and its row gives no code";
            continue;
        }
        const TAccepted accepted = Accepted(TAdjective{positive, code});
        if (!accepted.category) {
            ADD_FAILURE() << "the entry fits no rule category";
            continue;
        }
        std::vector<std::string> found;
        for (const std::string& what : Disagreements(accepted.comparatives, row.comparatives)) {
            found.push_back("comparative: " + what);
        }
        for (const std::string& what :
             Disagreements(accepted.superlativeStems, row.superlativeStems)) {
            found.push_back("superlative: " + what);
        }
        if (!found.empty()) {
            ADD_FAILURE() << Joined(found) << " (it accepts " << Joined(accepted.comparatives)
                          << " and " << Joined(accepted.superlativeStems) << ")";
            disagreeing += (disagreements++ == 0 ? ": " : ", ") + positive;
        }
        core += row.core ? 1 : 0;
        forms +=
            static_cast<int32_t>(accepted.comparatives.size() + accepted.superlativeStems.size());
    }
    std::cout << "[ golden ] " << golden.size() << " words, " << core
              << " of them frequent A1-B2 adjectives; " << forms << " accepted forms compared; "
              << disagreements << " words disagree" << disagreeing << '\n';
}

// The list holds every frequent word that fits its word field, and the golden table speaks for
// every word of the list, under the list's own code.
TEST(ShippedWordList, HoldsTheFrequentWordsEachWithAGoldenRow) {
    const TAdjectives list = LoadShippedList();
    const std::map<std::string, TGoldenRow> golden = LoadGolden();
    std::set<std::string> listed;
    int32_t core = 0;
    for (const TAdjective& entry : list) {
        listed.insert(entry.Positive);
        const auto row = golden.find(entry.Positive);
        if (row == golden.end()) {
            ADD_FAILURE() << "no golden row for " << entry.Positive;
        } else if (!row->second.code.empty()) {
            ADD_FAILURE() << "the golden row of " << entry.Positive
                          << " gives a code, but the list has one";
        } else {
            core += row->second.core ? 1 : 0;
        }
    }
    std::vector<std::string> tooLong;
    for (const auto& [positive, row] : golden) {
        if (listed.contains(positive)) {
            continue;
        }
        EXPECT_FALSE(row.code.empty())
            << "golden row for a word missing from the list: " << positive;
        if (row.core && UTF8Length(positive) > kWordFieldWidth) {
            tooLong.push_back(positive);
        } else if (row.core) {
            ADD_FAILURE() << "frequent word missing from the list: " << positive;
        }
    }
    std::cout << "[ word list ] " << list.size() << " words, " << core
              << " of them frequent A1-B2 adjectives; " << tooLong.size()
              << " frequent ones too long for the word field: " << Joined(tooLong) << '\n';
}

// How the list spreads over the rule categories and ending groups, so that every rule comes up
// in a few tests of 20 questions. The minimums keep a later pruning from emptying a group.
TEST(ShippedWordList, CoversEveryRuleCategoryAndEndingGroup) {
    const TAdjectives list = LoadShippedList();
    std::map<std::string, int32_t> codes;
    std::map<int32_t, int32_t> categories;
    std::map<std::string, int32_t> groups;
    for (const TAdjective& entry : list) {
        ++codes[entry.Code];
        if (const std::optional<int32_t> category = Accepted(entry).category) {
            ++categories[*category];
        }
        if (entry.Code != "RR" && entry.Code != "nR") {
            continue;
        }
        int32_t category = 0;
        int32_t endingKind = 0;
        std::string ending;
        ClassifyEnding(entry.Positive, category, endingKind, ending);
        switch (category) {
        case Category::Regular:
            ++groups["plain"];
            break;
        case Category::EndingE:
            ++groups["-e"];
            break;
        case Category::EndingEl:
            ++groups["-el"];
            break;
        case Category::EndingEr: {
            const std::string before = UTF8Copy(entry.Positive, UTF8Length(entry.Positive) - 3, 2);
            ++groups[before == "au" || before == "eu" ? "-er after au or eu"
                                                      : "-er after anything else"];
            break;
        }
        default:
            ++groups["-" + ending];
        }
    }

    std::cout << "[ word list ] codes:";
    for (const auto& [code, count] : codes) {
        std::cout << ' ' << code << ' ' << count;
    }
    std::cout << "\n[ word list ] rule categories:";
    for (const auto& [category, count] : categories) {
        std::cout << ' ' << category << ": " << count;
    }
    std::cout << "\n[ word list ] ending groups (RR and nR):";
    for (const auto& [group, count] : groups) {
        std::cout << ' ' << group << ' ' << count << ';';
    }
    std::cout << '\n';

    for (int32_t category = 0; category < Category::Count; ++category) {
        EXPECT_GE(categories[category], category == Category::Irregular ? 6 : 5)
            << "rule category " << category;
    }
    for (const char* group : {"plain", "-e", "-el", "-er after au or eu", "-er after anything else",
                              "-d", "-t", "-s", "-ß", "-x", "-z", "-au", "-ei", "-eu"}) {
        EXPECT_GE(groups[group], 2) << "ending group " << group;
    }
    EXPECT_GE(codes["UR"], 2);
    EXPECT_GE(codes["RU"], 5);
    EXPECT_GE(codes["nR"], 5);
}

// Runs hunspell on words, one a line, and gives back the ones it rejects. The command line is
// fixed and no shell is involved: the words travel through files we create ourselves.
class THunspell {
public:
    THunspell() {
        for (std::string* path : {&input_, &output_, &errors_}) {
            std::string name = (std::filesystem::temp_directory_path() / "gradung-XXXXXX").string();
            const int fd = mkstemp(name.data());
            if (fd >= 0) {
                close(fd);
                *path = name;
            }
        }
    }
    ~THunspell() {
        for (const std::string* path : {&input_, &output_, &errors_}) {
            if (!path->empty()) {
                unlink(path->c_str());
            }
        }
    }
    THunspell(const THunspell&) = delete;
    THunspell& operator=(const THunspell&) = delete;

    // Fails the test with the reason when hunspell or its German dictionary cannot be run.
    std::set<std::string> Rejected(const std::set<std::string>& words) {
        if (input_.empty() || output_.empty() || errors_.empty()) {
            ADD_FAILURE() << "cannot create temporary files";
            return {};
        }
        {
            std::ofstream in(input_, std::ios::binary);
            for (const std::string& word : words) {
                in << word << '\n';
            }
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                         O_WRONLY | O_TRUNC, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(),
                                         O_WRONLY | O_TRUNC, 0);
        std::array<char*, 7> argv = {const_cast<char*>("hunspell"),
                                     const_cast<char*>("-d"),
                                     const_cast<char*>("de_DE"),
                                     const_cast<char*>("-i"),
                                     const_cast<char*>("UTF-8"),
                                     const_cast<char*>("-l"),
                                     nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "hunspell", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot run hunspell (" << std::strerror(spawned)
                          << "): install the Debian packages hunspell and hunspell-de-de, as "
                             "scripts/test.sh does";
            return {};
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const std::string errors = ReadFile(errors_);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !errors.empty()) {
            ADD_FAILURE() << "hunspell -d de_DE failed (is hunspell-de-de installed?): " << errors;
            return {};
        }
        std::set<std::string> rejected;
        for (std::string& word : Split(ReadFile(output_), "\n")) {
            if (!word.empty()) {
                rejected.insert(std::move(word));
            }
        }
        return rejected;
    }

private:
    std::string input_, output_, errors_;
};

TEST(ShippedWordList, DictionaryKnowsEveryAcceptedForm) {
    // A form of the list: a comparative, or a superlative stem, of a positive.
    using TForm = std::pair<std::string, std::string>;
    std::set<TForm> forms;
    // What the dictionary is asked, and the form each look-up stands for: a comparative for
    // itself, the two inflections of a superlative for their stem (the first source wins, should
    // two words share a look-up).
    std::map<std::string, TForm> lookups;
    for (const TAdjective& entry : LoadShippedList()) {
        const TAccepted accepted = Accepted(entry);
        for (const std::string& comparative : accepted.comparatives) {
            if (!comparative.empty()) {
                forms.emplace(comparative, entry.Positive);
                lookups.emplace(comparative, TForm{comparative, entry.Positive});
            }
        }
        for (const std::string& stem : accepted.superlativeStems) {
            if (!stem.empty()) {
                forms.emplace(stem, entry.Positive);
                lookups.emplace(stem + "en", TForm{stem, entry.Positive}); // am schnellsten
                lookups.emplace(stem + "e", TForm{stem, entry.Positive});  // der schnellste
            }
        }
    }

    std::set<TForm> gaps;
    for (const std::string& row : TableRows(kGaps)) {
        const std::vector<std::string> cells = Split(row, "\t");
        if (cells.size() != 3 || cells[2].empty()) {
            ADD_FAILURE() << "gap row without form, word and reason: " << row;
            continue;
        }
        EXPECT_TRUE(gaps.emplace(cells[0], cells[1]).second) << "gap row twice: " << row;
    }

    std::set<std::string> words;
    for (const auto& [word, form] : lookups) {
        words.insert(word);
    }
    THunspell hunspell;
    const std::set<std::string> rejected = hunspell.Rejected(words);
    if (testing::Test::HasFailure()) {
        return; // hunspell could not be run, or the gap table is malformed; the reason is reported
    }

    std::set<TForm> gapsNeeded;
    for (const std::string& word : rejected) {
        const auto lookup = lookups.find(word);
        if (lookup == lookups.end()) {
            ADD_FAILURE() << "hunspell gave back a word it was not asked about: " << word;
        } else if (!gaps.contains(lookup->second)) {
            ADD_FAILURE() << "the dictionary does not know \"" << word << "\" (from "
                          << lookup->second.second << "): drop the word or list \""
                          << lookup->second.first << "\" as a gap";
        } else {
            gapsNeeded.insert(lookup->second);
        }
    }
    for (const TForm& gap : gaps) {
        EXPECT_TRUE(forms.contains(gap))
            << "gap \"" << gap.first << "\" is no longer a form of " << gap.second;
        EXPECT_TRUE(!forms.contains(gap) || gapsNeeded.contains(gap))
            << "gap \"" << gap.first
            << "\" is known to the dictionary now: remove it from the table";
    }
    std::cout << "[ word list ] " << lookups.size() << " forms looked up in the dictionary, "
              << rejected.size() << " unknown to it; " << gaps.size()
              << " comparatives and superlatives listed as gaps\n";
}

} // namespace
} // namespace gradung::wordlist
