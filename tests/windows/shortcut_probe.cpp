// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a Windows shortcut (.lnk) starts, where and how it describes itself: its target on
// the first line, its working folder on the second, its description (the tip the Start menu shows)
// on the third, as Windows' shell reads them, in UTF-8. For the installer's Start-menu entry.
#include "utf8_lines.h"

#include <objbase.h>
#include <shlobj.h>

// The longest description a shortcut keeps (INFOTIPSIZE).
constexpr int kDescriptionSize = 1024;

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gradung_shortcut_probe SHORTCUT.lnk\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 2;
    }
    int status = 1;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    wchar_t description[kDescriptionSize] = {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
        SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
        SUCCEEDED(link->GetDescription(description, kDescriptionSize))) {
        for (const wchar_t* line : {target, folder, description}) {
            PrintLine(line);
        }
        status = 0;
    } else {
        std::fprintf(stderr, "cannot read the shortcut %ls\n", argv[1]);
    }
    if (file != nullptr) {
        file->Release();
    }
    if (link != nullptr) {
        link->Release();
    }
    CoUninitialize();
    return status;
}
