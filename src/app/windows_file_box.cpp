// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_file_box.h"

#include <QStringList>
#include <QWidget>
#include <shobjidl.h>
#include <string>
#include <vector>
#include <windows.h>

namespace gradung {

namespace {

// A COM interface, released at the end of its scope.
template <typename T> class TComPointer {
public:
    TComPointer() = default;
    TComPointer(const TComPointer&) = delete;
    TComPointer& operator=(const TComPointer&) = delete;
    ~TComPointer() {
        if (pointer_ != nullptr)
            pointer_->Release();
    }
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }
    T** put() { return &pointer_; }

private:
    T* pointer_ = nullptr;
};

// A filter of Qt's form as Windows names it: its text, and its patterns separated by semicolons,
// Windows' "*.*" for Qt's "*".
struct TFileType {
    std::wstring name;
    std::wstring patterns;
};

// The entry of the list that IFileDialog::SetFileTypes takes, as the method's own declaration
// gives it: pointers to a type's name and to its patterns.
template <typename Method> struct TEntryOf;
template <typename Result, typename Box, typename Entry>
struct TEntryOf<Result (Box::*)(UINT, const Entry*)> {
    using Type = Entry;
};
using TBoxFileType = TEntryOf<decltype(&IFileDialog::SetFileTypes)>::Type;

std::vector<TFileType> FileTypes(const QString& filters) {
    std::vector<TFileType> types;
    for (const QString& filter : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const qsizetype open = filter.lastIndexOf(u'(');
        const qsizetype close = filter.lastIndexOf(u')');
        QStringList patterns =
            open >= 0 && close > open
                ? filter.sliced(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts)
                : QStringList{QStringLiteral("*")};
        for (QString& pattern : patterns) {
            if (pattern == u"*")
                pattern = QStringLiteral("*.*");
        }
        types.push_back({filter.toStdWString(), patterns.join(u';').toStdWString()});
    }
    return types;
}

} // namespace

bool ShowWindowsOpenBox(QWidget* owner, const QString& caption, const std::filesystem::path& folder,
                        const QString& filters, std::optional<std::filesystem::path>& chosen) {
    // Qt's windows platform has set up COM on this thread already; this only counts it once more.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    struct TComUse {
        bool counted;
        ~TComUse() {
            if (counted)
                CoUninitialize();
        }
    } comUse{SUCCEEDED(com)};

    TComPointer<IFileOpenDialog> box;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, reinterpret_cast<void**>(box.put()))))
        return false;
    FILEOPENDIALOGOPTIONS options = 0;
    box->GetOptions(&options);
    // NOCHANGEDIR: the folder the program was started in stays its working folder.
    box->SetOptions(options | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM |
                    FOS_NOCHANGEDIR);
    box->SetTitle(caption.toStdWString().c_str());
    const std::vector<TFileType> types = FileTypes(filters);
    std::vector<TBoxFileType> entries;
    for (const TFileType& type : types)
        entries.push_back({type.name.c_str(), type.patterns.c_str()});
    if (!entries.empty())
        box->SetFileTypes(static_cast<UINT>(entries.size()), entries.data());
    TComPointer<IShellItem> start;
    if (SUCCEEDED(SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem,
                                              reinterpret_cast<void**>(start.put()))))
        box->SetFolder(start.get());

    const HWND ownerWindow =
        owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    chosen.reset();
    if (FAILED(box->Show(ownerWindow))) // Cancel among them
        return true;
    TComPointer<IShellItem> result;
    PWSTR name = nullptr;
    if (SUCCEEDED(box->GetResult(result.put())) &&
        SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        chosen = std::filesystem::path(name);
        CoTaskMemFree(name);
    }
    return true;
}

} // namespace gradung
