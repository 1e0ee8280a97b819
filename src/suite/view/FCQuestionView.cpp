/*
 * Gives FCFaceView the question side's state, pictures, instructions and text. The button rule is
 * left to isShownPastTheFirst, and a hidden button still keeps its place in the layout.
 */
#include "FCQuestionView.h"

#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"

FCQuestionView::FCQuestionView(IInputSink* data, QWidget* parent)
    : FCFaceView(data, JRVSuiteToolbarStateIdentity::SA_QUESTION, QStringLiteral("FC/question"),
                 QStringLiteral("FC/directions2"), JRVSuiteInstructionsIdentity::FLASHCARD_QUESTION, parent)
{
}

bool FCQuestionView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    return isShownPastTheFirst(button);
}

bool FCQuestionView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const
{
    return true;
}

QString FCQuestionView::cardText(const QuestionData& question) const
{
    return question.questionText();
}

void FCQuestionView::onInstructionsShown()
{
    // FCFaceView calls this right after showing the instructions, so the model's flag is set only
    // on that path.
    model().setShowingInstructions(true);
}
