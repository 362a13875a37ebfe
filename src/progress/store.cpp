// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/store.h"

#include "progress/schema.h"
#include "quiz/quiz.h"
#include "rules/rule_groups.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>
#include <system_error>
#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gradung {

namespace {

// How long a write waits for another running instance's transaction before it gives up and
// keeps the answer for the next try: the window waits no longer than this.
constexpr int BusyTimeoutMs = 2000;

// How many of the words answered wrongly most often the figures name.
constexpr std::size_t WordFigures = 20;

std::string Shown(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The path as SQLite takes it: UTF-8 on Windows, the bytes of the name elsewhere.
std::string SqlitePath(const std::filesystem::path& path) {
#ifdef _WIN32
    return Shown(path);
#else
    return path.string();
#endif
}

// One prepared statement, finalized when it goes.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~TStatement() { sqlite3_finalize(statement_); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    sqlite3_stmt* Handle() const { return statement_; }
    void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void BindNull(int index) { sqlite3_bind_null(statement_, index); }
    // SQLITE_ROW, SQLITE_DONE or the error.
    int Step() { return rc_ == SQLITE_OK ? sqlite3_step(statement_) : rc_; }
    int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    bool Null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_ = SQLITE_OK;
};

int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The value of a pragma or query that gives one number; the error code where it fails.
int QueryInt(sqlite3* db, const char* sql, int64_t& value) {
    TStatement statement(db, sql);
    const int rc = statement.Step();
    if (rc == SQLITE_ROW) {
        value = statement.Int(0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
}

// The answers and the right ones of each value of column, in its order.
struct TCounts {
    std::string key;
    int32_t answers = 0;
    int32_t right = 0;
};

std::vector<TCounts> CountsBy(sqlite3* db, const std::string& column) {
    const std::string sql = "SELECT " + column +
                            ", count(*), sum(comparative_right AND superlative_right) FROM answers "
                            "GROUP BY " +
                            column + " ORDER BY " + column;
    TStatement statement(db, sql.c_str());
    std::vector<TCounts> counts;
    while (statement.Step() == SQLITE_ROW) {
        counts.push_back(TCounts{statement.Text(0), static_cast<int32_t>(statement.Int(1)),
                                 static_cast<int32_t>(statement.Int(2))});
    }
    return counts;
}

bool Damaged(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

void RuleGroupFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* code = sqlite3_value_text(values[1]);
    const std::string_view group = RuleGroup(
        sqlite3_value_int(values[0]), code != nullptr ? reinterpret_cast<const char*>(code) : "");
    sqlite3_result_text(context, group.data(), static_cast<int>(group.size()), SQLITE_STATIC);
}

// Renames from to to unless to exists; where two instances set the same file aside at once,
// neither overwrites what the other moved.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(), 0) != 0;
#else
    if (link(from.c_str(), to.c_str()) == 0) {
        return unlink(from.c_str()) == 0;
    }
    // A file system without hard links.
    std::error_code error;
    if (errno == EEXIST || std::filesystem::exists(to, error)) {
        return false;
    }
    std::filesystem::rename(from, to, error);
    return !error;
#endif
}

// Makes an empty file readable and writable by its owner alone, before SQLite opens it: the
// journal files SQLite makes beside it take its permissions.
void MakeOwnerOnlyFile(const std::filesystem::path& file) {
#ifndef _WIN32
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
#else
    (void)file;
#endif
}

} // namespace

TProgressStore::TProgressStore(std::filesystem::path folder, TClock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), test_(std::make_shared<TTestRecord>()) {
}

TProgressStore::~TProgressStore() {
    Close();
}

void TProgressStore::Close() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    if (state_ == TState::Open) {
        state_ = TState::Closed;
    }
}

std::string TProgressStore::TakeNotice() {
    return std::exchange(notice_, std::string());
}

void TProgressStore::WriteFailed(const std::string& reason) {
    if (!toldWriteFailure_) {
        toldWriteFailure_ = true;
        notice_ += (notice_.empty() ? "" : "\n") +
                   std::string("Der Lernstand kann nicht gespeichert werden: ") + reason;
    }
}

std::string TProgressStore::Reason(int rc) const {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return "Der Datenträger ist voll.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return "In den Ordner " + Shown(folder_) + " kann nicht geschrieben werden.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "Die Datei " + Shown(File()) + " ist von einem anderen laufenden Programm gesperrt.";
    case SQLITE_IOERR:
        return "Beim Schreiben von " + Shown(File()) + " trat ein Ein-/Ausgabefehler auf.";
    default:
        return "Beim Schreiben von " + Shown(File()) + " trat ein Fehler auf (SQLite-Fehler " +
               std::to_string(rc) + ").";
    }
}

bool TProgressStore::Open(bool create) {
    if (state_ == TState::Open) {
        return true;
    }
    if (state_ == TState::Off) {
        return false;
    }
    if (folder_.empty()) {
        if (create) {
            WriteFailed("Es ist kein Ordner dafür bekannt (die Umgebung nennt keinen "
                        "Benutzerordner).");
        }
        return false;
    }
    const std::filesystem::path file = File();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (!create) {
            return false;
        }
        if (std::filesystem::create_directories(folder_, error)) {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
        } else if (error) {
            WriteFailed("Der Ordner " + Shown(folder_) + " kann nicht angelegt werden.");
            return false;
        }
        MakeOwnerOnlyFile(file);
    }
    const int rc =
        sqlite3_open_v2(SqlitePath(file).c_str(), &db_,
                        SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    if (rc != SQLITE_OK) {
        Close();
        if (create) {
            WriteFailed(Reason(rc));
        }
        return false;
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    sqlite3_create_function_v2(db_, "gradung_rule_group", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               nullptr, RuleGroupFunction, nullptr, nullptr, nullptr);
    return Prepare();
}

// Checks the file just opened and brings it to the current layout: a file of ours, whole and of
// this version or an older one, is used; a damaged one or another program's is set aside and a
// new one made; one of a newer version is left as it is, and the store is off for this run.
bool TProgressStore::Prepare() {
    // The three in one statement, so that they come from one moment of the file: read one by
    // one, a file that another instance is making could look like some other program's.
    int64_t applicationId = 0, version = 0, tables = 0;
    int rc = SQLITE_OK;
    {
        // Gone before the file may be set aside: Windows renames no file that is open.
        TStatement header(db_, "SELECT (SELECT application_id FROM pragma_application_id), "
                               "(SELECT user_version FROM pragma_user_version), "
                               "(SELECT count(*) FROM sqlite_master)");
        rc = header.Step();
        if (rc == SQLITE_ROW) {
            applicationId = header.Int(0);
            version = header.Int(1);
            tables = header.Int(2);
            rc = SQLITE_OK;
        }
    }
    if (Damaged(rc)) {
        return SetAside(false);
    }
    if (rc != SQLITE_OK) {
        WriteFailed(Reason(rc));
        Close();
        return false;
    }
    const bool fresh = applicationId == 0 && version == 0 && tables == 0;
    if (!fresh && applicationId != ProgressApplicationId) {
        return SetAside(true);
    }
    if (version > SchemaVersion) {
        notice_ += (notice_.empty() ? "" : "\n") + std::string("Der Lernstand ") + Shown(File()) +
                   " stammt von einer neueren Version des Programms. Er bleibt unverändert; in "
                   "diesem Lauf wird nichts gespeichert.";
        Close();
        state_ = TState::Off;
        return false;
    }
    if (!fresh) {
        bool whole = false;
        {
            TStatement check(db_, "PRAGMA quick_check");
            rc = check.Step();
            whole = rc == SQLITE_ROW && check.Text(0) == "ok";
        }
        if (Damaged(rc) || (rc == SQLITE_ROW && !whole)) {
            return SetAside(false);
        }
    }
    // WAL: a writer does not block the other instance's readers, and a commit appends to one
    // file. synchronous FULL syncs the log at every commit, so that an answer committed is on
    // the disk before the next question shows, even across a power cut (NORMAL would keep it
    // whole but could lose the last answers).
    //
    // Two instances that switch a new file to WAL at the same moment each hold a lock the other
    // waits for; SQLite gives one of them SQLITE_BUSY at once instead of waiting, so it tries
    // again, as long as the busy timeout.
    std::string journalMode;
    for (int waited = 0;; waited += 10) {
        TStatement journal(db_, "PRAGMA journal_mode = WAL");
        rc = journal.Step();
        journalMode = journal.Text(0);
        if ((rc & 0xff) != SQLITE_BUSY || waited >= BusyTimeoutMs) {
            break;
        }
        sqlite3_sleep(10);
    }
    if (rc == SQLITE_ROW) {
        rc = journalMode == "wal" ? Execute(db_, "PRAGMA synchronous = FULL") : SQLITE_CANTOPEN;
    }
    if (rc != SQLITE_OK) {
        if (Damaged(rc)) {
            return SetAside(false);
        }
        WriteFailed(Reason(rc));
        Close();
        return false;
    }
    if (version < SchemaVersion) {
        // Another instance may be making or upgrading the same file: the version read inside
        // the write lock is the one to start from.
        rc = Execute(db_, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) {
            rc = QueryInt(db_, "PRAGMA user_version", version);
        }
        for (; rc == SQLITE_OK && version < SchemaVersion; ++version) {
            rc = Execute(db_, SchemaSteps[static_cast<std::size_t>(version)]);
        }
        if (rc == SQLITE_OK) {
            const std::string mark =
                "PRAGMA application_id = " + std::to_string(ProgressApplicationId) +
                "; PRAGMA user_version = " + std::to_string(SchemaVersion);
            rc = Execute(db_, mark.c_str());
        }
        if (rc == SQLITE_OK) {
            rc = Execute(db_, "COMMIT");
        }
        if (rc != SQLITE_OK) {
            Execute(db_, "ROLLBACK");
            WriteFailed(Reason(rc));
            Close();
            return false;
        }
    }
    state_ = TState::Open;
    return true;
}

// Renames the file (with its write-ahead log) to lernstand.sqlite.defekt-JJJJ-MM-TT, a number
// after it where one of that day is there already, and makes a new one in its place.
bool TProgressStore::SetAside(bool foreign) {
    Close();
    if (settingAside_) {
        // The new file is damaged as well: something is wrong beyond the file.
        state_ = TState::Off;
        WriteFailed("Auch ein neu angelegter Lernstand ist unlesbar.");
        return false;
    }
    const std::filesystem::path file = File();
    const std::string base = file.filename().string() + ".defekt-" + clock_().day;
    std::filesystem::path aside;
    bool moved = false;
    for (int32_t number = 1; number < 1000 && !moved; ++number) {
        aside = folder_ / (base + (number == 1 ? "" : "-" + std::to_string(number)));
        std::error_code error;
        if (std::filesystem::exists(aside, error) ||
            std::filesystem::exists(aside.string() + "-wal", error)) {
            continue;
        }
        moved = MoveWithoutReplacing(file, aside);
    }
    if (!moved) {
        state_ = TState::Off;
        WriteFailed("Die Datei " + Shown(file) +
                    " ist unlesbar und lässt sich nicht beiseitelegen; sie bleibt unverändert.");
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        if (std::filesystem::exists(file.string() + suffix, error)) {
            MoveWithoutReplacing(file.string() + suffix, aside.string() + suffix);
        }
    }
    notice_ += (notice_.empty() ? "" : "\n") + std::string("Die Datei ") + Shown(file) +
               (foreign ? " ist kein Lernstand dieses Programms" : " war beschädigt") +
               ". Sie ist als " + Shown(aside.filename()) +
               " beiseitegelegt, und ein neuer Lernstand wurde angelegt.";
    ForgetRows();
    settingAside_ = true;
    const bool opened = Open(true);
    settingAside_ = false;
    return opened;
}

void TProgressStore::BeginTest(const TStoredSettings& settings) {
    test_ = std::make_shared<TTestRecord>();
    test_->settings = settings;
    test_->started = clock_().seconds;
}

bool TProgressStore::RecordAnswer(const TAnswer& answer) {
    pending_.push_back(TPending{answer, clock_(), test_});
    return Flush();
}

bool TProgressStore::RecordAnswers(const std::vector<TAnswer>& answers) {
    const TMoment now = clock_();
    for (const TAnswer& answer : answers) {
        pending_.push_back(TPending{answer, now, test_});
    }
    return Flush();
}

void TProgressStore::ForgetRows() {
    test_->row.reset();
    for (const auto& test : ended_) {
        test->row.reset();
    }
}

// Writes every answer not written yet, with the rows of their tests, and the ends of the tests
// that have ended, in one transaction; an answer kept from a test before is written to that test.
bool TProgressStore::Flush() {
    if (pending_.empty() && ended_.empty()) {
        return true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Open(true)) {
            return false;
        }
        std::vector<TTestRecord*> made;
        const int rc = WritePending(made);
        if (rc == SQLITE_OK) {
            pending_.clear();
            ended_.clear();
            return true;
        }
        Execute(db_, "ROLLBACK");
        for (TTestRecord* test : made) {
            test->row.reset();
        }
        if (!Damaged(rc)) {
            WriteFailed(Reason(rc));
            return false;
        }
        SetAside(false);
    }
    return false;
}

// The row of test, written where it has none; made collects the tests whose rows it wrote.
int TProgressStore::WriteTestRow(TTestRecord& test, std::vector<TTestRecord*>& made) {
    if (test.row) {
        // Another instance may have deleted the progress since: the test gets its row anew.
        TStatement row(db_, "SELECT 1 FROM tests WHERE id = ?");
        row.Bind(1, *test.row);
        if (row.Step() == SQLITE_ROW) {
            return SQLITE_OK;
        }
        test.row.reset();
    }
    TStatement insert(db_, "INSERT INTO tests (started, forms_asked, with_article, all_cases, "
                           "only_comparable, questions_set, weaknesses) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, test.started);
    insert.Bind(2, test.settings.formsAsked);
    insert.Bind(3, test.settings.withArticle);
    insert.Bind(4, test.settings.allCases);
    insert.Bind(5, test.settings.onlyComparable);
    insert.Bind(6, test.settings.questions);
    insert.Bind(7, test.settings.weaknesses);
    const int rc = insert.Step();
    if (rc != SQLITE_DONE) {
        return rc;
    }
    test.row = sqlite3_last_insert_rowid(db_);
    made.push_back(&test);
    return SQLITE_OK;
}

int TProgressStore::WritePending(std::vector<TTestRecord*>& made) {
    int rc = Execute(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        return rc;
    }
    TStatement insert(
        db_, "INSERT INTO answers (test, answered, day, word, code, category, ending_kind, ending, "
             "forms_asked, with_article, gender, plural, grammatical_case, typed_comparative, "
             "typed_superlative, comparative_right, superlative_right, rule_group, case_article, "
             "possessive) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const TTestRecord* checked = nullptr;
    for (const TPending& pending : pending_) {
        TTestRecord& test = *pending.test;
        if (&test != checked) {
            if (test.started == 0) {
                test.started = pending.moment.seconds;
            }
            if ((rc = WriteTestRow(test, made)) != SQLITE_OK) {
                return rc;
            }
            checked = &test;
        }
        const TAnswer& answer = pending.answer;
        sqlite3_reset(insert.Handle());
        insert.Bind(1, *test.row);
        insert.Bind(2, pending.moment.seconds);
        insert.Bind(3, pending.moment.day);
        insert.Bind(4, answer.entry.Positive);
        insert.Bind(5, answer.entry.Code);
        insert.Bind(6, answer.category);
        insert.Bind(7, answer.endingKind);
        insert.Bind(8, answer.ending);
        insert.Bind(9, answer.formsAsked);
        insert.Bind(10, answer.withArticle);
        insert.Bind(11, answer.agreement.gender);
        insert.Bind(12, answer.agreement.plural);
        if (answer.agreement.grammaticalCase) {
            insert.Bind(13, *answer.agreement.grammaticalCase);
        } else {
            insert.BindNull(13);
        }
        insert.Bind(14, answer.typedComparative);
        insert.Bind(15, answer.typedSuperlative);
        insert.Bind(16, !answer.comparativeWrong);
        insert.Bind(17, !answer.superlativeWrong);
        insert.Bind(18, std::string(RuleGroup(answer.category, answer.entry.Code)));
        insert.Bind(19, static_cast<int32_t>(answer.agreement.article));
        insert.Bind(20, answer.agreement.possessive);
        if ((rc = insert.Step()) != SQLITE_DONE) {
            return rc;
        }
    }
    // A test without a single answer written leaves nothing.
    for (const auto& test : ended_) {
        if (!test->row) {
            continue;
        }
        TStatement end(db_, "UPDATE tests SET ended = ?, questions = ?, correct = ? WHERE id = ?");
        end.Bind(1, test->ended);
        end.Bind(2, test->questions);
        end.Bind(3, test->correct);
        end.Bind(4, *test->row);
        if ((rc = end.Step()) != SQLITE_DONE) {
            return rc;
        }
    }
    return Execute(db_, "COMMIT");
}

std::string TProgressStore::EndTest(int32_t questions, int32_t correct) {
    const int32_t rate = SuccessRate(correct, std::max(questions, 1));
    const std::shared_ptr<TTestRecord> test = test_;
    test->ended = clock_().seconds;
    test->questions = questions;
    test->correct = correct;
    ended_.push_back(test);
    // The next answers, without a BeginTest, belong to a test of their own.
    test_ = std::make_shared<TTestRecord>();
    test_->settings = test->settings;
    const bool recorded = Flush() && test->row && state_ == TState::Open;
    std::optional<int32_t> previous;
    if (recorded) {
        TStatement last(db_, "SELECT questions, correct FROM tests WHERE ended IS NOT NULL AND "
                             "questions > 0 AND id <> ? ORDER BY ended DESC, id DESC LIMIT 1");
        last.Bind(1, *test->row);
        if (last.Step() == SQLITE_ROW) {
            previous =
                SuccessRate(static_cast<int32_t>(last.Int(1)), static_cast<int32_t>(last.Int(0)));
        }
    }
    return ComparisonText(rate, previous, recorded);
}

std::vector<TGroupFigure> TProgressStore::Groups() {
    std::vector<TGroupFigure> groups;
    for (const TCounts& counts : CountsBy(db_, "rule_group")) {
        groups.push_back(TGroupFigure{counts.key, counts.answers, counts.right,
                                      SuccessRate(counts.right, counts.answers)});
    }
    std::sort(groups.begin(), groups.end(), WeakerGroup);
    return groups;
}

std::vector<TGroupFigure> TProgressStore::GroupFigures() {
    return Open(false) ? Groups() : std::vector<TGroupFigure>();
}

TProgressFigures TProgressStore::Figures() {
    TProgressFigures figures;
    if (!Open(false)) {
        return figures;
    }
    for (const TCounts& counts : CountsBy(db_, "day")) {
        const double rate = 100.0 * counts.right / counts.answers;
        figures.days.push_back(TDayFigure{counts.key, counts.answers, counts.right, rate, 0.0});
        figures.answers += counts.answers;
    }
    // The seven calendar days up to each day: a window that slides over the days in order.
    std::size_t first = 0;
    int64_t answers = 0, right = 0;
    for (std::size_t i = 0; i < figures.days.size(); ++i) {
        const int64_t number = DayNumber(figures.days[i].day);
        answers += figures.days[i].answers;
        right += figures.days[i].right;
        while (DayNumber(figures.days[first].day) <= number - 7) {
            answers -= figures.days[first].answers;
            right -= figures.days[first].right;
            ++first;
        }
        figures.days[i].movingAverage = 100.0 * static_cast<double>(right) / answers;
    }
    figures.daysPractised = static_cast<int32_t>(figures.days.size());

    figures.groups = Groups();

    TStatement words(db_, "SELECT word, count(*), max(day) FROM answers WHERE NOT "
                          "(comparative_right AND superlative_right) GROUP BY word "
                          "ORDER BY count(*) DESC, max(answered) DESC, word LIMIT ?");
    words.Bind(1, static_cast<int64_t>(WordFigures));
    while (words.Step() == SQLITE_ROW) {
        figures.words.push_back(
            TWordFigure{words.Text(0), static_cast<int32_t>(words.Int(1)), words.Text(2)});
    }
    int64_t tests = 0;
    QueryInt(db_, "SELECT count(*) FROM tests", tests);
    figures.tests = static_cast<int32_t>(tests);
    return figures;
}

std::vector<TWeakWord> TProgressStore::WeakWords() {
    std::vector<TWeakWord> words;
    if (!Open(false)) {
        return words;
    }
    // The last wrong answer of each word, with the count and the last of the answers after it,
    // found in the indexes.
    TStatement weak(
        db_, "WITH weak AS (SELECT a.id, count(l.id) AS later, max(l.id) AS latest FROM answers a "
             "LEFT JOIN answers l ON l.word = a.word AND l.code = a.code AND l.id > a.id "
             "WHERE a.id IN (SELECT max(id) FROM answers WHERE NOT (comparative_right AND "
             "superlative_right) GROUP BY word, code) GROUP BY a.id) "
             "SELECT a.day, a.word, a.code, a.rule_group, a.forms_asked, a.with_article, "
             "a.gender, a.plural, a.grammatical_case, weak.later, coalesce(b.day, a.day), "
             "a.case_article, a.possessive "
             "FROM weak JOIN answers a ON a.id = weak.id "
             "LEFT JOIN answers b ON b.id = weak.latest ORDER BY a.id");
    while (weak.Step() == SQLITE_ROW) {
        TWeakWord word;
        TRecordedAnswer& answer = word.lastWrong;
        answer.day = weak.Text(0);
        answer.entry = TAdjective{weak.Text(1), weak.Text(2)};
        answer.group = weak.Text(3);
        answer.formsAsked = static_cast<int32_t>(weak.Int(4));
        answer.withArticle = weak.Int(5) != 0;
        answer.agreement.gender = static_cast<int32_t>(weak.Int(6));
        answer.agreement.plural = weak.Int(7) != 0;
        if (!weak.Null(8)) {
            answer.agreement.grammaticalCase = static_cast<int32_t>(weak.Int(8));
        }
        word.rightSince = static_cast<int32_t>(weak.Int(9));
        word.lastDay = weak.Text(10);
        answer.agreement.article = static_cast<CaseArticle>(weak.Int(11));
        answer.agreement.possessive = static_cast<int32_t>(weak.Int(12));
        words.push_back(std::move(word));
    }
    return words;
}

bool TProgressStore::DeleteAll() {
    pending_.clear();
    ended_.clear();
    test_->row.reset();
    std::error_code error;
    if (!std::filesystem::exists(File(), error)) {
        return true;
    }
    if (!Open(false)) {
        return false;
    }
    int rc = Execute(db_, "BEGIN IMMEDIATE; DELETE FROM answers; DELETE FROM tests; COMMIT");
    if (rc != SQLITE_OK) {
        Execute(db_, "ROLLBACK");
        WriteFailed(Reason(rc));
        return false;
    }
    // What was deleted is gone from the disk too, not only from the tables.
    Execute(db_, "VACUUM");
    return true;
}

bool WeakerGroup(const TGroupFigure& a, const TGroupFigure& b) {
    // right / answers compared without rounding: a.right / a.answers < b.right / b.answers.
    const int64_t left = int64_t{a.right} * b.answers, other = int64_t{b.right} * a.answers;
    if (left != other) {
        return left < other;
    }
    if (a.answers != b.answers) {
        return a.answers > b.answers;
    }
    return a.group < b.group;
}

std::string ComparisonText(int32_t rate, std::optional<int32_t> previousRate, bool recorded) {
    const std::string success = "Erfolg " + std::to_string(rate) + " %";
    if (!recorded) {
        return success + ".";
    }
    if (!previousRate) {
        return success + ", der erste Test im Lernstand.";
    }
    return success + ", im letzten Test " + std::to_string(*previousRate) + " %.";
}

} // namespace gradung
