// SPDX-License-Identifier: GPL-3.0-or-later
// The German texts that tell the user what a word list holds, what the loader made of its
// encoding and found wrong with its lines, and why it cannot be used.
#include "list/adjectives.h"
#include "platform/file.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gradung {

namespace {

// Lines named with their reason; the rest are only counted. With two, the sentence fits the
// explanation box's five lines, after the one on a converted file too, even with five-digit line
// numbers and words of 15 characters.
constexpr size_t kShown = 2;

// "<U+200B>": the character's number as Unicode writes it, which an editor's search takes.
std::string CodePointText(char32_t c) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4) {
        digits.insert(digits.begin(), kHex[c & 0xF]);
    }
    return "<U+" + digits + ">";
}

// text with what cannot be seen made visible: a tab as the tab key's sign U+21E5, in a code a
// blank as U+2423 (a code of blanks would show as nothing), any other control character and every
// byte that is no UTF-8 as U+FFFD, an invisible character by its number. The common faces lack
// the control pictures of U+2400 and on.
std::string Visible(const std::string& text, bool code) {
    std::string shown;
    const std::string_view rest = text;
    for (size_t i = 0; i < rest.size();) {
        const TUTF8Char c = UTF8Next(rest.substr(i));
        const std::string_view bytes = rest.substr(i, std::max<size_t>(c.size, 1));
        if (c.size == 0 || HasControlChar(bytes)) {
            shown += bytes == "\t" ? "⇥" : "�";
        } else if (bytes == " " && code) {
            shown += "␣";
        } else if (IsInvisibleChar(c.code)) {
            shown += CodePointText(c.code);
        } else {
            shown += bytes;
        }
        i += bytes.size();
    }
    return shown;
}

std::string Quoted(const std::string& text, bool code) {
    return "„" + Visible(text, code) + "“";
}

std::string Reason(const TLineFinding& finding) {
    switch (finding.Fault) {
    case TLineFault::NotUtf8:
        return "kein UTF-8";
    case TLineFault::EmptyWord:
        return "kein Wort";
    case TLineFault::UnknownCode:
        return "unbekannter Code " + Quoted(finding.Text, true);
    case TLineFault::CodeInWord:
        return "Code im Wort: " + Quoted(finding.Text, false);
    case TLineFault::NulChar:
        return "Nullbyte im Wort: " + Quoted(finding.Text, false);
    case TLineFault::ControlChar:
        return "Steuerzeichen im Wort: " + Quoted(finding.Text, false);
    case TLineFault::Invisible:
        return "unsichtbares Zeichen im Wort: " + Quoted(finding.Text, false);
    case TLineFault::WordCut:
        return "Wort abgeschnitten: " + Quoted(finding.Text, false);
    case TLineFault::UnknownIrregular:
        return "unbekanntes unregelmäßiges Adjektiv " + Quoted(finding.Text, false);
    }
    return {};
}

// "Zeile 4 (…) und Zeile 9 (…)", or "Zeile 4 (…), Zeile 9 (…) und 5 weitere".
std::string Items(const std::vector<TLineFinding>& first, uint64_t count) {
    std::string items;
    const uint64_t rest = count - first.size();
    for (size_t i = 0; i < first.size(); ++i) {
        if (i > 0) {
            items += rest == 0 && i + 1 == first.size() ? " und " : ", ";
        }
        items += "Zeile " + std::to_string(first[i].Line) + " (" + Reason(first[i]) + ")";
    }
    if (rest == 1) {
        items += " und eine weitere";
    } else if (rest > 1) {
        items += " und " + std::to_string(rest) + " weitere";
    }
    return items;
}

std::string Lines(uint64_t count) {
    return count == 1 ? "Eine Zeile" : std::to_string(count) + " Zeilen";
}

// The encoding as Windows' editors name it in their "Save as" box.
const char* EncodingName(TEncoding encoding) {
    switch (encoding) {
    case TEncoding::UTF8:
        return "UTF-8";
    case TEncoding::UTF16LE:
        return "UTF-16 LE";
    case TEncoding::UTF16BE:
        return "UTF-16 BE";
    case TEncoding::Windows1252:
        return "Windows-1252 (ANSI)";
    }
    return "";
}

} // namespace

void TListReport::Add(const TLineFinding& finding) {
    ++neverAsked_;
    if (firstNeverAsked_.size() < kShown) {
        firstNeverAsked_.push_back(finding);
    }
}

std::string ContentsText(const std::string& fileName, uint64_t entries, uint64_t askable) {
    const std::string list = "Die Wortliste " + fileName;
    if (askable > 0) {
        return list + " ist geladen: " + GroupedDigits(askable) +
               (askable == 1 ? " Wort." : " Wörter.");
    }
    return list + (entries == 0 ? " enthält kein Wort."
                                : " enthält kein Wort, das abgefragt werden kann.");
}

std::string TListReport::Message(const std::string& fileName, bool withContents) const {
    if (noText_) {
        const std::string why = noText_->format.empty()
                                    ? std::string(": Sie enthält ") +
                                          (noText_->nul ? "Nullbytes" : "Steuerzeichen") +
                                          " wie kein Text"
                                    : ", sondern " + std::string(noText_->format);
        return "Die Wortliste " + fileName + " ist keine Textdatei" + why +
               ". Eine Wortliste ist eine Textdatei mit einem Adjektiv je Zeile.";
    }
    // The first sentence names the file; those after it need not.
    std::string text;
    const auto sentence = [&text](const std::string& words) {
        text += (text.empty() ? "" : "\n") + words;
    };
    const auto of = [&text, &fileName] { return text.empty() ? " von " + fileName : ""; };
    // A list without a word to ask says so first, unasked: the lines after it tell why.
    if (entries_ && (withContents || !AnyAskable())) {
        sentence(ContentsText(fileName, *entries_, Askable()));
    }
    if (encoding_ != TEncoding::UTF8) {
        sentence((text.empty() ? fileName : "Sie") +
                 " ist nicht in UTF-8 gespeichert, sondern als " + EncodingName(encoding_) +
                 "; sie wurde umgewandelt.");
    }
    if (neverAsked_ > 0) {
        sentence(Lines(neverAsked_) + of() + (neverAsked_ == 1 ? " wird" : " werden") +
                 " nicht abgefragt: " + Items(firstNeverAsked_, neverAsked_) + ".");
    }
    return text;
}

std::string ReadFailureText(const std::filesystem::path& file, const EInOutError& error) {
    if (const auto* fileError = dynamic_cast<const EFileError*>(&error)) {
        return "Die Wortliste " + PathText(file) +
               " kann nicht gelesen werden: " + fileError->Reason() + ".";
    }
    return error.what(); // the loader's own sentence, which names the file
}

std::string ReadChosenList(TAdjectives& list, TListReport& report,
                           const std::filesystem::path& file) {
    try {
        report = ReadReportedAdjectives(list, file);
    } catch (const EInOutError& error) {
        return ReadFailureText(file, error);
    }
    return report.AnyAskable() ? std::string() : report.Message(PathText(file));
}

} // namespace gradung
