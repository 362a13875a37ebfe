// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the benchmarks: scratch folders and generated word lists.
#pragma once

#include "list/adjectives.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gradung::bench {

// A fresh folder under the system's temp directory, removed with everything in it on destruction.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// One line of a word list as people write them: a word of at most 15 bytes drawn from a stock of
// adjectives of every class (umlauts and ß included), sometimes with a prefix; either padded with
// blanks to 15 characters and followed by its two-byte class code, or standing alone.
std::string RealisticLine(uint64_t& state);

// Writes `lines` lines of RealisticLine, ended by CR LF or LF at random. Deterministic for a seed.
void WriteRealisticList(const std::filesystem::path& file, std::size_t lines, uint64_t seed);

// How the letters of a list's lines are written: lines of ASCII alone, lines with an umlaut or ß
// (as precomposed characters), and the same written with combining marks, as some editors save
// umlauts (u and U+0308 for ü).
enum class TLetters { Ascii, Umlauts, CombiningMarks };

// Writes `lines` of RealisticLine's lines whose letters are written as letters says, ended by LF.
void WriteListOf(TLetters letters, const std::filesystem::path& file, std::size_t lines,
                 uint64_t seed);

// The entries that RealisticLine's words make, built in memory without the loader.
TAdjectives RealisticAdjectives(std::size_t count, uint64_t seed);

// A small deterministic generator for the fixtures (splitmix64): the benchmarks must not depend on
// the program's own random source.
uint64_t NextRandom(uint64_t& state);

} // namespace gradung::bench
