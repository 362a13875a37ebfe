// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests that read list files: each test gets a folder of its own (so the suites can
// run side by side) and writes its files into it. With it, readable entries and findings in
// failure messages.
#pragma once

#include "list/adjectives.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace gradung {

inline void PrintTo(const TAdjective& entry, std::ostream* os) {
    *os << "{\"" << entry.Positive << "\", \"" << entry.Code << "\"}";
}

inline void PrintTo(const TLineFinding& f, std::ostream* os) {
    *os << "{line " << f.Line << ", fault " << static_cast<int>(f.Fault) << ", \"" << f.Text
        << "\"}";
}

class ListFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ =
            std::filesystem::temp_directory_path() / ("gradung-" + std::to_string(getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& bytes,
                                const std::string& name = "adjektive.txt") {
        const auto file = dir_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path dir_;
};

} // namespace gradung
