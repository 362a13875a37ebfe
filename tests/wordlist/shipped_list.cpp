// SPDX-License-Identifier: GPL-3.0-or-later
#include "shipped_list.h"

#include "quiz/answer.h"
#include "rules/classify.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace gradung::wordlist {

// Brings the program's answers and the hand-written golden table into one shape, lists of forms in
// which an empty string is the empty answer, so that they can be compared. Accepted runs an entry
// through the rules and cuts its superlatives down to stems, LoadGolden parses the table's rows
// into standard forms and variants, and Disagreements sets one against the other. Unreadable files
// and malformed rows are reported with ADD_FAILURE, which does not stop the caller: it goes on
// with an empty or partial result.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps empty parts, so n separators give n + 1 parts: "a\n" gives "a" and "", and an empty text
// gives one empty part. Callers can therefore always pop_back the part after a final line end. The
// separator must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        // Without a further separator end is npos, and substr cuts the oversized count down to the
        // rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + separator.size();
    }
}

std::vector<std::string> TableRows(const std::filesystem::path& path) {
    std::vector<std::string> rows;
    for (std::string& line : Split(ReadFile(path), "\n")) {
        if (!line.empty() && line.front() != '#') {
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

namespace {

// Keeps the order of arrival, which a set would lose: the first form must stay the one that the
// program shows as right.
void AddDistinct(std::vector<std::string>& forms, const std::string& form) {
    if (!Contains(forms, form)) {
        forms.push_back(form);
    }
}

// The stem of a superlative as the learner types it without article ("am schnellsten"); the empty
// answer stays empty.
std::string StemOf(const std::string& phrase) {
    const std::string prefix = "am ";
    const std::string suffix = "en";
    // Has to come before the prefix check, which would report the empty answer as malformed.
    if (phrase.empty()) {
        return phrase;
    }
    if (phrase.size() < prefix.size() + suffix.size() || !phrase.starts_with(prefix) ||
        !phrase.ends_with(suffix)) {
        ADD_FAILURE() << "a superlative without article not of the form am ...en: " << phrase;
        return phrase;
    }
    // "am schnellsten" has 14 bytes; without 3 in front and 2 at the end, the 9 of "schnellst"
    // remain.
    return phrase.substr(prefix.size(), phrase.size() - prefix.size() - suffix.size());
}

} // namespace

TAccepted Accepted(const TAdjective& entry) {
    TAccepted result;
    int32_t endingKind = 0;
    std::string ending;
    // Also fills endingKind and ending, which AcceptedAnswer needs below, so this call comes
    // first.
    result.category = FittingCategory(entry, false, endingKind, ending);
    if (!result.category) {
        return result;
    }
    std::string comparative, superlative, comparative2, superlative2, explanation;
    AcceptedAnswer(entry, *result.category, endingKind, ending, false, TAgreement{}, comparative,
                   superlative, comparative2, superlative2, explanation);
    // An empty second form is not skipped: beside a non-empty first one it enters the list as the
    // empty answer. A second form equal to the first adds nothing.
    for (const std::string* form : {&comparative, &comparative2}) {
        AddDistinct(result.comparatives, *form);
    }
    for (const std::string* form : {&superlative, &superlative2}) {
        AddDistinct(result.superlativeStems, StemOf(*form));
    }
    return result;
}

TAdjectives LoadShippedList() {
    TAdjectives list;
    ReadAdjectives(list, kWordList);
    return list;
}

namespace {

// A cell of the golden table: forms separated by ", ", a variant in parentheses, "-" the empty
// answer.
TGoldenForms GoldenForms(const std::string& cell) {
    TGoldenForms forms;
    for (std::string form : Split(cell, ", ")) {
        // More than two bytes, so a bare "()" is no variant but stays a standard form as written.
        const bool variant = form.size() > 2 && form.front() == '(' && form.back() == ')';
        if (variant) {
            // The parentheses go before "-" is looked for, so "(-)" permits the empty answer as a
            // variant.
            form = form.substr(1, form.size() - 2);
        }
        (variant ? forms.variants : forms.standard).push_back(form == "-" ? std::string() : form);
    }
    return forms;
}

std::string Shown(const std::string& form) {
    return form.empty() ? std::string("-") : form;
}

} // namespace

std::map<std::string, TGoldenRow> LoadGolden() {
    std::map<std::string, TGoldenRow> golden;
    for (const std::string& line : TableRows(kGolden)) {
        const std::vector<std::string> cells = Split(line, "\t");
        // The size is tested first, so cells[3] is read only when it exists. A rejected row is
        // left out of the map.
        if ((cells.size() != 4 && cells.size() != 5) || (cells[3] != "core" && cells[3] != "-")) {
            ADD_FAILURE() << "golden row not of the form positive, comparatives, superlatives, "
                             "core or -, and perhaps a code: "
                          << line;
            continue;
        }
        TGoldenRow row{GoldenForms(cells[1]), GoldenForms(cells[2]), cells[3] == "core",
                       cells.size() == 5 ? cells[4] : std::string()};
        if (row.comparatives.standard.empty() || row.superlativeStems.standard.empty()) {
            ADD_FAILURE() << "golden row without a standard form in each field: " << line;
        }
        // emplace keeps the first of two rows for the same positive; the later one is only
        // reported.
        if (!golden.emplace(cells[0], std::move(row)).second) {
            ADD_FAILURE() << "golden row twice: " << cells[0];
        }
    }
    return golden;
}

// One form can be reported twice: if a and b are accepted and only b is golden, the result is
// "shows a as right, where the standard is b" and "accepts a". Were a a permitted variant, only
// the first would remain.
std::vector<std::string> Disagreements(const std::vector<std::string>& accepted,
                                       const TGoldenForms& golden) {
    std::vector<std::string> found;
    // front() needs a non-empty list, and LoadGolden keeps a row without standard forms even after
    // reporting it.
    if (!accepted.empty() && !golden.standard.empty() &&
        accepted.front() != golden.standard.front()) {
        found.push_back("shows " + Shown(accepted.front()) + " as right, where the standard is " +
                        Shown(golden.standard.front()));
    }
    // Only standard forms are required; a variant that the program does not accept is no
    // disagreement.
    for (const std::string& form : golden.standard) {
        if (!Contains(accepted, form)) {
            found.push_back("rejects " + Shown(form));
        }
    }
    for (const std::string& form : accepted) {
        if (!Contains(golden.standard, form) && !Contains(golden.variants, form)) {
            found.push_back("accepts " + Shown(form));
        }
    }
    return found;
}

bool Contains(const std::vector<std::string>& forms, const std::string& form) {
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

std::string Joined(const std::vector<std::string>& forms) {
    std::string text;
    for (const std::string& form : forms) {
        // Shown never returns an empty text, so text is empty only before the first form, and an
        // empty answer in front still gets its comma.
        text += (text.empty() ? "" : ", ") + Shown(form);
    }
    return text;
}

} // namespace gradung::wordlist
