// SPDX-License-Identifier: GPL-3.0-or-later
// Checks, from inside a Windows process, what Windows makes of the resources of the program file
// named on the command line: the icon MAINICON at each of its sizes (GRADUNG_ICON_SIZES, from the
// build) as a 32-bit image, the version block's language, and the manifest, from which Windows must
// take version 6 of the common controls. Prints one line per check and exits with 0 only when all
// hold.
#define WIN32_LEAN_AND_MEAN
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    ++(ok ? passed : failed);
}

bool IconHasSize(HMODULE program, int size) {
    const auto icon = static_cast<HICON>(
        LoadImageW(program, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        return false;
    }
    ICONINFO info{};
    BITMAP bitmap{};
    const bool ok = GetIconInfo(icon, &info) != 0 &&
                    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) != 0 &&
                    bitmap.bmWidth == size && bitmap.bmHeight == size && bitmap.bmBitsPixel == 32;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return ok;
}

std::string_view Manifest(HMODULE program) {
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HGLOBAL loaded = found != nullptr ? LoadResource(program, found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(program, found)};
}

// The assembly that an activation context built from the program's manifest, as Windows builds
// the program's own when it starts, sends loads of comctl32.dll to; empty when nothing redirects
// them.
std::wstring CommonControlsAssembly(const wchar_t* programPath) {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = programPath;
    request.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE context = CreateActCtxW(&request);
    if (context == INVALID_HANDLE_VALUE) {
        return {};
    }
    ULONG_PTR cookie = 0;
    ActivateActCtx(context, &cookie);

    std::wstring identity;
    ACTCTX_SECTION_KEYED_DATA data{};
    data.cbSize = sizeof data;
    if (FindActCtxSectionStringW(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, nullptr,
                                 ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                 &data)) {
        DWORD index = data.ulAssemblyRosterIndex;
        SIZE_T size = 0;
        QueryActCtxW(0, data.hActCtx, &index, AssemblyDetailedInformationInActivationContext,
                     nullptr, 0, &size);
        std::vector<char> buffer(size);
        if (size > 0 &&
            QueryActCtxW(0, data.hActCtx, &index, AssemblyDetailedInformationInActivationContext,
                         buffer.data(), size, nullptr)) {
            const auto* info =
                reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
                    buffer.data());
            identity.assign(info->lpAssemblyEncodedAssemblyIdentity,
                            info->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
        }
        ReleaseActCtx(data.hActCtx);
    }
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(context);
    return identity;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gradung_resource_probe PROGRAM.exe\n");
        return 2;
    }
    const wchar_t* programPath = argv[1];
    const HMODULE program = LoadLibraryExW(
        programPath, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (program == nullptr) {
        std::fprintf(stderr, "cannot open %ls\n", programPath);
        return 2;
    }

    for (const int size : {GRADUNG_ICON_SIZES}) {
        char what[64];
        std::snprintf(what, sizeof what, "MAINICON has a %dx%d image of 32 bits", size, size);
        Check(IconHasSize(program, size), what);
    }

    // Explorer reads the block whose language its Translation names (German) and falls back to
    // another language's otherwise.
    Check(FindResourceExW(program, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1),
                          MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)) != nullptr,
          "the version block is filed under German, the language it names");

    const std::string_view manifest = Manifest(program);
    Check(manifest.find("Microsoft.Windows.Common-Controls") != manifest.npos,
          "the manifest asks for the common controls");
    Check(manifest.find("level=\"asInvoker\"") != manifest.npos,
          "the manifest runs the program as the user who starts it");
    Check(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>") !=
              manifest.npos,
          "the manifest names Windows 10 and 11 as supported");
    Check(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                        "WindowsSettings\">true</longPathAware>") != manifest.npos,
          "the manifest declares the program aware of long paths");
    // Qt declares DPI awareness itself and warns when the manifest does too.
    Check(manifest.find("dpiAware") == manifest.npos, "the manifest leaves DPI awareness to Qt");
    const std::wstring controls = CommonControlsAssembly(programPath);
    std::printf("comctl32.dll comes from: %ls\n",
                controls.empty() ? L"the system" : controls.c_str());
    Check(controls.find(L"Microsoft.Windows.Common-Controls") != controls.npos &&
              controls.find(L"version=\"6.") != controls.npos,
          "Windows gives the program the common controls 6");

    FreeLibrary(program);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
