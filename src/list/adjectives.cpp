#include "list/adjectives.h"

#include "platform/file.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

namespace gradung {

namespace {

constexpr int32_t kWordField = 15; // characters
// No character takes more than four bytes, so this many bytes hold the first 16 characters:
// enough to cut the word field and to tell whether the line is longer than it.
constexpr size_t kHeadBytes = 4 * (kWordField + 1);

constexpr char kCtrlZ = '\x1A';

bool IsStop(char c) {
    return c == '\n' || c == '\r' || c == kCtrlZ;
}

bool IsAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAsciiTrimChar(char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == '\x7F';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The entries the file holds: its runs of bytes other than CR and LF before the first Ctrl-Z.
// Empty lines count for nothing, so a file of line ends alone reserves nothing.
size_t CountEntries(TInputFile& input, std::vector<char>& buffer) {
    size_t entries = 0;
    bool afterLineEnd = true; // the file's start counts as one
    for (;;) {
        const size_t got = input.ReadQuietly(buffer.data(), buffer.size());
        if (got == 0) {
            return entries;
        }
        const char* const data = buffer.data();
        const auto* const ctrlZ = static_cast<const char*>(std::memchr(data, kCtrlZ, got));
        const size_t size = ctrlZ != nullptr ? static_cast<size_t>(ctrlZ - data) : got;
        if (size > 0) {
            // A line starts wherever a byte that ends none follows one that does.
            entries += afterLineEnd && !IsLineEnd(data[0]);
            for (size_t i = 1; i < size; ++i) {
                entries += static_cast<size_t>(IsLineEnd(data[i - 1]) && !IsLineEnd(data[i]));
            }
            afterLineEnd = IsLineEnd(data[size - 1]);
        }
        if (ctrlZ != nullptr) {
            return entries;
        }
    }
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// A blank or tab before the word's last two characters, where a code that went into the word
// would stand.
bool BlankBeforeLastTwo(const std::string& word) {
    return word.size() >= 4 && IsBlankOrTab(word[word.size() - 3]);
}

// "schnell RR": a blank or tab, then a class code, at the end of the word.
bool EndsInClassCode(const std::string& word) {
    return BlankBeforeLastTwo(word) && IsClassCode(std::string_view(word).substr(word.size() - 2));
}

// Whether the line has more than its word field and, right after it, the two bytes of a code.
bool LongerThanFieldAndCode(std::string_view field, uint64_t lineBytes) {
    return lineBytes > field.size() && lineBytes != field.size() + 2;
}

// Whether the line's text runs on past the word field, as a word longer than the field does: the
// field ends in no trim character, the next character is none either, and what follows the field
// is not just the code in the two columns after it ("außergewöhnlichRR" is right).
bool RunsOnPastField(std::string_view field, const std::string& word, const std::string& head,
                     uint64_t lineBytes) {
    if (!LongerThanFieldAndCode(field, lineBytes) || !field.ends_with(word)) {
        return false;
    }
    const std::string next = UTF8Copy(head.substr(field.size()), 1, 1);
    return !UTF8Trim(next).empty();
}

// A first look at every line, small enough to inline: the cheap parts of the checks, false when
// none of them can find anything, as for almost every line.
bool Doubtful(std::string_view field, bool text, const TAdjective& entry, uint64_t lineBytes) {
    const std::string& word = entry.Positive;
    return !text || word.empty() || !IsClassCode(entry.Code) || BlankBeforeLastTwo(word) ||
           LongerThanFieldAndCode(field, lineBytes);
}

} // namespace

bool TAdjectiveParser::Feed(const char* data, size_t size) {
    if (ended_) {
        return false;
    }
    const char* p = data;
    const char* const end = data + size;
    while (p != end) {
        const char* const stop = std::find_if(p, end, IsStop);
        const auto count = static_cast<size_t>(stop - p);
        if (count > 0) {
            if (head_.size() < kHeadBytes) {
                head_.append(p, std::min(count, kHeadBytes - head_.size()));
            }
            tail_[0] = count >= 2 ? stop[-2] : tail_[1];
            tail_[1] = stop[-1];
            lineBytes_ += count;
            afterCr_ = false;
        }
        if (stop == end) {
            break;
        }
        if (*stop == kCtrlZ) {
            EndLine();
            ended_ = true;
            return false;
        }
        // The LF of a CR LF ends no line of its own: editors count the pair as one line end.
        if (*stop == '\r' || !afterCr_) {
            EndLine();
        }
        afterCr_ = *stop == '\r';
        p = stop + 1;
    }
    return true;
}

void TAdjectiveParser::Finish() {
    EndLine();
}

void TAdjectiveParser::EndLine() {
    const uint64_t line = line_++;
    if (head_.empty()) {
        return; // empty lines give no entry
    }
    // Bytes of the word field and its trimmed text. Most lines are ASCII, where every byte is a
    // character and the trim characters are the control bytes, the blank and DEL: those are cut
    // by bytes, which spares the general routines' passes over the line.
    size_t field = 0;
    std::string positive;
    const bool ascii = IsAscii(head_);
    if (ascii) {
        field = std::min(head_.size(), static_cast<size_t>(kWordField));
        size_t begin = 0;
        size_t end = field;
        while (begin < end && IsAsciiTrimChar(head_[begin])) {
            ++begin;
        }
        while (end > begin && IsAsciiTrimChar(head_[end - 1])) {
            --end;
        }
        positive.assign(head_, begin, end - begin);
    } else {
        const std::string word = UTF8Copy(head_, 1, kWordField);
        field = word.size();
        positive = UTF8Trim(word);
    }
    // The head holds the first 16 characters of a longer line, so the line has more than 15
    // exactly when the word field leaves some of the head's bytes over.
    TAdjective entry{std::move(positive),
                     field < head_.size() ? std::string(tail_, 2) : std::string("RR")};
    if (onFinding_) {
        // UTF-8 text, as the word field of an ASCII line is unless it holds a NUL.
        const std::string_view fieldBytes(head_.data(), field);
        const bool text = std::memchr(fieldBytes.data(), 0, fieldBytes.size()) == nullptr &&
                          (ascii || UTF8Valid(fieldBytes));
        if (Doubtful(fieldBytes, text, entry, lineBytes_)) {
            Check(line, fieldBytes, text, entry);
        }
    }
    list_.push_back(std::move(entry));
    head_.clear();
    lineBytes_ = 0;
}

void TAdjectiveParser::Check(uint64_t line, std::string_view field, bool text,
                             const TAdjective& entry) const {
    const std::string& word = entry.Positive;
    const bool knownCode = IsClassCode(entry.Code);
    TLineFault fault{};
    if (!text) {
        fault = TLineFault::NotUtf8;
    } else if (word.empty()) {
        fault = TLineFault::EmptyWord;
    } else if (!knownCode) {
        fault = TLineFault::UnknownCode;
    } else if (EndsInClassCode(word)) {
        fault = TLineFault::CodeInWord;
    } else if (RunsOnPastField(field, word, head_, lineBytes_)) {
        fault = TLineFault::WordCut;
    } else {
        return;
    }
    onFinding_({line, fault, word.empty() || !knownCode,
                fault == TLineFault::UnknownCode ? entry.Code : word});
}

void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file) {
    ReadAdjectives(list, file, {});
}

void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file,
                    const TFindingSink& onFinding) {
    list.clear();
    TInputFile input(file);
    std::vector<char> buffer(64 * 1024);
    // A quick first pass counts the entries and sizes the list once. Grown entry by entry
    // instead, it would move every entry at each regrowth, which costs more than the pass, and its
    // peak memory at the last regrowth would be half as much again as the list.
    list.reserve(CountEntries(input, buffer));
    input.Rewind();
    TAdjectiveParser parser(list, onFinding);
    for (;;) {
        const size_t got = input.Read(buffer.data(), buffer.size());
        if (got == 0 || !parser.Feed(buffer.data(), got)) {
            break;
        }
    }
    parser.Finish();
    input.Close();
}

namespace {

const char* const kListName = "adjektive.txt";

} // namespace

std::filesystem::path FindAdjectives(const std::filesystem::path& shippedFolder) {
    const std::filesystem::path own = kListName;
    if (IsThere(own)) {
        return own;
    }
    const std::filesystem::path shipped = shippedFolder / kListName;
    if (IsThere(shipped)) {
        return shipped;
    }
    const std::filesystem::path current = std::filesystem::current_path();
    std::error_code error;
    const std::string where =
        std::filesystem::equivalent(current, shippedFolder, error)
            ? "in " + PathText(current) + " nicht"
            : "weder in " + PathText(current) + " noch in " + PathText(shippedFolder);
    throw EInOutError(std::string("Die Wortliste ") + kListName + " wurde " + where + " gefunden.");
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

} // namespace gradung
