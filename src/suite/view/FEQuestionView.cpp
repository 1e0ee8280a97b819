/*
 * Builds a question page from QuizQuestionView, finalExam() and FE/directions.
 */
#include "FEQuestionView.h"

FEQuestionView::FEQuestionView(IInputSink* data, QWidget* parent)
    : QuizQuestionView(data, finalExam(), QStringLiteral("FE/directions"), parent)
{
}
