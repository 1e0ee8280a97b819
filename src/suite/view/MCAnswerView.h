/*
 * Declares the page type that MCOuterView recognises by qobject_cast on swipes.
 */
#pragma once
#include "suite/view/ReviewAnswerView.h"

// A multiple-choice answer card.
class MCAnswerView : public ReviewAnswerView {
    Q_OBJECT
public:
    explicit MCAnswerView(IInputSink* data, QWidget* parent = nullptr);
};
