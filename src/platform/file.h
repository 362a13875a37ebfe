// SPDX-License-Identifier: GPL-3.0-or-later
// Files through the system's own calls: one opened for reading only, read in blocks, whose
// failures raise EFileError with the run time's messages ("File not found", "Access denied",
// "Disk read error", ...), and whether a name is there at all.
#pragma once

#include "platform/runtime.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace gradung {

// A file could not be opened or read: what() is the run time's message, Reason() says the same
// in German, as the end of a sentence that names the file ("die Datei wurde nicht gefunden").
class EFileError : public EInOutError {
public:
    EFileError(const std::string& message, std::string reason)
        : EInOutError(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

class TInputFile {
public:
    explicit TInputFile(const std::filesystem::path& file);
    ~TInputFile(); // closes without a word when Close was not reached, e.g. after an error
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    // Fills buffer with up to size bytes and returns how many; 0 only at the end of the file.
    size_t Read(char* buffer, size_t size);

    // Like Read, but raises nothing: a failed read gives 0 as the end of the file does, and
    // Rewind then lets the next Read meet the failure again. For a first pass whose result is
    // only a hint.
    size_t ReadQuietly(char* buffer, size_t size);

    // Back to the first byte, with the end-of-file and error state cleared.
    void Rewind();

    void Close();

private:
    std::FILE* file_ = nullptr;
};

// Whether anything answers to path: a file, a folder, a link (even one that leads nowhere), or a
// name that cannot be looked at, which opening it will then report. Opens nothing.
bool IsThere(const std::filesystem::path& path);

// The folder that holds file, as an absolute path, or for no file the current folder; empty where
// the system cannot tell.
std::filesystem::path FolderOf(const std::filesystem::path& file);

} // namespace gradung
