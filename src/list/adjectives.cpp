#include "list/adjectives.h"

#include "platform/file.h"
#include "platform/utf8.h"

#include <algorithm>
#include <vector>

namespace gradung {

namespace {

constexpr int32_t kWordField = 15; // characters
// No character takes more than four bytes, so this many bytes hold the first 16 characters:
// enough to cut the word field and to tell whether the line is longer than it.
constexpr size_t kHeadBytes = 4 * (kWordField + 1);

constexpr char kCtrlZ = '\x1A';

// CR LF needs no pairing: taken as two line ends it leaves an empty line, and those give no
// entry anyway.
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
        }
        if (stop == end) {
            break;
        }
        EndLine();
        if (*stop == kCtrlZ) {
            ended_ = true;
            return false;
        }
        p = stop + 1;
    }
    return true;
}

void TAdjectiveParser::Finish() {
    EndLine();
}

void TAdjectiveParser::EndLine() {
    if (head_.empty()) {
        return; // empty lines give no entry
    }
    // Bytes of the word field and its trimmed text. Most lines are ASCII, where every byte is a
    // character and the trim characters are the control bytes, the blank and DEL: those are cut
    // by bytes, which spares the general routines' passes over the line.
    size_t field = 0;
    std::string positive;
    if (IsAscii(head_)) {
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
    list_.push_back(
        {std::move(positive), field < head_.size() ? std::string(tail_, 2) : std::string("RR")});
    head_.clear();
}

void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file) {
    list.clear();
    TInputFile input(file);
    std::vector<char> buffer(64 * 1024);
    // A quick first pass over the line ends sizes the list once. Grown entry by entry instead, it
    // would move every entry at each regrowth, which costs more than the pass, and its peak
    // memory at the last regrowth would be half as much again as the list.
    list.reserve(input.CountLines(buffer.data(), buffer.size()));
    input.Rewind();
    TAdjectiveParser parser(list);
    for (;;) {
        const size_t got = input.Read(buffer.data(), buffer.size());
        if (got == 0 || !parser.Feed(buffer.data(), got)) {
            break;
        }
    }
    parser.Finish();
    input.Close();
}

} // namespace gradung
