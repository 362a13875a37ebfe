// SPDX-License-Identifier: GPL-3.0-or-later
// The class codes of a list's entries and what each says about the entry's comparison, and the
// words whose forms code II takes from a table: the one place that the loader's checks and the
// rules' classification learn them from.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gradung {

// What a class code says of its entry.
enum class TCodeMeaning {
    ByEnding,      // compared by the rules of its ending
    Colloquial,    // the same, but comparable in colloquial speech only
    NotComparable, // never compared
    Irregular,     // forms of its own, from IrregularForms
    Umlaut,        // with an umlaut, which the code says is required, usual or allowed
};

struct TClassCode {
    std::string_view code; // the whole code, or where firstLetterOnly its first letter
    bool firstLetterOnly;
    TCodeMeaning meaning;
};

inline constexpr std::array<TClassCode, 7> ClassCodes{{
    {"RR", false, TCodeMeaning::ByEnding},
    {"II", false, TCodeMeaning::Irregular},
    {"UU", false, TCodeMeaning::Umlaut}, // umlaut required
    {"UR", false, TCodeMeaning::Umlaut}, // umlaut usual, the plain form allowed
    {"RU", false, TCodeMeaning::Umlaut}, // the plain form usual, umlaut allowed
    {"N", true, TCodeMeaning::NotComparable},
    {"n", true, TCodeMeaning::Colloquial},
}};

// Whether code is that of row, byte by byte: the loader asks this of every line, where a call of
// memcmp per row would cost more than the rest of its checks.
constexpr bool IsCodeOf(std::string_view code, const TClassCode& row) {
    if (row.firstLetterOnly) {
        return !code.empty() && code[0] == row.code[0];
    }
    return code.size() == 2 && code[0] == row.code[0] && code[1] == row.code[1];
}

static_assert([] {
    for (const TClassCode& row : ClassCodes) {
        if (row.code.size() != (row.firstLetterOnly ? 1u : 2u)) {
            return false;
        }
    }
    return true;
}());

// What code means, compared exactly and case-sensitively; none for a code of no row of
// ClassCodes, whose entry is loaded but never asked.
constexpr std::optional<TCodeMeaning> CodeMeaning(std::string_view code) {
    for (const TClassCode& row : ClassCodes) {
        if (IsCodeOf(code, row)) {
            return row.meaning;
        }
    }
    return std::nullopt;
}

constexpr bool IsClassCode(std::string_view code) {
    return CodeMeaning(code).has_value();
}

// The words of irregular comparison, with their comparative and superlative stem, and whether
// these decline after an article: mehr never does, and gern is an adverb, whose lieber and am
// liebsten stand before no noun (der liebste is the superlative of lieb). gerne is gern's twin.
// fit and hip are here for their doubled consonant, which no ending rule gives.
struct IrregularForm {
    std::string_view positive;
    std::string_view comparative;
    std::string_view superlative;
    bool declines = true;
};

inline constexpr std::array<IrregularForm, 9> IrregularForms{{
    {"gern", "lieber", "liebst", false},
    {"gerne", "lieber", "liebst", false},
    {"gut", "besser", "best"},
    {"hoch", "höher", "höchst"},
    {"nah", "näher", "nächst"},
    {"nahe", "näher", "nächst"},
    {"viel", "mehr", "meist", false},
    {"fit", "fitter", "fittest"},
    {"hip", "hipper", "hippst"},
}};

// The row of IrregularForms for positive, exactly as written; none for a word the table does not
// know, which code II cannot give forms.
constexpr const IrregularForm* FindIrregular(std::string_view positive) {
    for (const IrregularForm& row : IrregularForms) {
        if (row.positive == positive) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace gradung
