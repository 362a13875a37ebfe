// SPDX-License-Identifier: GPL-3.0-or-later
// The number of questions comes in as typed text. Every text StrToInt accepts must be a sign and
// decimal digits within 32 bits and come back as the same number through IntToStr; every text it
// refuses must be refused with the message the error box shows, quoting the text as typed.
#include "platform/runtime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The accepted grammar, read independently: an optional sign, one or more digits, in range.
std::optional<int64_t> Reference(const std::string& text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        pos = 1;
    }
    if (pos == text.size()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[pos] - '0');
        if (value > int64_t{INT32_MAX} + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > INT32_MAX || value < INT32_MIN) {
        return std::nullopt;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = Reference(text);
    try {
        const int32_t value = gradung::StrToInt(text);
        Require(expected && *expected == value);
        const std::string printed = gradung::IntToStr(value);
        Require(gradung::StrToInt(printed) == value);
        Require(printed == std::to_string(value));
    } catch (const gradung::EConvertError& error) {
        Require(!expected);
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "\"" + text + "\" is an invalid integer";
        Require(error.what() == message.substr(0, message.find('\0')));
    }
    return 0;
}
