// A deliberately plain reading of the word-list format over text that is wholly in memory, used
// to check the real loader (which reads in blocks) on inputs too large or too random to write the
// expected entries by hand.
#pragma once

#include "list/adjectives.h"
#include "list_lines.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gradung {

inline TAdjectives ExpectedEntries(std::string_view text) {
    text = text.substr(0, text.find('\x1A'));
    TAdjectives entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string line(text.substr(pos, end - pos));
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (line.empty()) {
            continue;
        }
        const bool hasCode = UTF8Length(line) > test::kWordFieldWidth;
        entries.push_back({UTF8Trim(UTF8Copy(line, 1, test::kWordFieldWidth)),
                           hasCode ? line.substr(line.size() - 2) : std::string("RR")});
    }
    return entries;
}

} // namespace gradung
