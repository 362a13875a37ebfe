#include "shipped_list.h"

#include "rules/rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace gradung::wordlist {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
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

void AddDistinct(std::vector<std::string>& forms, const std::string& form) {
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(form);
    }
}

} // namespace

TAccepted Accepted(const TAdjective& entry) {
    TAccepted result;
    int32_t endingKind = 0;
    std::string ending;
    for (int32_t category = 0; category <= 7 && result.category < 0; ++category) {
        if (FitsCategory(category, entry, false, endingKind, ending)) {
            result.category = category;
        }
    }
    std::string comp, sup, comp2, sup2, explanation;
    if (result.category < 0) {
        return result;
    }
    BuildForRule(result.category, entry, endingKind, ending, comp, sup, comp2, sup2, explanation);
    if (entry.Code.front() == 'n') {
        comp2.clear();
        sup2.clear();
    }
    for (const std::string* form : {&comp, &comp2}) {
        AddDistinct(result.comparatives, *form);
    }
    for (const std::string* form : {&sup, &sup2}) {
        AddDistinct(result.superlativeStems, *form);
    }
    return result;
}

TAdjectives LoadShippedList() {
    TAdjectives list;
    ReadAdjectives(list, kWordList);
    return list;
}

namespace {

std::vector<std::string> GoldenForms(const std::string& cell) {
    std::vector<std::string> forms = Split(cell, ", ");
    std::replace(forms.begin(), forms.end(), std::string("-"), std::string());
    return forms;
}

} // namespace

std::map<std::string, TGoldenRow> LoadGolden() {
    std::map<std::string, TGoldenRow> golden;
    for (const std::string& row : TableRows(kGolden)) {
        const std::vector<std::string> cells = Split(row, "\t");
        if (cells.size() != 3) {
            ADD_FAILURE() << "golden row without three columns: " << row;
            continue;
        }
        if (!golden.emplace(cells[0], TGoldenRow{GoldenForms(cells[1]), GoldenForms(cells[2])})
                 .second) {
            ADD_FAILURE() << "golden row twice: " << cells[0];
        }
    }
    return golden;
}

std::string Joined(const std::vector<std::string>& forms) {
    std::string text;
    for (const std::string& form : forms) {
        text += (text.empty() ? "" : ", ") + (form.empty() ? std::string("-") : form);
    }
    return text;
}

} // namespace gradung::wordlist
