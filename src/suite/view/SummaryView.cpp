#include "SummaryView.h"

#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/StudyPageView.h"

using C = JRVSuiteCommandIdentity;

SummaryView::SummaryView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent)
{
}

void SummaryView::quitTapped()
{
    handleTap("quitTapped", [this] { submit(C::QUIT); });
}

void SummaryView::continueTapped()
{
    handleTap("continueTapped", [this] { submit(C::CLOSE); });
}

void SummaryView::closeTapped()
{
    handleTap("closeTapped", [this] { submit(C::CLOSE); });
}

void SummaryView::reviewTapped(const JRVSuiteQuestionStateIdentity* reviewType)
{
    handleTap("reviewTapped", [&] {
        if (CommonModel* model = StudyPageView::sessionModel()) {
            model->startReview(reviewType);
            submit(C::NEXT_REVIEW);
        }
    });
}
