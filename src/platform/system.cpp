// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// The known folders, after windows.h, which they build on.
#include <shlobj.h>
#else
#include <unistd.h>
#endif

namespace gradung {

std::filesystem::path ExecutablePath() {
#ifdef _WIN32
    // The name may be longer than MAX_PATH; the buffer grows until it is not cut.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (size == 0) {
            return {};
        }
        if (size < name.size()) {
            name.resize(size);
            return name;
        }
        name.resize(name.size() * 2);
    }
#else
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

uint64_t PhysicalMemory() {
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)
               : 0;
#endif
}

std::filesystem::path DocumentsFolder() {
#ifdef _WIN32
    PWSTR folder = nullptr;
    // KF_FLAG_DONT_VERIFY: a folder that is not there (yet) is named rather than made.
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DONT_VERIFY, nullptr, &folder);
    std::filesystem::path path;
    if (SUCCEEDED(result) && folder != nullptr) {
        path = folder;
    }
    CoTaskMemFree(folder);
    return path;
#else
    return {};
#endif
}

void MarkRunning(const char* name) {
#ifdef _WIN32
    // The handle is never closed: Windows closes it when the process ends, however it ends.
    CreateMutexA(nullptr, FALSE, name);
#else
    static_cast<void>(name);
#endif
}

std::filesystem::path ProgressFolder() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return appData != nullptr && *appData != L'\0' ? std::filesystem::path(appData) / "Gradung"
                                                   : std::filesystem::path();
#else
    // A relative $XDG_DATA_HOME counts as unset, as freedesktop.org's base directories have it.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "gradung";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0'
               ? std::filesystem::path(home) / ".local" / "share" / "gradung"
               : std::filesystem::path();
#endif
}

} // namespace gradung
