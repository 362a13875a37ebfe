// A file opened for reading only, read in blocks, whose failures raise EInOutError with the run
// time's messages ("File not found", "Access denied", "Disk read error", ...).
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace gradung {

class TInputFile {
public:
    explicit TInputFile(const std::filesystem::path& file);
    ~TInputFile(); // closes without a word when Close was not reached, e.g. after an error
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    // Fills buffer with up to size bytes and returns how many; 0 only at the end of the file.
    size_t Read(char* buffer, size_t size);

    // Reads on to the end and counts the lines there, as a hint for sizing: the larger of the
    // counts of LF and of CR bytes, plus one. Raises nothing: where a read fails it stops and
    // returns what it has, and Rewind lets the next Read meet the failure again.
    size_t CountLines(char* buffer, size_t size);

    // Back to the first byte, with the end-of-file and error state cleared.
    void Rewind();

    void Close();

private:
    std::FILE* file_ = nullptr;
};

} // namespace gradung
