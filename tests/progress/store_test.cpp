// SPDX-License-Identifier: GPL-3.0-or-later
// The store on real files: what it records and computes, writers that are killed or write side by
// side, and every kind of file and folder it can meet.
#include "child_process.h"
#include "platform/system.h"
#include "progress/schema.h"
#include "progress_test.h"
#include "rules/classify.h"
#include "rules/rule_groups.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gradung {
namespace {

using ProgressStoreTest = ProgressTest;

// The number of answers in the store's file, read past the store.
int64_t AnswersInFile(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 where the file cannot be opened or the query gives no row, so a failure cannot pass
    // for an empty table.
    int64_t count = -1;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM answers", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int64(statement, 0);
        }
        // Where the prepare failed, the statement is still null: sqlite3_step then reports misuse
        // instead of a row, and finalizing null does nothing.
        sqlite3_finalize(statement);
    }
    // Closed after a failed open as well, since SQLite usually hands out a connection even then.
    sqlite3_close(db);
    return count;
}

// Runs sql on a SQLite file of the test's own making.
void MakeSqliteFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    // sqlite3_exec allocates the message and the caller frees it. It stays null on success, which
    // sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(ProgressStoreTest, FiguresOfDaysGroupsAndWords) {
    TProgressStore store(folder_, Clock());
    EXPECT_TRUE(store.Figures().Empty());
    // The folder already exists from SetUp, so this is about the database file: neither
    // constructing the store nor asking for figures may create it.
    EXPECT_FALSE(std::filesystem::exists(store.File())) << "made before the first answer";

    struct Given {
        int day;
        const char* word;
        const char* code;
        int32_t category;
        bool right;
    };
    // Day 1: 1 of 4 right; day 2: 3 of 4; day 9: 2 of 2, a week after day 2.
    const Given given[] = {
        {1, "alt", "UU", Category::Umlaut, false},
        {1, "alt", "UU", Category::Umlaut, false},
        {1, "rund", "RR", Category::Est, false},
        {1, "schnell", "RR", Category::Regular, true},
        {2, "alt", "UU", Category::Umlaut, true},
        {2, "rund", "RR", Category::Est, false},
        {2, "schnell", "RR", Category::Regular, true},
        {2, "gut", "II", Category::Irregular, true},
    };
    for (const Given& answer : given) {
        SetDay(answer.day);
        // Each answer is a test of its own, so the loop makes eight tests with one answer each.
        // The two answers recorded together below form the ninth, which is counted although
        // EndTest is not called for it.
        store.BeginTest(TStoredSettings{});
        ASSERT_TRUE(store.RecordAnswer(
            MakeAnswer(answer.word, answer.code, answer.category, answer.right)));
        store.EndTest(1, answer.right ? 1 : 0);
    }
    // Seven days are added to the time of day 2, the last day the loop set, which gives day 9 at
    // noon.
    now_ = TMoment{now_.seconds + 7 * 86400, "2027-01-09"};
    store.BeginTest(TStoredSettings{});
    ASSERT_TRUE(store.RecordAnswers({MakeAnswer("schnell", "RR", Category::Regular, true),
                                     MakeAnswer("gut", "II", Category::Irregular, true)}));
    EXPECT_EQ(store.TakeNotice(), "");

    const TProgressFigures figures = store.Figures();
    ASSERT_EQ(figures.days.size(), 3u);
    EXPECT_EQ(figures.days[0].day, "2027-01-01");
    EXPECT_DOUBLE_EQ(figures.days[0].rate, 25.0);
    EXPECT_DOUBLE_EQ(figures.days[1].rate, 75.0);
    EXPECT_DOUBLE_EQ(figures.days[1].movingAverage, 50.0) << "4 of 8 over days 1 and 2";
    // The average is taken over the answers in its window. Day 2 lies outside the one ending on
    // day 9: with its 3 of 4 the result would be 5 of 6, about 83, instead of 2 of 2.
    EXPECT_DOUBLE_EQ(figures.days[2].movingAverage, 100.0) << "day 2 is eight days before";
    EXPECT_EQ(figures.answers, 10);
    EXPECT_EQ(figures.tests, 9);
    EXPECT_EQ(figures.daysPractised, 3);

    // Est 0 of 2, Umlaut 1 of 3, the regular and irregular ones 3 of 3 and 2 of 2.
    std::vector<std::string> groups;
    for (const TGroupFigure& group : figures.groups) {
        groups.push_back(group.group + " " + std::to_string(group.rate));
    }
    // The weakest group comes first, and rates are whole numbers: 1 of 3 gives 33. The two groups
    // at 100 are expected with the regular one, which has three answers, before the irregular one,
    // which has two.
    EXPECT_EQ(groups,
              (std::vector<std::string>{"Superlativ mit -est 0", "Umlaut 33",
                                        "Regelmäßige Gradung 100", "Unregelmäßige Adjektive 100"}));
    // Words that were never answered wrong, here schnell and gut, are left out. Both alt and rund
    // were wrong twice, so the later mistake decides: rund on day 2 comes before alt, last wrong
    // on day 1.
    ASSERT_EQ(figures.words.size(), 2u);
    EXPECT_EQ(figures.words[0].word, "rund") << "as often as alt, wrong later";
    EXPECT_EQ(figures.words[0].wrong, 2);
    EXPECT_EQ(figures.words[0].lastWrong, "2027-01-02");
    EXPECT_EQ(figures.words[1].word, "alt");
}

// A missed question is read back as it was asked, so that "Schwächen üben" can ask it so again:
// its forms, its article and, in a case, what begins the noun phrase.
TEST_F(ProgressStoreTest, MissedQuestionsComeBackAsTheyWereAsked) {
    struct Asked {
        const char* word;
        FormsAsked forms;
        bool withArticle;
        TAgreement agreement;
    };
    // The rows differ in every field that is compared below, from a default agreement to cases
    // with and without an article, so a column that is dropped or swapped shows up in at least one
    // of them.
    const std::vector<Asked> asked = {
        {"alt", FormsAsked::Both, false, {}},
        {"kalt", FormsAsked::Superlative, true, {Gender::Feminine, true}},
        {"warm",
         FormsAsked::Both,
         true,
         {Gender::Neuter, false, GrammaticalCase::Dative, CaseArticle::Possessive, 3}},
        {"arm",
         FormsAsked::Comparative,
         true,
         {Gender::Masculine, false, GrammaticalCase::Genitive, CaseArticle::None, 0}},
    };
    // BeginTest is not called here: the store must accept answers without it.
    TProgressStore store(folder_, Clock());
    for (const Asked& a : asked) {
        TAnswer answer = MakeAnswer(a.word, "UU", Category::Umlaut, false);
        answer.formsAsked = static_cast<int32_t>(a.forms);
        answer.withArticle = a.withArticle;
        answer.agreement = a.agreement;
        ASSERT_TRUE(store.RecordAnswer(answer));
    }
    // A second store on the same folder reads them, so the values have to come from the file and
    // not from the memory of the store that recorded them.
    const std::vector<TWeakWord> weak = TProgressStore(folder_, Clock()).WeakWords();
    // The loop below indexes both lists by the same i, so a different size has to end the test
    // here. It also expects the words in the order in which they were recorded, all on one day.
    ASSERT_EQ(weak.size(), asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(weak[i].lastWrong.entry.Positive, asked[i].word);
        EXPECT_EQ(weak[i].lastWrong.formsAsked, static_cast<int32_t>(asked[i].forms)) << i;
        EXPECT_EQ(weak[i].lastWrong.withArticle, asked[i].withArticle) << i;
        EXPECT_EQ(weak[i].lastWrong.agreement, asked[i].agreement) << i;
    }
}

TEST_F(ProgressStoreTest, EndOfTestComparesWithTheTestBefore) {
    TProgressStore store(folder_, Clock());
    // Runs one whole test in which the first right of the of answers are right, and returns the
    // sentence EndTest makes of it. EndTest takes the number asked first and the number right
    // second.
    const auto test = [&store](int right, int of) {
        store.BeginTest(TStoredSettings{});
        for (int i = 0; i < of; ++i) {
            store.RecordAnswer(MakeAnswer("schnell", "RR", Category::Regular, i < right));
        }
        return store.EndTest(of, right);
    };
    // 4 of 5 is 80 %, with nothing earlier to compare; 13 of 20 is 65 % and is set against those
    // 80 %.
    EXPECT_EQ(test(4, 5), "Erfolg 80 %, der erste Test im Lernstand.");
    EXPECT_EQ(test(13, 20), "Erfolg 65 %, im letzten Test 80 %.");
    // A second store is another instance: it compares with the last test either ended.
    TProgressStore other(folder_, Clock());
    other.BeginTest(TStoredSettings{});
    other.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true));
    EXPECT_EQ(other.EndTest(1, 1), "Erfolg 100 %, im letzten Test 65 %.");
    // Without an earlier rate and without the flag for a first test, the sentence stops after the
    // rate. Other tests here meet this form where the store cannot be used.
    EXPECT_EQ(ComparisonText(80, std::nullopt, false), "Erfolg 80 %.");
}

// A writer killed while it records: every answer it had committed is there, and the file opens
// whole, with nothing set aside.
TEST_F(ProgressStoreTest, KilledWriterLosesNoAnswer) {
    // The marker lies beside the store's folder, not in it, so the store finds no file there that
    // it did not make.
    const auto marker = folder_ / "committed";
    const auto store = folder_ / "store";
    // No LIMIT is passed, so the child goes on recording until it is killed and cannot finish
    // before that.
    TChildProcess child({"--record", store.string(), marker.string()});
    ASSERT_TRUE(child.Started());
    int committed = 0;
    // Waits at most 6000 * 10 ms, one minute, and stops as soon as 50 answers are reported. A
    // marker that is missing, or empty because it is just being rewritten, reads as 0 and is
    // looked at again in the next round.
    for (int wait = 0; wait < 6000 && committed < 50; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        committed = std::atoi(ReadBytes(marker).c_str());
    }
    child.Kill();
    // -1 shows that the kill ended the child and not an error of its own, for which it exits with
    // 1. The wait also makes sure that the child is gone before its files are read.
    EXPECT_EQ(child.Wait(), -1);
    // Read again because the child went on committing between the last look in the loop and the
    // kill.
    committed = std::atoi(ReadBytes(marker).c_str());
    ASSERT_GE(committed, 50);

    TProgressStore reopened(store, Clock());
    const int32_t answers = reopened.Figures().answers;
    // The marker is written after each commit: the kill may fall between the two.
    EXPECT_GE(answers, committed);
    EXPECT_LE(answers, committed + 1);
    EXPECT_EQ(reopened.TakeNotice(), "");
}

TEST_F(ProgressStoreTest, TwoWritersAtOnceBothRecordEverything) {
    const auto store = folder_ / "store";
    // Both children are started before either is waited for, so that their writes overlap. Each
    // calls BeginTest once and records 1000 answers.
    TChildProcess first({"--record", store.string(), (folder_ / "first").string(), "1000"});
    TChildProcess second({"--record", store.string(), (folder_ / "second").string(), "1000"});
    // A child exits with 1 at the first answer its store refuses, so 0 means that no write was
    // given up because the other process held the database.
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    // Counted directly in the file, so that the total does not depend on how the store computes
    // its figures.
    EXPECT_EQ(AnswersInFile(store / TProgressStore::FileName), 2000);
    TProgressStore reopened(store, Clock());
    EXPECT_EQ(reopened.Figures().tests, 2);
}

// A file that is no database, or another program's database, is renamed aside, never
// overwritten, even by a second one on the same day; a new store takes its place.
TEST_F(ProgressStoreTest, UnusableFileIsSetAside) {
    const auto file = folder_ / TProgressStore::FileName;
    // Begins with the text of a SQLite header but goes on with filler, so the name of the format
    // is there and no readable database behind it.
    const std::string damaged = "SQLite format 3" + std::string(4096, '\x5a');
    Write(file, damaged);
    {
        // The block closes this store before its file is removed and replaced below.
        TProgressStore store(folder_, Clock());
        ASSERT_TRUE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
        EXPECT_EQ(store.TakeNotice(), "Die Datei " + file.string() +
                                          " war beschädigt. Sie ist als "
                                          "lernstand.sqlite.defekt-2027-01-01 beiseitegelegt, und "
                                          "ein neuer Lernstand wurde angelegt.");
        // The answer that came upon the damaged file is not lost: it is the first one in the new
        // store.
        EXPECT_EQ(store.Figures().answers, 1);
    }
    MakeSqliteFile(folder_ / "foreign.sqlite",
                   "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    // The database is built under another name and its bytes are put in the store's place. The
    // same bytes serve below to show that setting it aside changed nothing.
    const std::string foreign = ReadBytes(folder_ / "foreign.sqlite");
    std::filesystem::remove(file);
    Write(file, foreign);
    // The clock still says 2027-01-01 and the first file set aside has taken that day's name, so
    // this one must get the ending -2.
    TProgressStore store(folder_, Clock());
    ASSERT_TRUE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    EXPECT_NE(store.TakeNotice().find(" ist kein Lernstand dieses Programms. Sie ist als "
                                      "lernstand.sqlite.defekt-2027-01-01-2 beiseitegelegt"),
              std::string::npos);
    EXPECT_EQ(ReadBytes(folder_ / "lernstand.sqlite.defekt-2027-01-01"), damaged);
    EXPECT_EQ(ReadBytes(folder_ / "lernstand.sqlite.defekt-2027-01-01-2"), foreign);
    EXPECT_EQ(store.Figures().answers, 1);
}

TEST_F(ProgressStoreTest, NewerVersionIsLeftUntouched) {
    const auto file = folder_ / TProgressStore::FileName;
    // The application id marks the file as a store of this program. It is the version, one above
    // the highest this build knows, that makes it unusable, so it must not be set aside like a
    // foreign file.
    MakeSqliteFile(file, std::string(SchemaSteps[0]) + "PRAGMA application_id = " +
                             std::to_string(ProgressApplicationId) + "; PRAGMA user_version = " +
                             std::to_string(TProgressStore::SchemaVersion + 1) + ";");
    const std::string before = ReadBytes(file);
    TProgressStore store(folder_, Clock());
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    EXPECT_EQ(store.TakeNotice(), "Der Lernstand " + file.string() +
                                      " stammt von einer neueren Version des Programms. Er "
                                      "bleibt unverändert; in diesem Lauf wird nichts "
                                      "gespeichert.");
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    EXPECT_EQ(store.TakeNotice(), "") << "said once";
    // 0 of 1 right. The rate is still given, but without a comparison, as nothing was stored.
    EXPECT_EQ(store.EndTest(1, 0), "Erfolg 0 %.");
    EXPECT_EQ(ReadBytes(file), before);
    // The bytes alone would not show a write that went to the log, so there must be no -wal file
    // either.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// A file of the first version, whose answers had no rule group, gets one for each.
TEST_F(ProgressStoreTest, FirstVersionIsUpgraded) {
    const auto file = folder_ / TProgressStore::FileName;
    // Builds the tables with the first schema step alone and sets version 1, so the store has to
    // run the later steps when it opens the file. The row for optimal is stored without a rule
    // group.
    MakeSqliteFile(file, std::string(SchemaSteps[0]) +
                             "PRAGMA application_id = " + std::to_string(ProgressApplicationId) +
                             "; PRAGMA user_version = 1; "
                             "INSERT INTO tests VALUES (1, 1798804800, NULL, 3, 0, 0, 0, 10, 0, "
                             "NULL, NULL); "
                             "INSERT INTO answers VALUES (1, 1, 1798804800, '2027-01-01', "
                             "'optimal', 'nR', 0, 0, '', 3, 0, 0, 0, NULL, 'optimaler', "
                             "'am optimalsten', 1, 0);");
    TProgressStore store(folder_, Clock());
    // Recording the answer opens the file and so upgrades it. It also shows that the upgraded
    // tables accept new rows next to the old one.
    ASSERT_TRUE(store.RecordAnswer(MakeAnswer("teuer", "RR", Category::EndingEr, true)));
    const TProgressFigures figures = store.Figures();
    ASSERT_EQ(figures.groups.size(), 2u);
    // The group of the old answer is worked out during the upgrade. With its single wrong answer
    // it stands at 0 and so comes before the group of teuer, which was right.
    EXPECT_EQ(figures.groups[0].group, RuleGroupName::Colloquial);
    EXPECT_EQ(figures.groups[0].rate, 0);
    EXPECT_EQ(figures.groups[1].group, RuleGroupName::EndingEr);
    // Its answers were all after the definite article, as those of the second version.
    const std::vector<TWeakWord> weak = store.WeakWords();
    ASSERT_EQ(weak.size(), 1u);
    EXPECT_EQ(weak[0].lastWrong.agreement, TAgreement{});
    EXPECT_EQ(store.TakeNotice(), "");
}

// A folder that cannot be made: said once; the answers are kept and written once it can be.
TEST_F(ProgressStoreTest, UnwritableFolderKeepsTheAnswersForLater) {
    // A regular file where the parent folder should be makes creating the folder fail for every
    // user, root included.
    const auto blocker = folder_ / "data";
    Write(blocker, "a file where the folder should be");
    TProgressStore store(blocker / "gradung", Clock());
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    EXPECT_EQ(store.TakeNotice(), "Der Lernstand kann nicht gespeichert werden: Der Ordner " +
                                      (blocker / "gradung").string() +
                                      " kann nicht angelegt werden.");
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true)));
    EXPECT_EQ(store.TakeNotice(), "");
    // One of the two was right. There is no comparison, because this test has not reached a file
    // yet.
    EXPECT_EQ(store.EndTest(2, 1), "Erfolg 50 %.");

    // The kept answers are written to their own test, with its end.
    std::filesystem::remove(blocker);
    store.BeginTest(TStoredSettings{});
    EXPECT_TRUE(store.RecordAnswer(MakeAnswer("rund", "RR", Category::Est, true)));
    // alt and gut, kept in memory until now, are written along with rund: three answers in two
    // tests.
    EXPECT_EQ(store.Figures().answers, 3);
    EXPECT_EQ(store.Figures().tests, 2);
    // The 50 % can only come from the kept test, which shows that its end was stored as well as
    // its answers.
    EXPECT_EQ(store.EndTest(1, 1), "Erfolg 100 %, im letzten Test 50 %.");
}

#ifndef _WIN32
// The same, for a folder the learner may not write to. Root writes into any folder: as root the
// test runs again in a child process of a user who may not.
TEST_F(ProgressStoreTest, ReadOnlyFolderIsSaidOnce) {
    if (geteuid() == 0) {
        // The runner gives up root before it starts the tests, so the child takes the other branch
        // and does not start a child again. The filter limits it to this test, and its folder has
        // its own process id in the name.
        TChildProcess child(
            {"--as-nobody", "--gtest_filter=ProgressStoreTest.ReadOnlyFolderIsSaidOnce"});
        EXPECT_EQ(child.Wait(), 0);
        return;
    }
    // The folder can be listed and entered, but nothing can be created in it. TearDown gives the
    // owner all rights back before it removes the folder.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    TProgressStore store(folder_, Clock());
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    EXPECT_EQ(store.TakeNotice(), "Der Lernstand kann nicht gespeichert werden: In den Ordner " +
                                      folder_.string() + " kann nicht geschrieben werden.");
    EXPECT_FALSE(store.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true)));
    EXPECT_EQ(store.TakeNotice(), "");
}

// A disk that fills up: a limit on the size of the files this process writes stands in for it.
// What is answered meanwhile is kept and written once there is room again.
TEST_F(ProgressStoreTest, FullDiskKeepsTheAnswersUntilThereIsRoom) {
    TProgressStore store(folder_, Clock());
    // Recorded while there is room, so that the database and its -wal file exist: their sizes set
    // the limit below, and file_size throws for a missing file.
    ASSERT_TRUE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    const auto size = [](const std::filesystem::path& file) {
        return std::filesystem::file_size(file);
    };
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can report, so it has to be set before the limit.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // The larger of the two files cannot grow by a byte. Only the soft limit is lowered, so the
    // process may raise it again without special rights.
    full.rlim_cur = std::max(size(store.File()), size(store.File().string() + "-wal"));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The second answer is tried only if the first was refused, so false means that both were
    // tried and both refused.
    const bool whileFull = store.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true)) ||
                           store.RecordAnswer(MakeAnswer("rund", "RR", Category::Est, true));
    // Limit and signal are restored before anything is checked, so that the report of a failed
    // check is not cut off by the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(whileFull);
    EXPECT_EQ(store.TakeNotice(),
              "Der Lernstand kann nicht gespeichert werden: Beim Schreiben von " +
                  store.File().string() + " trat ein Ein-/Ausgabefehler auf.");
    EXPECT_TRUE(store.RecordAnswer(MakeAnswer("klein", "RR", Category::Regular, true)));
    // alt from before, gut and rund kept while the disk was full, and klein: four. The notice
    // above was given once for both refusals.
    EXPECT_EQ(store.Figures().answers, 4);
    EXPECT_EQ(store.TakeNotice(), "");
}

// Only the learner may read what they answered.
TEST_F(ProgressStoreTest, FolderAndFileAreTheOwnersOnly) {
    TProgressStore store(folder_ / "share" / "gradung", Clock());
    ASSERT_TRUE(store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false)));
    for (const auto& [path, mode] :
         {std::pair{folder_ / "share" / "gradung", 0700},
          {store.File(), 0600},
          {std::filesystem::path(store.File().string() + "-wal"), 0600}}) {
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
        // The mask keeps the permission bits and drops the file type that st_mode also holds.
        EXPECT_EQ(info.st_mode & 0777, static_cast<unsigned>(mode)) << path;
    }
}
#endif

TEST_F(ProgressStoreTest, OnlyDeleteAllDeletesProgress) {
    {
        TProgressStore store(folder_, Clock());
        store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, false));
        store.EndTest(1, 0);
    }
    TProgressStore store(folder_, Clock());
    EXPECT_EQ(store.Figures().answers, 1) << "kept across runs";
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.Figures().Empty());
    EXPECT_EQ(store.Figures().tests, 0);
    store.BeginTest(TStoredSettings{});
    EXPECT_TRUE(store.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true)));
    // After the deletion there is no earlier rate left, so this counts as the first test again.
    EXPECT_EQ(store.EndTest(1, 1), "Erfolg 100 %, der erste Test im Lernstand.");

    // Deleted by another instance while a test runs here: the test's answers go on counting.
    store.BeginTest(TStoredSettings{});
    store.RecordAnswer(MakeAnswer("gut", "II", Category::Irregular, true));
    // The temporary store is gone at the end of the statement. It has also removed the test the
    // other store is in the middle of, so the next answer must not rely on that test still being
    // in the file.
    TProgressStore(folder_, Clock()).DeleteAll();
    store.RecordAnswer(MakeAnswer("alt", "UU", Category::Umlaut, true));
    EXPECT_EQ(store.Figures().tests, 1);
    EXPECT_EQ(store.EndTest(2, 2), "Erfolg 100 %, der erste Test im Lernstand.");
}

#ifndef _WIN32
TEST(ProgressFolderTest, FollowsTheDataHome) {
    struct Case {
        const char* dataHome; // nullptr: unset
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/anna", "/data/gradung"},
        {nullptr, "/home/anna", "/home/anna/.local/share/gradung"},
        {"relative", "/home/anna", "/home/anna/.local/share/gradung"},
        {nullptr, "", ""},
    };
    // Copied into strings, because the pointers getenv returns may become invalid once setenv
    // changes the variable.
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // An empty string cannot tell an unset variable from an empty one, so this is kept separately
    // for the restore.
    const bool hadData = std::getenv("XDG_DATA_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        // setenv needs a string, so the unset case goes through unsetenv. In the table, a relative
        // data home is passed over in favour of the home folder, and with neither the result is an
        // empty path.
        if (c.dataHome != nullptr) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        setenv("HOME", c.home, 1);
        EXPECT_EQ(ProgressFolder(), std::filesystem::path(c.folder)) << c.home;
    }
    // The environment belongs to the whole process, so the tests that run after this one would
    // otherwise see the last case.
    setenv("HOME", savedHome.c_str(), 1);
    if (hadData) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}
#else
TEST(ProgressFolderTest, IsInAppData) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    // Ends the test here where the variable is unset, since a path cannot be made from a null
    // pointer.
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(ProgressFolder(), std::filesystem::path(appData) / "Gradung");
}
#endif

} // namespace
} // namespace gradung
