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

const char* const kReadError = "Disk read error";
const char* const kNotAFile = "Not a regular file";

[[noreturn]] void ThrowOpenError(int error) {
    switch (error) {
    case ENOENT:
        throw EInOutError("File not found");
    case ENOTDIR:
        throw EInOutError("Path not found");
    case EACCES:
    case EPERM:
    case EISDIR:
        throw EInOutError("Access denied");
    case EMFILE:
    case ENFILE:
        throw EInOutError("Too many open files");
    default:
        throw EInOutError(std::generic_category().message(error));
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
        throw EInOutError(kNotAFile);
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
        throw EInOutError(kReadError);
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
        throw EInOutError(kReadError);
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

} // namespace gradung
