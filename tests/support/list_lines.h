// SPDX-License-Identifier: GPL-3.0-or-later
// The word list's lines as the tests, the benchmarks and the fuzz targets write and read them: the
// width of the word field and a line padded to it.
#pragma once

#include <cstdint>
#include <string>

namespace gradung::test {

// Characters of the word field; the class code follows it.
inline constexpr int32_t kWordFieldWidth = 15;

// A line of the word list: the word filled with blanks to the field's width (counted in
// characters, as the loader counts them), then the code. A longer word is followed by the code
// at once.
std::string ListLine(const std::string& word, const std::string& code);

} // namespace gradung::test
