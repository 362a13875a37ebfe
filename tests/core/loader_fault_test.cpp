// The loader on files no one would write by hand: a line of 100 MB and plain random bytes. Both
// must load without a crash and give exactly the entries the format defines.
#include "list/adjectives.h"
#include "list_model.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace gradung {
namespace {

class LoaderFaultTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("gradung-fault-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& bytes) {
        const auto file = dir_ / "adjektive.txt";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path dir_;
};

TEST_F(LoaderFaultTest, LineOfHundredMegabytesGivesOneEntry) {
    std::string text = "gut" + std::string(12, ' ') + "II\r\n unverhältnismäßig";
    text.append(100 * 1000 * 1000, 'x');
    text += "UR\nrund";
    TAdjectives list;
    ReadAdjectives(list, Write(text));
    EXPECT_EQ(list, (TAdjectives{{"gut", "II"}, {"unverhältnismä", "UR"}, {"rund", "RR"}}));
}

// Random bytes hold a Ctrl-Z about every 256 bytes, which ends the file; without them every byte
// value, line end and broken UTF-8 sequence reaches the loader.
TEST_F(LoaderFaultTest, RandomBytesLoadAsTheFormatReadsThem) {
    std::mt19937_64 random(20261222);
    for (const bool withCtrlZ : {true, false}) {
        std::string text(4 * 1024 * 1024, '\0');
        for (char& byte : text) {
            do {
                byte = static_cast<char>(random() & 0xFF);
            } while (!withCtrlZ && byte == '\x1A');
        }
        TAdjectives list{{"alt", "RR"}};
        ReadAdjectives(list, Write(text));
        const TAdjectives expected = ExpectedEntries(text);
        EXPECT_EQ(list.size(), expected.size()) << "with Ctrl-Z: " << withCtrlZ;
        EXPECT_TRUE(list == expected) << "with Ctrl-Z: " << withCtrlZ;
        if (!withCtrlZ) {
            EXPECT_GT(list.size(), 10000u); // about one line end in 128 bytes
        }
    }
}

} // namespace
} // namespace gradung
