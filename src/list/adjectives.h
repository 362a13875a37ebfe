// The adjective list: its entries and the loader of the word-list file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gradung {

struct TAdjective {
    std::string Positive; // the base form, at most 15 characters, trimmed
    std::string Code;     // the class code: the last two bytes of the line, or "RR"
};

using TAdjectives = std::vector<TAdjective>;

// Replaces list with the entries of file, one per non-empty line, in file order. Throws
// EInOutError when the file cannot be opened or read; entries read before a read error stay.
void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file = "adjektive.txt");

} // namespace gradung
