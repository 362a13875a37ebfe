// SPDX-License-Identifier: GPL-3.0-or-later
// The adjective list: its entries, which of them can be asked, the loader of the word-list file,
// what the loader finds wrong with a file and its lines and how that is told to the user, and
// where the file is looked for.
#pragma once

#include "gradung_product.h"
#include "list/class_codes.h"
#include "platform/compose.h"
#include "platform/encoding.h"
#include "platform/runtime.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gradung {

struct TAdjective {
    std::string Positive; // the base form, at most 15 characters, trimmed
    std::string Code;     // the class code: the last two bytes of the line, or "RR"

    bool operator==(const TAdjective&) const = default;
};

using TAdjectives = std::vector<TAdjective>;

// Whether a learner can be asked word: it is not empty, it is UTF-8 text, and it holds no control
// character and no invisible one (IsInvisibleChar). A tab or a NUL shows as a gap that cannot be
// typed, bytes that are no text show as signs that no key gives, and a soft hyphen or a thin space
// makes a word that only looks like the one typed.
bool IsAskableWord(std::string_view word);

// The bytes at a line's start, behind a byte-order mark, that its entry's word is taken from:
// enough for the first 16 characters of the line's composed form however they were written. Only
// a run of combining marks longer than that, which no language writes, is composed as far as they
// reach.
inline constexpr size_t kLineHeadBytes = 16 * kMostBytesPerComposedChar;

// What may be wrong with a line that gives an entry. A line gets at most one finding, the first
// kind of this order that applies: a file in another encoding explains whatever else looks odd.
// The window never asks a line with a finding (ReadReportedAdjectives).
enum class TLineFault {
    NotUtf8,          // the word field holds bytes that are no UTF-8 text: another encoding
    EmptyWord,        // the word field holds trim characters only
    UnknownCode,      // the code is none of IsClassCode's
    CodeInWord,       // the word ends in a blank or tab and a class code: the code went into it
    NulChar,          // the word holds a NUL
    ControlChar,      // the word holds another control character
    Invisible,        // the word holds an invisible character: an unusual blank, or one that
                      // shows as nothing
    WordCut,          // the line's text runs on past the word field without a blank: a longer
                      // word, or padding counted with a combining mark
    UnknownIrregular, // the code is II, but IrregularForms does not know the word
};

struct TLineFinding {
    uint64_t Line = 0; // as an editor counts: from 1, empty lines included, CR LF one line end
    TLineFault Fault = TLineFault::NotUtf8;
    std::string Text; // the code for UnknownCode, the entry's word for the other kinds

    bool operator==(const TLineFinding&) const = default;
};

// Called once per line that has a finding, in file order, before the line's entry is appended:
// the list's size is then the entry's index.
using TFindingSink = std::function<void(const TLineFinding&)>;

// Turns the UTF-8 text of a word list into entries, appended to a list as each line ends. The
// text may come in pieces of any size, split anywhere, even inside a character. A byte-order mark
// at its start is no part of the first line. A line ends at LF, CR or CR LF; a Ctrl-Z byte ends
// the text. Its characters are those of its composed form (Composed), so that a line written with
// combining marks gives the entry of its precomposed twin. A line of more than 15 characters takes
// its last two bytes as the code, a shorter one gets "RR"; the positive is the first 15
// characters, trimmed. Memory per line stays small however long the line is. With a sink, each
// line is also checked, and its finding, if any, goes to the sink.
class TAdjectiveParser {
public:
    explicit TAdjectiveParser(TAdjectives& list, TFindingSink onFinding = {});

    // Takes the next size bytes; false once a Ctrl-Z has ended the file (the rest is ignored).
    bool Feed(const char* data, size_t size);

    // Ends the last line, which needs no line end.
    void Finish();

private:
    void EndLine();
    // The checks of a doubtful line, in their order: field is its word field, text whether that
    // is UTF-8 text without a NUL, entry what the line gives. Out of line, as few lines get here.
    [[gnu::noinline]] void Check(uint64_t line, std::string_view field, bool text,
                                 const TAdjective& entry) const;

    TAdjectives& list_;
    TFindingSink onFinding_;
    std::string head_;       // the line's first bytes, kLineHeadBytes behind a byte-order mark
    size_t headRoom_;        // what the head may take: for the first line, a byte-order mark too
    char tail_[2] = {};      // its last two bytes
    uint64_t lineBytes_ = 0; // its length
    uint64_t line_ = 1;      // its number
    bool afterCr_ = false;   // the last byte was a CR, so an LF now ends no further line
    bool ended_ = false;     // a Ctrl-Z was seen
};

// The most memory an entry takes, in bytes, as measured by bench/memory_bench.cpp (the peak
// resident memory per entry of lists of 10^6 entries): 64 where the word fits the strings' inline
// buffer of 15 bytes, and 144 where it has the 60 bytes of 15 four-byte characters, which take
// a heap block of 80 bytes besides.
inline constexpr uint64_t kMostBytesPerEntry = 144;

// The memory the entries of a list may take: half the computer's physical memory, so that a list
// that would drive the computer into swapping, or the system into ending the program, is refused
// instead of read; no bound where the system does not tell its memory.
uint64_t ListMemoryBudget();

// Replaces list with the entries of file, one per non-empty line, in file order. The file is
// UTF-8, UTF-16 or Windows-1252 as TEncodingGuess tells from its bytes before the first Ctrl-Z;
// anything but UTF-8 is converted to it. Throws EInOutError when the file cannot be opened or
// read, with the entries read before a read error kept, and, before it takes a single entry,
// when its entries could take more than memoryBudget bytes at kMostBytesPerEntry each.
void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file = GRADUNG_LIST_NAME);

// The most entries a list the window reads may have: no learner writes a million adjectives,
// and reading a file of many more lines would hold up the window and take gigabytes.
inline constexpr uint64_t kMostListEntries = 1'000'000;

// The same, handing each line's finding to onFinding as well; returns the encoding the file was
// read in. Throws EInOutError, too, before it takes a single entry, when the file has more than
// mostEntries, which its first pass stops counting at.
TEncoding ReadAdjectives(TAdjectives& list, const std::filesystem::path& file,
                         const TFindingSink& onFinding, uint64_t memoryBudget = ListMemoryBudget(),
                         uint64_t mostEntries = std::numeric_limits<uint64_t>::max());

// How many entries of list can ever be asked: those with a word a learner can be asked
// (IsAskableWord) and a class code. In a list read by ReadReportedAdjectives, those of the lines
// without a finding.
uint64_t AskableEntries(const TAdjectives& list);

// What a list named fileName holds, in a German sentence: "Die Wortliste … ist geladen: 57
// Wörter." where askable of its entries can be asked, else that it holds no word (that can be
// asked, where it has entries at all).
std::string ContentsText(const std::string& fileName, uint64_t entries, uint64_t askable);

// What the user is told after loading: which list it is and how many words it holds, where asked
// for or where it holds none that can be asked; that the file is no text, or that it was
// converted from another encoding; how many lines are never asked, with the first few line
// numbers and reasons. Keeps only those few.
class TListReport {
public:
    // The encoding the file was read in.
    void SetEncoding(TEncoding encoding) { encoding_ = encoding; }

    // That the file was not read, being no text; it holds no word then.
    void SetNoText(const TNoText& noText) {
        noText_ = noText;
        entries_ = 0;
    }

    void Add(const TLineFinding& finding);

    // The number of entries of the list read; those of the lines without a finding can be asked.
    void SetEntries(uint64_t entries) { entries_ = entries; }

    // Whether the list holds a word that can be asked; true until SetEntries says otherwise.
    bool AnyAskable() const { return !entries_ || Askable() > 0; }

    // Whether there is nothing to tell unasked: a UTF-8 file without a finding, with a word to
    // ask.
    bool Empty() const { return encoding_ == TEncoding::UTF8 && neverAsked_ == 0 && AnyAskable(); }

    // The German text for the explanation box, naming the file as fileName; withContents (or
    // where no word can be asked) it begins with ContentsText, once SetEntries has told the
    // entries. Empty where there is nothing to tell.
    std::string Message(const std::string& fileName, bool withContents = false) const;

private:
    uint64_t Askable() const { return *entries_ - neverAsked_; }

    TEncoding encoding_ = TEncoding::UTF8;
    std::optional<TNoText> noText_;
    uint64_t neverAsked_ = 0;                   // lines with a finding
    std::vector<TLineFinding> firstNeverAsked_; // the first few, which the message names
    std::optional<uint64_t> entries_;
};

// Reads file into list as ReadAdjectives does, with every line checked, and returns the report
// on it with the number of its entries. The one way the window reads a list, at start and when one
// is opened, it takes what the window can use: nothing of a file that is no text (NoText), no
// list of more than kMostListEntries (it throws, as for a list too large for the memory), and
// the entry of a line with a finding without its code, so that the quiz never asks it however
// right its word looks ("unwahrscheinlic" of a line too long for its field).
TListReport ReadReportedAdjectives(TAdjectives& list, const std::filesystem::path& file);

// Reads file, a list the learner chose, into list and report as ReadReportedAdjectives does, and
// returns why it cannot be used in a sentence that names it: it cannot be read, is too large or
// holds no word that can be asked. Empty where it can.
std::string ReadChosenList(TAdjectives& list, TListReport& report,
                           const std::filesystem::path& file);

// Why the word list file cannot be used, in a German sentence that names it, for error, which
// reading it raised: "Die Wortliste … kann nicht gelesen werden: die Datei wurde nicht gefunden."
std::string ReadFailureText(const std::filesystem::path& file, const EInOutError& error);

// The word list to read, adjektive.txt: the one in the current directory; or else the one in the
// user's documents folder (DocumentsFolder(), Windows only); or else the one in shippedFolder,
// where the installation puts it. Started in shippedFolder itself (from the Start menu, or by a
// double click on the program), the program has no folder of its own, and the documents' list
// comes first. A name that is there at all, even a folder or a dangling link, is taken, so that a
// list which cannot be read is reported, not replaced. Throws EInOutError, naming the file and the
// folders, when none has one.
std::filesystem::path FindAdjectives(const std::filesystem::path& shippedFolder);
// The same with the documents folder given (none where empty).
std::filesystem::path FindAdjectives(const std::filesystem::path& shippedFolder,
                                     const std::filesystem::path& documentsFolder);

// A path as UTF-8 text with the system's separators, for messages.
std::string PathText(const std::filesystem::path& path);

} // namespace gradung
