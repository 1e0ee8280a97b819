/*
 * Builds an answer page from ReviewAnswerView, finalExam() and FE/directions2.
 */
#include "FEAnswerView.h"

FEAnswerView::FEAnswerView(IInputSink* data, QWidget* parent)
    : ReviewAnswerView(data, finalExam(), QStringLiteral("FE/directions2"), parent)
{
}
