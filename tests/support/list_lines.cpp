// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_lines.h"

#include "platform/utf8.h"

#include <algorithm>

namespace gradung::test {

std::string ListLine(const std::string& word, const std::string& code) {
    const int32_t blanks = std::max(kWordFieldWidth - UTF8Length(word), 0);
    return word + std::string(static_cast<std::size_t>(blanks), ' ') + code;
}

} // namespace gradung::test
