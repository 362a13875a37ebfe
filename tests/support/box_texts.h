// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's boxes say, as the tests expect to read it (UTF-8): the boxes that end a test
// and the tail of the standard error box.
#pragma once

namespace gradung::test {

// After the last answer of a test.
inline constexpr char kTestEnded[] = "Alle Fragen sind beantwortet. Ende des Tests.";
// Where no word that fits is left to ask.
inline constexpr char kNoneLeft[] = "Es sind keine passenden Adjektive mehr übrig. Ende des Tests.";
// Where the list holds no word at all: what follows the sentence that says so.
inline constexpr char kOpenListHint[] =
    " Mit „Datei › Wortliste öffnen …“ (Strg+O) lässt sich eine Wortliste öffnen.";
// What the standard error box puts after the message (and the full stop it ends with).
inline constexpr char kErrorTail[] =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

} // namespace gradung::test
