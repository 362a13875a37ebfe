// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace gradung {

std::string IntToStr(int32_t value) {
    char buffer[12]; // "-2147483648" and room to spare
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec; // cannot fail: the buffer holds every 32-bit value
    return std::string(buffer, end);
}

std::string GroupedDigits(uint64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), 1, '.');
    }
    return digits;
}

int32_t StrToInt(const std::string& text) {
    // from_chars takes a minus sign but neither a plus sign nor blanks; skip a plus that stands
    // before a digit, so "+-5" still fails.
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        ++first;
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) {
        throw EConvertError("\"" + text + "\" is an invalid integer");
    }
    return value;
}

int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    // Saturate rather than convert a value outside the range, which would be undefined.
    constexpr auto kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (whole <= kMin) {
        return std::numeric_limits<int32_t>::min();
    }
    if (whole >= kMax) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(whole);
}

} // namespace gradung
