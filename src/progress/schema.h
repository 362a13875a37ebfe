// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of lernstand.sqlite, as the steps that bring a file from each version to the next.
// A new file is made by taking every step from version 0, so the upgrade of an old file runs the
// very statements every new file was made with.
#pragma once

#include <array>
#include <cstdint>

namespace gradung {

// Our mark in the file's header (PRAGMA application_id): "GRAD". A SQLite file without it is
// some other program's.
inline constexpr int32_t ProgressApplicationId = 0x47524144;

// SchemaSteps[v] brings a file of version v to version v + 1. Step 1 (the rule group of each
// answer, kept so that the figures of the groups need no classification of old answers) calls
// the function gradung_rule_group(category, code), which the store gives every connection. The
// indexes hold what the figures count, so that they need not read the answers themselves. Step 2
// keeps what begins the noun phrase of an answer in a case (one of CaseArticle's values, and
// which of Possessives), so that a word missed after "mein" is asked again after "mein"; the
// answers of older files were all after the definite article, the default.
inline constexpr std::array<const char*, 3> SchemaSteps{
    R"sql(
CREATE TABLE tests (
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    ended INTEGER,
    forms_asked INTEGER NOT NULL,
    with_article INTEGER NOT NULL,
    all_cases INTEGER NOT NULL,
    only_comparable INTEGER NOT NULL,
    questions_set INTEGER NOT NULL,
    weaknesses INTEGER NOT NULL,
    questions INTEGER,
    correct INTEGER
);
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    test INTEGER NOT NULL REFERENCES tests (id),
    answered INTEGER NOT NULL,
    day TEXT NOT NULL,
    word TEXT NOT NULL,
    code TEXT NOT NULL,
    category INTEGER NOT NULL,
    ending_kind INTEGER NOT NULL,
    ending TEXT NOT NULL,
    forms_asked INTEGER NOT NULL,
    with_article INTEGER NOT NULL,
    gender INTEGER NOT NULL,
    plural INTEGER NOT NULL,
    grammatical_case INTEGER,
    typed_comparative TEXT NOT NULL,
    typed_superlative TEXT NOT NULL,
    comparative_right INTEGER NOT NULL,
    superlative_right INTEGER NOT NULL
);
CREATE INDEX answers_by_word ON answers (word, code);
CREATE INDEX answers_by_day ON answers (day, comparative_right, superlative_right);
CREATE INDEX wrong_answers ON answers (word, code, day, answered)
    WHERE NOT (comparative_right AND superlative_right);
)sql",
    R"sql(
ALTER TABLE answers ADD COLUMN rule_group TEXT NOT NULL DEFAULT '';
UPDATE answers SET rule_group = gradung_rule_group(category, code);
CREATE INDEX answers_by_group ON answers (rule_group, comparative_right, superlative_right);
)sql",
    R"sql(
ALTER TABLE answers ADD COLUMN case_article INTEGER NOT NULL DEFAULT 0;
ALTER TABLE answers ADD COLUMN possessive INTEGER NOT NULL DEFAULT 0;
)sql",
};

} // namespace gradung
