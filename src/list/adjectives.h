// The adjective list: its entries and the loader of the word-list file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace gradung {

struct TAdjective {
    std::string Positive; // the base form, at most 15 characters, trimmed
    std::string Code;     // the class code: the last two bytes of the line, or "RR"

    bool operator==(const TAdjective&) const = default;
};

using TAdjectives = std::vector<TAdjective>;

// Turns the bytes of a word-list file into entries, appended to a list as each line ends. The
// bytes may come in pieces of any size, split anywhere, even inside a character. A
// line ends at LF, CR or CR LF; a Ctrl-Z byte ends the file. A line of more than 15
// characters takes its last two bytes as the code, a shorter one gets "RR"; the positive is the
// first 15 characters, trimmed. Memory per line stays small however long the line is.
class TAdjectiveParser {
public:
    explicit TAdjectiveParser(TAdjectives& list) : list_(list) {}

    // Takes the next size bytes; false once a Ctrl-Z has ended the file (the rest is ignored).
    bool Feed(const char* data, size_t size);

    // Ends the last line, which needs no line end.
    void Finish();

private:
    void EndLine();

    TAdjectives& list_;
    std::string head_;   // the first bytes of the line, enough for its first 16 characters
    char tail_[2] = {};  // its last two bytes
    bool ended_ = false; // a Ctrl-Z was seen
};

// Replaces list with the entries of file, one per non-empty line, in file order. Throws
// EInOutError when the file cannot be opened or read; entries read before a read error stay.
void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file = "adjektive.txt");

} // namespace gradung
