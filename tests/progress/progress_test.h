// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress tests share: a folder of each test's own for its store, a clock the test sets,
// answers made up in one line, and the child processes' side (RecordInChild), through which the
// tests start real writers and kill them.
#pragma once

#include "progress/store.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace gradung {

// The child's side of "--record FOLDER MARKER": records answers into the store in FOLDER until
// killed or, with LIMIT, until LIMIT are recorded, writing after each commit how many are
// committed to MARKER. Exit code 0 where all were recorded.
int RecordInChild(const std::filesystem::path& folder, const std::filesystem::path& marker,
                  int limit);

// An answer about entry, right or wrong in both forms.
inline TAnswer MakeAnswer(const std::string& word, const std::string& code, int32_t category,
                          bool right) {
    TAnswer answer;
    answer.entry = TAdjective{word, code};
    answer.category = category;
    answer.typedComparative = right ? word + "er" : word;
    answer.typedSuperlative = "am " + word + "sten";
    answer.comparativeWrong = !right;
    return answer;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProgressTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process in the name: a test may run again in a child process of its own.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gradung-progress-" + std::to_string(getpid()) + "-" + info->test_suite_name() +
                   "-" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(folder_, error);
    }

    // The clock of the stores the test makes: day 2027-01-0d at noon UTC.
    void SetDay(int day) {
        now_.day = "2027-01-0" + std::to_string(day);
        now_.seconds = 1798804800 + int64_t{86400} * (day - 1);
    }
    TClock Clock() {
        return [this] { return now_; };
    }
    void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
    TMoment now_{1798804800, "2027-01-01"};
};

} // namespace gradung
