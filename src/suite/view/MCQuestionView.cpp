/*
 * Builds a question page from QuizQuestionView, multipleChoice() and MC/directions.
 */
#include "MCQuestionView.h"

MCQuestionView::MCQuestionView(IInputSink* data, QWidget* parent)
    : QuizQuestionView(data, multipleChoice(), QStringLiteral("MC/directions"), parent)
{
}
