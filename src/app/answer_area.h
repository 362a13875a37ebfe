// SPDX-License-Identifier: GPL-3.0-or-later
// The window's answer area as a question leaves it: the fields its forms are typed in, and the
// verdict and explanation of an answer.
#pragma once

#include "quiz/quiz.h"
#include "ui_gradung.h"

#include <string>

namespace gradung {

// Enables the fields of the forms asked, and shows the article field only withArticle.
void ShowAnswerFields(Ui::TFGRADUNG& window, FormsAsked formsAsked, bool withArticle);

// Empties the typed answers, their red marks, the verdict and the explanation.
void ClearAnswerArea(Ui::TFGRADUNG& window);

// Marks the wrong fields red, shows the verdict and adds to the explanation box its note, the
// explanation of the rule and a notice about the learner's progress (where not empty).
void ShowVerdict(Ui::TFGRADUNG& window, const TVerdict& verdict, const std::string& explanation,
                 const std::string& progressNotice);

} // namespace gradung
