// The loader on files no one would write by hand: a line of 100 MB and plain random bytes. Both
// must load without a crash and give exactly the entries the format defines.
#include "list/adjectives.h"
#include "list_file_test.h"
#include "list_model.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace gradung {
namespace {

using LoaderFaultTest = ListFileTest;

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
        EXPECT_EQ(list.capacity(), list.size()) << "with Ctrl-Z: " << withCtrlZ;
        if (!withCtrlZ) {
            EXPECT_GT(list.size(), 10000u); // about one line end in 128 bytes
        }
    }
}

// The list is sized once from a first pass; empty lines and whatever follows a Ctrl-Z must not
// make that pass reserve room for entries that never come.
TEST_F(LoaderFaultTest, ListIsSizedToItsEntriesOnly) {
    const std::string lineEnds = std::string(500000, '\n') + std::string(500000, '\r');
    std::string afterCtrlZ = "gut\r\n\x1A";
    for (int i = 0; i < 100000; ++i) {
        afterCtrlZ += "a\n";
    }
    for (const auto& [text, entries] :
         {std::pair{lineEnds, std::size_t{0}}, std::pair{afterCtrlZ, std::size_t{1}}}) {
        TAdjectives list;
        ReadAdjectives(list, Write(text));
        EXPECT_EQ(list.size(), entries);
        EXPECT_EQ(list.capacity(), entries);
    }
}

} // namespace
} // namespace gradung
