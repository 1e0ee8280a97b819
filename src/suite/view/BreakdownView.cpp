#include "BreakdownView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/StudyPageView.h"

BreakdownView::BreakdownView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BREAKDOWN, parent)
{
    setTitleKey(QStringLiteral("toolbar.breakdown"));
}

void BreakdownView::onWillAppear()
{
    TitledView::onWillAppear();
    CommonModel* model = StudyPageView::sessionModel();
    if (model && model->sessionQuestionCount() > 0) {
        model->endStudy();
        model->duplicateSession();
    }
}
