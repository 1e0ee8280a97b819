/*
 * Builds an answer page from ReviewAnswerView, multipleChoice() and MC/directions2.
 */
#include "MCAnswerView.h"

MCAnswerView::MCAnswerView(IInputSink* data, QWidget* parent)
    : ReviewAnswerView(data, multipleChoice(), QStringLiteral("MC/directions2"), parent)
{
}
