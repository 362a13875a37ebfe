// SPDX-License-Identifier: GPL-3.0-or-later
// The loader on files no one would write by hand: a line of 100 MB and plain random bytes, as they
// stand and behind a UTF-16 mark. All must load without a crash and give exactly the entries the
// format defines.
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
// value, line end and broken UTF-8 sequence reaches the loader. Behind a UTF-16 mark, random code
// units do the same for UTF-16, with line ends and halves of surrogate pairs made frequent, and
// split across the blocks the file is read in, up to an odd last byte.
TEST_F(LoaderFaultTest, RandomBytesLoadAsTheFormatReadsThem) {
    std::mt19937_64 random(20261222);
    const auto unit = [&random](bool withCtrlZ) -> uint32_t {
        const uint32_t draw = random() & 0xFFFFFF;
        switch (draw % 32) {
        case 0:
            return '\n';
        case 1:
            return '\r';
        case 2:
            return withCtrlZ && draw % 256 == 2 ? 0x1A : 0x011A; // Ě holds the byte 1A
        case 3:
            return 0xD800 + (draw >> 8) % 0x800; // a half of a pair
        default:
            return (draw >> 8) == 0x1A ? 0 : draw >> 8;
        }
    };
    for (const std::string mark : {"", "\xFF\xFE", "\xFE\xFF"}) {
        for (const bool withCtrlZ : {true, false}) {
            std::string text = mark;
            if (mark.empty()) {
                text.resize(4 * 1024 * 1024);
                for (char& byte : text) {
                    do {
                        byte = static_cast<char>(random() & 0xFF);
                    } while (!withCtrlZ && byte == '\x1A');
                }
            } else {
                while (text.size() < 1024 * 1024) { // 16 blocks
                    const uint32_t u = unit(withCtrlZ);
                    const char low = static_cast<char>(u & 0xFF);
                    const char high = static_cast<char>(u >> 8);
                    text += mark[0] == '\xFF' ? std::string{low, high} : std::string{high, low};
                }
                text += 'x';
            }
            TAdjectives list{{"alt", "RR"}};
            ReadAdjectives(list, Write(text));
            const TAdjectives expected = ExpectedFileEntries(text);
            const std::string what = "mark of " + std::to_string(mark.size()) +
                                     " bytes, with Ctrl-Z: " + std::to_string(withCtrlZ);
            EXPECT_EQ(list.size(), expected.size()) << what;
            EXPECT_TRUE(list == expected) << what;
            EXPECT_EQ(list.capacity(), list.size()) << what;
            if (!withCtrlZ) {
                EXPECT_GT(list.size(), 10000u) << what; // about one line end in 64 to 128 bytes
            }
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
