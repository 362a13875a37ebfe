// SPDX-License-Identifier: GPL-3.0-or-later
// Output of the probes: a line of UTF-8, whatever the console's code page (printf's %ls drops
// every character the C locale lacks, such as the © of a copyright line).
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <cstdio>
#include <string>
#include <windows.h>

inline void PrintLine(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string line(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, line.data(), size, nullptr, nullptr);
    std::printf("%s\n", line.c_str());
}
