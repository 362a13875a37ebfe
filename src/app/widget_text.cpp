// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_text.h"

#include <QPalette>

namespace gradung {

QStringList ToQt(std::span<const std::string> texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << ToQt(text);
    return list;
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->sizeHint());
}

void SetColor(QLineEdit* edit, bool red) {
    if (red) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::red);
        palette.setColor(QPalette::Text, Qt::black);
        edit->setPalette(palette);
    } else {
        edit->setPalette(QPalette());
    }
}

void AddLines(QPlainTextEdit* memo, const std::string& text) {
    if (text.empty())
        return;
    QString lines = ToQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    memo->appendPlainText(lines);
    memo->moveCursor(QTextCursor::Start);
}

} // namespace gradung
