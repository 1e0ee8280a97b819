/*
 * Declares the page type that FEOuterView recognises by qobject_cast on swipes.
 */
#pragma once
#include "suite/view/QuizQuestionView.h"

// A final-exam question card.
class FEQuestionView : public QuizQuestionView {
    Q_OBJECT
public:
    explicit FEQuestionView(IInputSink* data, QWidget* parent = nullptr);
};
