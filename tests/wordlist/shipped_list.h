// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks of the shipped word list share: the files, reading them, and the forms that the
// program accepts for an entry.
#pragma once

#include "list/adjectives.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gradung::wordlist {

inline const std::filesystem::path kWordList = GRADUNG_WORDLIST;
inline const std::filesystem::path kGolden = GRADUNG_GOLDEN;
inline const std::filesystem::path kGaps = GRADUNG_DICTIONARY_GAPS;

// The whole file; a test failure when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

std::vector<std::string> Split(const std::string& text, const std::string& separator);

// Lines of a table file without its comment lines ("#") and empty lines.
std::vector<std::string> TableRows(const std::filesystem::path& path);

// data/adjektive.txt through the program's own loader.
TAdjectives LoadShippedList();

// The accepted forms of one entry, as the quiz's accepted answer of a question about it gives them
// (without article, all adjectives in the draw), the superlatives as stems: "schnellst" for "am
// schnellsten". An empty text in the lists stands for the empty answer, which is right for codes
// beginning with "n"; the form the program shows as the right one comes first. No category: the
// entry fits none.
struct TAccepted {
    std::optional<int32_t> category;
    std::vector<std::string> comparatives;
    std::vector<std::string> superlativeStems;
};

TAccepted Accepted(const TAdjective& entry);

// The forms of one answer field in the golden table: the standard ones, each of which the program
// must accept, and the permitted variants, which it may accept as well. An empty text stands for
// the empty answer.
struct TGoldenForms {
    std::vector<std::string> standard;
    std::vector<std::string> variants;
};

// One row of the hand-written golden table.
struct TGoldenRow {
    TGoldenForms comparatives;
    TGoldenForms superlativeStems;
    bool core = false; // one of the frequent A1-B2 adjectives
    std::string code;  // given only for a word that the shipped list does not hold
};

// The golden table by positive.
std::map<std::string, TGoldenRow> LoadGolden();

// Where the forms that the program accepts for one answer field part from the golden ones: the
// form it shows as right (its first) is not the table's first standard form, a standard form is
// rejected, or a form is accepted that is neither standard nor a permitted variant. Empty when
// they agree.
std::vector<std::string> Disagreements(const std::vector<std::string>& accepted,
                                       const TGoldenForms& golden);

// Whether forms holds form.
bool Contains(const std::vector<std::string>& forms, const std::string& form);

// Forms joined by ", ", the empty answer written "-", as the golden table writes them.
std::string Joined(const std::vector<std::string>& forms);

} // namespace gradung::wordlist
