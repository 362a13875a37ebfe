// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list file is the program's untrusted input: any bytes at all must load without a
// crash, a hang or a sanitizer report, and give the entries the file format defines, in whichever
// encoding the bytes are taken to be. The plain in-memory reading of the format and of the
// encodings that the loader tests use checks each entry, so a fault in the loader's buffering,
// conversion or line splitting shows even when it does not crash. The findings, read alongside,
// must name lines in order and every entry the quiz cannot ask among theirs. A word that is UTF-8
// text is composed: composing it again changes nothing.
#include "list/adjectives.h"
#include "list_model.h"
#include "platform/compose.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The fuzz input becomes the content of a memory-backed file, reached by a path like a list file.
class TListFile {
public:
    TListFile() : fd_(memfd_create("adjektive.txt", 0)) {
        if (fd_ < 0) {
            std::abort();
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const std::string& Write(const uint8_t* data, std::size_t size) {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) {
            std::abort();
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static TListFile file;
    const std::string& path = file.Write(data, size);

    gradung::TAdjectives list{{"stale", "XX"}}; // whatever the list held must go
    uint64_t lastLine = 0;
    std::vector<bool> found; // by entry: its line has a finding
    const auto check = [&](const gradung::TLineFinding& finding) {
        if (finding.Line <= lastLine) {
            std::abort();
        }
        lastLine = finding.Line;
        found.resize(list.size() + 1); // the finding comes before its entry
        found.back() = true;
    };
    try {
        gradung::ReadAdjectives(list, path, check);
    } catch (const gradung::EInOutError&) {
        std::abort(); // a readable regular file must always load
    }

    const auto expected =
        gradung::ExpectedFileEntries(std::string_view(reinterpret_cast<const char*>(data), size));
    if (list.size() != expected.size()) {
        std::abort();
    }
    found.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Positive != expected[i].Positive || list[i].Code != expected[i].Code) {
            std::abort();
        }
        if (gradung::UTF8Valid(list[i].Positive) &&
            gradung::Composed(list[i].Positive) != list[i].Positive) {
            std::abort();
        }
        const bool askable =
            gradung::IsAskableWord(list[i].Positive) && gradung::IsClassCode(list[i].Code);
        if (!askable && !found[i]) {
            std::abort();
        }
    }
    return 0;
}
