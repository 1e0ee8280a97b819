/*
 * Gives FCFaceView the answer side's toolbar state, pictures and instructions page. The base calls
 * cardText while the screen is about to appear, and the text is fetched by the question's id each
 * time.
 */
#include "FCAnswerView.h"

#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/content/QuestionData.h"

FCAnswerView::FCAnswerView(IInputSink* data, QWidget* parent)
    : FCFaceView(data, JRVSuiteToolbarStateIdentity::SA_ANSWER, QStringLiteral("FC/answer"),
                 QStringLiteral("FC/directions4"), JRVSuiteInstructionsIdentity::FLASHCARD_ANSWER, parent)
{
}

QString FCAnswerView::cardText(const QuestionData& question) const
{
    // In ascending ordinal, at least one: none raises.
    return AnswerData::fetchByQuestionId(question.questionId()).first().answer();
}
