// SPDX-License-Identifier: GPL-3.0-or-later
// What the handlers write into the window's widgets: the core's UTF-8 texts as Qt's, a label's
// caption, an answer field's red mark and the lines of the explanation box; and the busy cursor
// over a read.
#pragma once

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <span>
#include <string>

namespace gradung {

inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
QStringList ToQt(std::span<const std::string> texts);

// Labels take the size of their text, from their top left corner on.
void SetCaption(QLabel* label, const QString& caption);

// Red marks a wrong answer, with black text that stays readable on it in a dark theme too; the
// default colour gives the field back the style's own palette.
void SetColor(QLineEdit* edit, bool red);

// Each line break of text (CR LF, or a lone CR or LF) starts a new line of the memo; an empty
// text adds none. A text longer than the box shows from its start, where a list's notice has its
// counts and an explanation its rule; the scroll bar says that there is more.
void AddLines(QPlainTextEdit* memo, const std::string& text);

// What read gives, read under the busy cursor, since a long list takes more than a moment. The
// cursor is back before anything read is shown, and when read throws.
template <typename Read> auto WhileBusy(Read read) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    return read();
}

} // namespace gradung
