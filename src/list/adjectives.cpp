// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/adjectives.h"

#include "platform/compose.h"
#include "platform/encoding.h"
#include "platform/file.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace gradung {

namespace {

constexpr int32_t kWordField = 15; // characters
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr char kCtrlZ = '\x1A';

bool IsStop(char c) {
    return c == '\n' || c == '\r' || c == kCtrlZ;
}

// The highest byte of s: below 0x80 for ASCII text, and what tells whether composing may change
// it. Without an early exit the compiler takes many bytes at a time.
unsigned char HighestByte(const std::string& s) {
    unsigned char highest = 0;
    for (const char c : s) {
        highest = std::max(highest, static_cast<unsigned char>(c));
    }
    return highest;
}

// Whether s holds a byte below 0x20 or a 0x7F: for ASCII text, a control character. Without an
// early exit the compiler takes many bytes at a time.
bool HasAsciiControl(const std::string& s) {
    unsigned char lowest = 0xFF;
    unsigned char deletes = 0;
    for (const char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        lowest = std::min(lowest, byte);
        deletes |= static_cast<unsigned char>(byte == 0x7F);
    }
    return lowest < 0x20 || deletes != 0;
}

bool IsAsciiTrimChar(char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == '\x7F';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Counts the entries of a text that comes in pieces: its runs of bytes other than CR and LF before
// the first Ctrl-Z, but for a first line of a byte-order mark alone, which the parser drops. Empty
// lines count for nothing, so a text of line ends alone reserves nothing.
class TEntryCount {
public:
    // Counts the entries of the next size bytes; returns how many of them come before a Ctrl-Z,
    // all where none does. After a Ctrl-Z it takes nothing.
    size_t Feed(const char* data, size_t size) {
        if (ended_) {
            return 0;
        }
        const auto* const ctrlZ = static_cast<const char*>(std::memchr(data, kCtrlZ, size));
        ended_ = ctrlZ != nullptr;
        const size_t text = ended_ ? static_cast<size_t>(ctrlZ - data) : size;
        for (size_t i = 0;
             i < text && !firstLineEnded_ && firstLine_.size() <= kByteOrderMark.size(); ++i) {
            firstLineEnded_ = IsLineEnd(data[i]);
            if (!firstLineEnded_) {
                firstLine_ += data[i];
            }
        }
        if (text > 0) {
            // A line starts wherever a byte that ends none follows one that does. Counted in a
            // local, which the bytes cannot alias, the loop keeps its count in a register.
            uint64_t entries = afterLineEnd_ && !IsLineEnd(data[0]);
            for (size_t i = 1; i < text; ++i) {
                entries += static_cast<uint64_t>(IsLineEnd(data[i - 1]) && !IsLineEnd(data[i]));
            }
            entries_ += entries;
            afterLineEnd_ = IsLineEnd(data[text - 1]);
        }
        return text;
    }

    bool Ended() const { return ended_; }

    uint64_t Entries() const { return entries_ - (firstLine_ == kByteOrderMark ? 1 : 0); }

private:
    uint64_t entries_ = 0;
    bool afterLineEnd_ = true; // the start counts as one
    bool ended_ = false;
    std::string firstLine_; // its first bytes, one more than a byte-order mark has
    bool firstLineEnded_ = false;
};

// The text of a file as UTF-8, piece by piece: its bytes as they stand where it is UTF-8,
// converted otherwise. Quietly, a failed read ends the text as the end of the file does.
class TTextPieces {
public:
    TTextPieces(TInputFile& input, TEncoding encoding, std::vector<char>& buffer, bool quietly)
        : input_(input), encoding_(encoding), converter_(encoding), buffer_(buffer),
          quietly_(quietly) {}

    // The next piece, which may be empty; false once the text has ended.
    bool Next(std::string_view& piece) {
        const size_t got = quietly_ ? input_.ReadQuietly(buffer_.data(), buffer_.size())
                                    : input_.Read(buffer_.data(), buffer_.size());
        if (encoding_ == TEncoding::UTF8) {
            piece = std::string_view(buffer_.data(), got);
            return got > 0;
        }
        converted_.clear();
        if (got > 0) {
            converter_.Convert(buffer_.data(), got, converted_);
        } else if (finished_) {
            return false;
        } else {
            finished_ = true;
            converter_.Finish(converted_);
        }
        piece = converted_;
        return true;
    }

private:
    TInputFile& input_;
    TEncoding encoding_;
    TUTF8Converter converter_;
    std::vector<char>& buffer_;
    bool quietly_;
    std::string converted_;
    bool finished_ = false;
};

struct TScan {
    uint64_t entries = 0; // all of them, unless tooMany
    TEncoding encoding = TEncoding::UTF8;
    bool tooMany = false; // more than the most entries asked for: counting stopped there
};

// The file's encoding and the number of its entries, in a quick first pass that raises nothing
// and stops once there are more than mostEntries. UTF-8 and Windows-1252 end lines and the text
// with the same bytes, so their entries are counted on the bytes as they stand while the encoding
// is told; UTF-16, told by its first bytes, is counted on its text.
TScan Scan(TInputFile& input, std::vector<char>& buffer, uint64_t mostEntries) {
    TEncodingGuess guess;
    TEntryCount count;
    TTextPieces bytes(input, TEncoding::UTF8, buffer, true);
    for (std::string_view piece; !count.Ended() && bytes.Next(piece);) {
        guess.Feed(piece.data(), count.Feed(piece.data(), piece.size()));
        const TEncoding encoding = guess.Encoding();
        if (encoding == TEncoding::UTF16LE || encoding == TEncoding::UTF16BE) {
            input.Rewind();
            TEntryCount units;
            TTextPieces text(input, encoding, buffer, true);
            for (std::string_view converted; !units.Ended() && text.Next(converted);) {
                units.Feed(converted.data(), converted.size());
                if (units.Entries() > mostEntries) {
                    return {units.Entries(), encoding, true};
                }
            }
            return {units.Entries(), encoding};
        }
        if (count.Entries() > mostEntries) {
            return {count.Entries(), encoding, true};
        }
    }
    return {count.Entries(), guess.Encoding()};
}

// An amount of bytes as German writes it: "60 Bytes", or with one decimal in the largest unit
// that leaves at least 1, "1,5 kB", "659,0 MB", "32,2 GB".
std::string SizeText(uint64_t bytes) {
    if (bytes < 1000) {
        return std::to_string(bytes) + (bytes == 1 ? " Byte" : " Bytes");
    }
    constexpr const char* kUnits[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(bytes) / 1000;
    size_t unit = 0;
    while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    const auto tenths = static_cast<uint64_t>(value * 10 + 0.5);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " " + kUnits[unit];
}

std::string TooLargeText(const std::filesystem::path& file, uint64_t entries,
                         uint64_t memoryBudget) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    return "Die Wortliste " + PathText(file) + " ist mit " + SizeText(error ? 0 : size) +
           " zu groß: ihre " + GroupedDigits(entries) + " Zeilen bräuchten bis zu " +
           SizeText(entries * kMostBytesPerEntry) +
           " Arbeitsspeicher, eine Liste darf auf diesem Computer höchstens " +
           SizeText(memoryBudget) + " belegen.";
}

std::string TooManyText(const std::filesystem::path& file, uint64_t mostEntries) {
    return "Die Wortliste " + PathText(file) + " ist zu lang: Sie hat mehr als " +
           GroupedDigits(mostEntries) + " Zeilen; eine Wortliste darf höchstens " +
           GroupedDigits(mostEntries) + " Wörter haben.";
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// A blank or tab before the word's last two characters, where a code that went into the word
// would stand.
bool BlankBeforeLastTwo(const std::string& word) {
    return word.size() >= 4 && IsBlankOrTab(word[word.size() - 3]);
}

// "schnell RR": a blank or tab, then a class code, at the end of the word.
bool EndsInClassCode(const std::string& word) {
    return BlankBeforeLastTwo(word) && IsClassCode(std::string_view(word).substr(word.size() - 2));
}

// Whether the line has more than its word field and, right after it, the two bytes of a code.
bool LongerThanFieldAndCode(std::string_view field, uint64_t lineBytes) {
    return lineBytes > field.size() && lineBytes != field.size() + 2;
}

// Whether the line's text runs on past the word field, as a word longer than the field does: the
// field ends in no trim character, the next character is none either, and what follows the field
// is not just the code in the two columns after it ("außergewöhnlichRR" is right).
bool RunsOnPastField(std::string_view field, const std::string& word, const std::string& head,
                     uint64_t lineBytes) {
    if (!LongerThanFieldAndCode(field, lineBytes) || !field.ends_with(word)) {
        return false;
    }
    const std::string next = UTF8Copy(head.substr(field.size()), 1, 1);
    return !UTF8Trim(next).empty();
}

// A word of code II without forms in the table; only the code is looked at inline, as for
// almost every line it settles the question.
[[gnu::noinline]] bool NoIrregularForms(const std::string& word) {
    return FindIrregular(word) == nullptr;
}

bool UnknownIrregular(const TAdjective& entry) {
    const std::string& code = entry.Code;
    return code.size() == 2 && code[0] == 'I' && code[1] == 'I' && NoIrregularForms(entry.Positive);
}

// A first look at every line, small enough to inline: the cheap parts of the checks, false when
// none of them can find anything, as for almost every line. In UTF-8 text, a word can be asked
// unless it is empty or holds a control character or an invisible one (unseen).
bool Doubtful(std::string_view field, bool text, bool unseen, const TAdjective& entry,
              uint64_t lineBytes) {
    const std::string& word = entry.Positive;
    return !text || word.empty() || unseen || !IsClassCode(entry.Code) ||
           BlankBeforeLastTwo(word) || LongerThanFieldAndCode(field, lineBytes) ||
           UnknownIrregular(entry);
}

} // namespace

bool IsAskableWord(std::string_view word) {
    // Most words are printable ASCII, which needs no closer look.
    const bool printableAscii =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= ' ' && c < '\x7F'; });
    return !word.empty() && (printableAscii ||
                             (UTF8Valid(word) && !HasControlChar(word) && !HasInvisibleChar(word)));
}

TAdjectiveParser::TAdjectiveParser(TAdjectives& list, TFindingSink onFinding)
    : list_(list), onFinding_(std::move(onFinding)),
      headRoom_(kLineHeadBytes + kByteOrderMark.size()) {}

bool TAdjectiveParser::Feed(const char* data, size_t size) {
    if (ended_) {
        return false;
    }
    const char* p = data;
    const char* const end = data + size;
    while (p != end) {
        const char* const stop = std::find_if(p, end, IsStop);
        const auto count = static_cast<size_t>(stop - p);
        if (count > 0) {
            if (head_.size() < headRoom_) {
                head_.append(p, std::min(count, headRoom_ - head_.size()));
            }
            tail_[0] = count >= 2 ? stop[-2] : tail_[1];
            tail_[1] = stop[-1];
            lineBytes_ += count;
            afterCr_ = false;
        }
        if (stop == end) {
            break;
        }
        if (*stop == kCtrlZ) {
            EndLine();
            ended_ = true;
            return false;
        }
        // The LF of a CR LF ends no line of its own: editors count the pair as one line end.
        if (*stop == '\r' || !afterCr_) {
            EndLine();
        }
        afterCr_ = *stop == '\r';
        p = stop + 1;
    }
    return true;
}

void TAdjectiveParser::Finish() {
    EndLine();
}

void TAdjectiveParser::EndLine() {
    const uint64_t line = line_++;
    if (line == 1) {
        if (head_.starts_with(kByteOrderMark)) {
            head_.erase(0, kByteOrderMark.size());
            lineBytes_ -= kByteOrderMark.size();
        } else if (head_.size() > kLineHeadBytes) {
            head_.resize(kLineHeadBytes);
        }
        headRoom_ = kLineHeadBytes;
    }
    if (head_.empty()) {
        return; // empty lines give no entry
    }
    // Bytes of the word field and its trimmed text. Most lines are ASCII, where every byte is a
    // character and the trim characters are the control bytes, the blank and DEL: those are cut
    // by bytes, which spares the general routines' passes over the line.
    size_t field = 0;
    std::string positive;
    const unsigned char highest = HighestByte(head_);
    const bool ascii = highest < 0x80;
    if (ascii) {
        field = std::min(head_.size(), static_cast<size_t>(kWordField));
        size_t begin = 0;
        size_t end = field;
        while (begin < end && IsAsciiTrimChar(head_[begin])) {
            ++begin;
        }
        while (end > begin && IsAsciiTrimChar(head_[end - 1])) {
            --end;
        }
        positive.assign(head_, begin, end - begin);
    } else {
        // Composed, the field counts a letter written with a combining mark as one character, and
        // the checks below see the line as its precomposed twin.
        if (MayChangeInComposition(highest)) {
            const size_t written = head_.size();
            head_ = Composed(std::move(head_));
            lineBytes_ = lineBytes_ - written + head_.size();
        }
        const std::string word = UTF8Copy(head_, 1, kWordField);
        field = word.size();
        positive = UTF8Trim(word);
    }
    // The head holds the first 16 characters of a longer line, so the line has more than 15
    // exactly when the word field leaves some of the head's bytes over.
    TAdjective entry{std::move(positive),
                     field < head_.size() ? std::string(tail_, 2) : std::string("RR")};
    if (onFinding_) {
        // UTF-8 text, as the word field of an ASCII line always is; and a control character in
        // the word, which an ASCII line can only hold where its head holds one.
        const std::string_view fieldBytes(head_.data(), field);
        const bool text = ascii || UTF8Valid(fieldBytes);
        // An invisible character is no ASCII.
        const bool unseen =
            ascii ? HasAsciiControl(head_) && HasControlChar(entry.Positive)
                  : HasControlChar(entry.Positive) || HasInvisibleChar(entry.Positive);
        if (Doubtful(fieldBytes, text, unseen, entry, lineBytes_)) {
            Check(line, fieldBytes, text, entry);
        }
    }
    list_.push_back(std::move(entry));
    head_.clear();
    lineBytes_ = 0;
}

void TAdjectiveParser::Check(uint64_t line, std::string_view field, bool text,
                             const TAdjective& entry) const {
    const std::string& word = entry.Positive;
    TLineFault fault{};
    if (!text) {
        fault = TLineFault::NotUtf8;
    } else if (word.empty()) {
        fault = TLineFault::EmptyWord;
    } else if (!IsClassCode(entry.Code)) {
        fault = TLineFault::UnknownCode;
    } else if (EndsInClassCode(word)) {
        fault = TLineFault::CodeInWord;
    } else if (word.find('\0') != std::string::npos) {
        fault = TLineFault::NulChar;
    } else if (HasControlChar(word)) {
        fault = TLineFault::ControlChar;
    } else if (HasInvisibleChar(word)) {
        fault = TLineFault::Invisible;
    } else if (RunsOnPastField(field, word, head_, lineBytes_)) {
        fault = TLineFault::WordCut;
    } else if (UnknownIrregular(entry)) {
        fault = TLineFault::UnknownIrregular;
    } else {
        return;
    }
    onFinding_({line, fault, fault == TLineFault::UnknownCode ? entry.Code : word});
}

uint64_t ListMemoryBudget() {
    const uint64_t memory = PhysicalMemory();
    return memory == 0 ? std::numeric_limits<uint64_t>::max() : memory / 2;
}

void ReadAdjectives(TAdjectives& list, const std::filesystem::path& file) {
    ReadAdjectives(list, file, {});
}

TEncoding ReadAdjectives(TAdjectives& list, const std::filesystem::path& file,
                         const TFindingSink& onFinding, uint64_t memoryBudget,
                         uint64_t mostEntries) {
    list.clear();
    TInputFile input(file);
    std::vector<char> buffer(64 * 1024);
    // A quick first pass tells the encoding and sizes the list once. Grown entry by entry instead,
    // the list would move every entry at each regrowth, which costs more than the pass, and its
    // peak memory at the last regrowth would be half as much again as the list.
    const TScan scan = Scan(input, buffer, mostEntries);
    if (scan.tooMany) {
        throw EInOutError(TooManyText(file, mostEntries));
    }
    if (scan.entries > memoryBudget / kMostBytesPerEntry) {
        throw EInOutError(TooLargeText(file, scan.entries, memoryBudget));
    }
    list.reserve(scan.entries);
    input.Rewind();
    TAdjectiveParser parser(list, onFinding);
    TTextPieces text(input, scan.encoding, buffer, false);
    for (std::string_view piece; text.Next(piece) && parser.Feed(piece.data(), piece.size());) {
    }
    parser.Finish();
    input.Close();
    return scan.encoding;
}

uint64_t AskableEntries(const TAdjectives& list) {
    return static_cast<uint64_t>(
        std::count_if(list.begin(), list.end(), [](const TAdjective& entry) {
            return IsAskableWord(entry.Positive) && IsClassCode(entry.Code);
        }));
}

namespace {

// The first bytes of file, as many as NoText looks at.
std::string FileStart(const std::filesystem::path& file) {
    TInputFile input(file);
    std::string start(kTextProbeBytes, '\0');
    start.resize(input.Read(start.data(), start.size()));
    input.Close();
    return start;
}

} // namespace

TListReport ReadReportedAdjectives(TAdjectives& list, const std::filesystem::path& file) {
    TListReport report;
    list.clear();
    if (const std::optional<TNoText> noText = NoText(FileStart(file))) {
        report.SetNoText(*noText);
        return report;
    }
    std::vector<size_t> faulty; // the entries of the lines with a finding
    report.SetEncoding(ReadAdjectives(
        list, file,
        [&](const TLineFinding& finding) {
            report.Add(finding);
            faulty.push_back(list.size());
        },
        ListMemoryBudget(), kMostListEntries));
    report.SetEntries(list.size());
    // The entry keeps its place, so that the list's counts stay those of its file, but not its
    // code: with none, no category takes it.
    for (const size_t entry : faulty) {
        list[entry].Code.clear();
    }
    return report;
}

namespace {

const char* const kListName = GRADUNG_LIST_NAME;

} // namespace

std::filesystem::path FindAdjectives(const std::filesystem::path& shippedFolder) {
    return FindAdjectives(shippedFolder, DocumentsFolder());
}

std::filesystem::path FindAdjectives(const std::filesystem::path& shippedFolder,
                                     const std::filesystem::path& documentsFolder) {
    // The folder the program was started in may have been removed since the shell entered it.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    const bool startFolderGone = static_cast<bool>(error);
    const auto same = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        std::error_code unknown;
        return std::filesystem::equivalent(a, b, unknown);
    };
    // Started in its own folder, the program has been given no folder of its own to read from:
    // the user's documents come before the list it ships.
    const bool startedAtHome = !startFolderGone && same(current, shippedFolder);
    if (!startedAtHome && IsThere(kListName)) {
        return kListName;
    }
    if (!documentsFolder.empty() && IsThere(documentsFolder / kListName)) {
        return documentsFolder / kListName;
    }
    if (IsThere(shippedFolder / kListName)) {
        return shippedFolder / kListName;
    }

    // Each folder looked in, once, in the order it was looked in.
    std::vector<std::string> folders;
    std::vector<std::filesystem::path> seen;
    const auto lookedIn = [&](const std::filesystem::path& folder, std::string name) {
        if (std::none_of(seen.begin(), seen.end(),
                         [&](const std::filesystem::path& other) { return same(folder, other); })) {
            seen.push_back(folder);
            folders.push_back(std::move(name));
        }
    };
    if (startFolderGone) {
        folders.emplace_back("im Startordner, den es nicht mehr gibt,");
    } else if (!startedAtHome) {
        lookedIn(current, "in " + PathText(current));
    }
    if (!documentsFolder.empty()) {
        lookedIn(documentsFolder, "in " + PathText(documentsFolder));
    }
    lookedIn(shippedFolder, "in " + PathText(shippedFolder));
    std::string where =
        folders.size() == 1 ? folders.front() + " nicht" : "weder " + folders.front();
    for (std::size_t i = 1; i < folders.size(); ++i) {
        where += " noch " + folders[i];
    }
    throw EInOutError(std::string("Die Wortliste ") + kListName + " wurde " + where + " gefunden.");
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

} // namespace gradung
