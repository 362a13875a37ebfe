#include "platform/file.h"

#include "platform/runtime.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace gradung {

namespace {

const char* const kReadError = "Disk read error";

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
#else
    file_ = std::fopen(file.c_str(), "rb");
#endif
    if (file_ == nullptr) {
        ThrowOpenError(errno);
    }
#ifndef _WIN32
    // A directory opens here and fails only on the first read; Windows refuses it at the open,
    // so refuse it here too.
    struct stat info {};
    if (fstat(fileno(file_), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file_);
        file_ = nullptr;
        ThrowOpenError(EISDIR);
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

void TInputFile::Close() {
    std::FILE* const file = file_;
    file_ = nullptr;
    if (file != nullptr && std::fclose(file) != 0) {
        throw EInOutError(kReadError);
    }
}

} // namespace gradung
