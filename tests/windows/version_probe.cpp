// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the version block of the Windows file named on the command line as Windows reads it (what
// Explorer shows under "Details"): the fixed product version, then NAME=VALUE for each text of the
// block's first language, in UTF-8. For the installer, whose block the installer's script writes,
// and for the installed program.
#include "utf8_lines.h"

#include <cwchar>
#include <string>
#include <vector>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gradung_version_probe FILE.exe\n");
        return 2;
    }
    const DWORD size = GetFileVersionInfoSizeW(argv[1], nullptr);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, block.data())) {
        std::fprintf(stderr, "%ls has no version block\n", argv[1]);
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
        length >= sizeof *fixed) {
        std::printf("fixed=%u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                    LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                    LOWORD(fixed->dwProductVersionLS));
    }
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof *translation) {
        std::fprintf(stderr, "%ls names no language in its version block\n", argv[1]);
        return 1;
    }
    std::printf("language=%04x\n", translation->language);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion",
                                L"FileDescription", L"CompanyName", L"LegalCopyright"}) {
        wchar_t path[128];
        std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
                      translation->codePage, name);
        wchar_t* value = nullptr;
        if (VerQueryValueW(block.data(), path, reinterpret_cast<void**>(&value), &length) &&
            length > 0) {
            PrintLine((std::wstring(name) + L"=" + value).c_str());
        }
    }
    return 0;
}
