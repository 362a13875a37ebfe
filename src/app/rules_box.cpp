// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules_box.h"

#include "rules/overview.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace gradung {

namespace {

const QString kTitle = QStringLiteral("Regeln der Gradung");

// Characters of the box's face on a line: what reads well, and what a screen of 800 pixels at
// 120 dpi still holds.
constexpr int kLineCharacters = 72;

// The box takes at most this share of the screen in either direction, so that its frame and the
// task bar stay clear of it.
constexpr double kMostOfScreen = 0.85;

// The overview's paragraphs into document: each heading, the first line of its paragraph, in
// bold, with a paragraph's room above it but for the first; the rule's text as it is. The plain
// text of the document, as the screen reader gets it, is the overview's lines.
void Fill(QTextDocument& document, const QString& overview) {
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextBlockFormat headingBlock;
    headingBlock.setTopMargin(QFontMetrics(document.defaultFont()).height());
    QTextBlockFormat textBlock;
    bool first = true;
    for (const QString& paragraph : overview.split(QStringLiteral("\n\n"))) {
        const qsizetype end = paragraph.indexOf(u'\n');
        if (!first)
            cursor.insertBlock(headingBlock);
        cursor.insertText(paragraph.left(end), heading);
        cursor.insertBlock(textBlock, QTextCharFormat());
        cursor.insertText(end < 0 ? QString() : paragraph.mid(end + 1));
        first = false;
    }
}

} // namespace

void ShowRulesBox() {
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(kTitle);

    auto* text = new QTextBrowser(&box);
    text->setObjectName(QStringLiteral("rulesText"));
    text->setAccessibleName(kTitle);
    text->setOpenLinks(false);
    Fill(*text->document(), QString::fromStdString(RulesAtAGlance()));
    // The text went in at the pane's cursor, which followed it to the end: the box opens at the
    // first rule.
    text->moveCursor(QTextCursor::Start);

    auto* close = new QPushButton(QStringLiteral("Schließen"), &box);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &box, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addLayout(buttons);

    // As wide as a line of kLineCharacters and as high as the text at that width, within the
    // screen; what does not fit scrolls.
    const QRect screen = box.screen()->availableGeometry();
    const QMargins margins = layout->contentsMargins();
    const int textFrame = 2 * text->frameWidth();
    const int besideText = margins.left() + margins.right() + textFrame +
                           text->verticalScrollBar()->sizeHint().width();
    const int width =
        std::min(QFontMetrics(text->font()).averageCharWidth() * kLineCharacters + besideText,
                 static_cast<int>(screen.width() * kMostOfScreen));
    text->document()->setTextWidth(width - besideText);
    const int aboveAndBelowText = margins.top() + margins.bottom() + textFrame + layout->spacing() +
                                  close->sizeHint().height();
    const int height =
        std::min(static_cast<int>(text->document()->size().height()) + aboveAndBelowText,
                 static_cast<int>(screen.height() * kMostOfScreen));
    box.resize(width, height);

    text->setFocus();
    box.exec();
}

} // namespace gradung
