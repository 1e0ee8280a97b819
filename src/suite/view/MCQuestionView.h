/*
 * Declares the page type that MCOuterView recognises by qobject_cast on swipes.
 */
#pragma once
#include "suite/view/QuizQuestionView.h"

// A multiple-choice question card.
class MCQuestionView : public QuizQuestionView {
    Q_OBJECT
public:
    explicit MCQuestionView(IInputSink* data, QWidget* parent = nullptr);
};
