// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include "list_lines.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace gradung::bench {

namespace {

struct TStockWord {
    std::string_view word;
    std::string_view code;
};

// Every class of the list is represented, with its share roughly as in a real list: mostly
// regular words of all endings, a few umlaut, irregular, not comparable and colloquial ones.
constexpr std::array<TStockWord, 48> kStock{{
    {"schnell", "RR"}, {"klein", "RR"},   {"billig", "RR"},  {"dunkel", "RR"}, {"edel", "RR"},
    {"teuer", "RR"},   {"sauber", "RR"},  {"bitter", "RR"},  {"leise", "RR"},  {"träge", "RR"},
    {"müde", "RR"},    {"rund", "RR"},    {"blind", "RR"},   {"heiß", "RR"},   {"süß", "RR"},
    {"blau", "RR"},    {"frei", "RR"},    {"neu", "RR"},     {"falsch", "RR"}, {"froh", "RR"},
    {"mild", "RR"},    {"fest", "RR"},    {"breit", "RR"},   {"hübsch", "RR"}, {"lustig", "RR"},
    {"ruhig", "RR"},   {"bunt", "RR"},    {"spitz", "RR"},   {"fix", "RR"},    {"böse", "RR"},
    {"schön", "RR"},   {"grün", "RR"},    {"alt", "UU"},     {"jung", "UU"},   {"klug", "UU"},
    {"warm", "UU"},    {"groß", "UU"},    {"nass", "UR"},    {"gesund", "UR"}, {"fromm", "UR"},
    {"gut", "II"},     {"hoch", "II"},    {"viel", "II"},    {"tot", "NN"},    {"schwanger", "NN"},
    {"einzig", "NN"},  {"optimal", "nR"}, {"perfekt", "nR"},
}};

constexpr std::array<std::string_view, 6> kPrefixes{"", "", "un", "über", "ur", "extra"};

void WriteOut(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The bytes a std::string holds without a heap block of its own (libstdc++).
constexpr std::size_t kShortStringBytes = 15;

// A stock word, regular ones sometimes with a prefix while the word still fits a short string.
// Other classes keep their word as it is: a prefixed irregular word would be missing from the table
// of irregular forms.
std::string DrawWord(uint64_t& state, std::string_view& code) {
    const TStockWord& stock = kStock[NextRandom(state) % kStock.size()];
    code = stock.code;
    std::string word(kPrefixes[NextRandom(state) % kPrefixes.size()]);
    if (word.size() + stock.word.size() > kShortStringBytes || stock.code != "RR") {
        word.clear();
    }
    word += stock.word;
    return word;
}

} // namespace

uint64_t NextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

TScratchDir::TScratchDir() {
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("gradung-bench-" + std::to_string(seed()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no scratch folder could be created under " + base.string());
}

TScratchDir::~TScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string RealisticLine(uint64_t& state) {
    std::string_view code;
    const std::string word = DrawWord(state, code);
    // Regular words often stand alone; every other class needs its code.
    if (code != "RR" || NextRandom(state) % 3 != 0) {
        return test::ListLine(word, std::string(code));
    }
    return word;
}

void WriteRealisticList(const std::filesystem::path& file, std::size_t lines, uint64_t seed) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::string buffer;
    buffer.reserve(1 << 20);
    uint64_t state = seed;
    for (std::size_t i = 0; i < lines; ++i) {
        buffer += RealisticLine(state);
        buffer += NextRandom(state) % 2 ? "\r\n" : "\n";
        if (buffer.size() > (1 << 20) - 64) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteListOf(TLetters letters, const std::filesystem::path& file, std::size_t lines,
                 uint64_t seed) {
    struct TDecomposed {
        std::string_view composed;
        std::string_view decomposed;
    };
    constexpr TDecomposed kUmlauts[] = {
        {"ä", "a\u0308"}, {"ö", "o\u0308"}, {"ü", "u\u0308"}, {"Ä", "A\u0308"}};
    std::string text;
    uint64_t state = seed;
    for (std::size_t written = 0; written < lines;) {
        std::string line = RealisticLine(state);
        const bool ascii = std::all_of(line.begin(), line.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii != (letters == TLetters::Ascii)) {
            continue;
        }
        for (const TDecomposed& umlaut : kUmlauts) {
            for (std::size_t at = line.find(umlaut.composed);
                 letters == TLetters::CombiningMarks && at != std::string::npos;
                 at = line.find(umlaut.composed, at)) {
                line.replace(at, umlaut.composed.size(), umlaut.decomposed);
            }
        }
        text += line + "\n";
        ++written;
    }
    WriteOut(file, text);
}

TAdjectives RealisticAdjectives(std::size_t count, uint64_t seed) {
    TAdjectives list;
    list.reserve(count);
    uint64_t state = seed;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view code;
        std::string word = DrawWord(state, code);
        list.push_back({std::move(word), std::string(code)});
    }
    return list;
}

} // namespace gradung::bench
