// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file.h"

#include "platform/runtime.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gradung {

namespace {

// The failures the program tells apart, each with the run time's message and its German words.
struct TFault {
    const char* message;
    const char* reason;
};
constexpr TFault kNotFound{"File not found", "die Datei wurde nicht gefunden"};
constexpr TFault kPathNotFound{"Path not found", "der Ordner wurde nicht gefunden"};
constexpr TFault kAccessDenied{"Access denied", "der Zugriff wurde verweigert"};
constexpr TFault kTooManyOpen{"Too many open files", "zu viele Dateien sind geöffnet"};
constexpr TFault kNotAFile{"Not a regular file", "sie ist keine gewöhnliche Datei"};
constexpr TFault kReadError{"Disk read error", "beim Lesen ist ein Fehler aufgetreten"};

[[noreturn]] void Throw(const TFault& fault) {
    throw EFileError(fault.message, fault.reason);
}

[[noreturn]] void ThrowOpenError(int error) {
    switch (error) {
    case ENOENT:
        Throw(kNotFound);
    case ENOTDIR:
        Throw(kPathNotFound);
    case EACCES:
    case EPERM:
    case EISDIR:
        Throw(kAccessDenied);
    case EMFILE:
    case ENFILE:
        Throw(kTooManyOpen);
    default: {
        const std::string message = std::generic_category().message(error);
        throw EFileError(message, "das System meldet „" + message + "“");
    }
    }
}

} // namespace

TInputFile::TInputFile(const std::filesystem::path& file) {
    errno = 0;
#ifdef _WIN32
    file_ = _wfopen(file.c_str(), L"rb");
    if (file_ == nullptr) {
        // The C run time folds a missing folder into ENOENT; Windows itself tells them apart.
        ThrowOpenError(GetLastError() == ERROR_PATH_NOT_FOUND ? ENOTDIR : errno);
    }
#else
    // Opened without blocking, so that a FIFO without a writer cannot hang the start; only a
    // regular file is read. A directory opens here and fails only on the first read, while
    // Windows refuses it at the open: refuse it here too, with the same message.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ThrowOpenError(errno);
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool directory = S_ISDIR(info.st_mode);
        close(fd);
        if (directory) {
            ThrowOpenError(EISDIR);
        }
        Throw(kNotAFile);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = fdopen(fd, "rb");
    if (file_ == nullptr) {
        const int error = errno;
        close(fd);
        ThrowOpenError(error);
    }
#endif
}

TInputFile::~TInputFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

size_t TInputFile::Read(char* buffer, size_t size) {
    const size_t got = std::fread(buffer, 1, size, file_);
    if (got < size && std::ferror(file_) != 0) {
        Throw(kReadError);
    }
    return got;
}

size_t TInputFile::ReadQuietly(char* buffer, size_t size) {
    return std::fread(buffer, 1, size, file_);
}

void TInputFile::Rewind() {
    std::rewind(file_);
}

void TInputFile::Close() {
    std::FILE* const file = file_;
    file_ = nullptr;
    if (file != nullptr && std::fclose(file) != 0) {
        Throw(kReadError);
    }
}

bool IsThere(const std::filesystem::path& path) {
#ifdef _WIN32
    // The attributes of a link itself, not of what it names.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
#else
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
#endif
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty()) {
        return std::filesystem::current_path(error);
    }
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? std::filesystem::path() : absolute.parent_path();
}

} // namespace gradung
