// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a Windows shortcut (.lnk) starts and where: its target on the first line, its
// working folder on the second, as Windows' shell reads them. For the installer's Start-menu entry.
#define WIN32_LEAN_AND_MEAN
#include <cstdio>
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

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
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
        SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))) {
        std::printf("%ls\n%ls\n", target, folder);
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
