// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_area.h"

#include "widget_text.h"

namespace gradung {

void ShowAnswerFields(Ui::TFGRADUNG& window, FormsAsked formsAsked, bool withArticle) {
    window.laArticle->setVisible(withArticle);
    window.edArticle->setVisible(withArticle);
    window.edComp->setEnabled(AsksComparative(formsAsked));
    window.edSup->setEnabled(AsksSuperlative(formsAsked));
}

void ClearAnswerArea(Ui::TFGRADUNG& window) {
    window.edComp->clear();
    window.edSup->clear();
    SetColor(window.edComp, false);
    SetColor(window.edSup, false);
    window.edEval->clear();
    window.edDetails->clear();
}

void ShowVerdict(Ui::TFGRADUNG& window, const TVerdict& verdict, const std::string& explanation,
                 const std::string& progressNotice) {
    SetColor(window.edComp, verdict.comparativeWrong);
    SetColor(window.edSup, verdict.superlativeWrong);
    window.edEval->setText(ToQt(verdict.text));
    AddLines(window.edDetails, verdict.note);
    AddLines(window.edDetails, explanation);
    AddLines(window.edDetails, progressNotice);
}

} // namespace gradung
