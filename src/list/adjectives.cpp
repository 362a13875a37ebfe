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
    // A line longer than kHeadBytes bytes has more than 15 characters anyway.
    const bool hasCode = UTF8Length(head_) > kWordField;
    list_.push_back({UTF8Trim(UTF8Copy(head_, 1, kWordField)),
                     hasCode ? std::string(tail_, 2) : std::string("RR")});
    head_.clear();
}

void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file) {
    list.clear();
    TInputFile input(file);
    TAdjectiveParser parser(list);
    std::vector<char> buffer(64 * 1024);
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
