// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time facilities the program relies on: its error types, integer conversion and
// rounding.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace gradung {

// Base of every error the program raises; what() is the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A file could not be opened or read ("File not found", "Access denied", ...).
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A text is not a whole number: "\"<text>\" is an invalid integer".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The value in decimal, with a minus sign when negative and no digit grouping.
std::string IntToStr(int32_t value);

// The value with a dot between groups of three digits, as German writes large numbers:
// 536.870.912.
std::string GroupedDigits(uint64_t value);

// An optional sign followed by one or more decimal digits, nothing else, within the 32-bit signed
// range. Anything else throws EConvertError.
int32_t StrToInt(const std::string& text);

// The nearest whole number; a value exactly halfway between two goes to the even one. A value
// beyond the 32-bit range gives the nearest end of it, NaN gives 0.
int32_t RoundHalfEven(double value);

} // namespace gradung
