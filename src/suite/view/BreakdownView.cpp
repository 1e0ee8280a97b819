#include "BreakdownView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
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

void BreakdownView::filterTapped(const JRVSuiteQuestionStateIdentity* filter)
{
    handleTap("filterTapped", [&] {
        if (CommonModel* model = StudyPageView::sessionModel()) {
            model->beginStudy(filter);
            submit(JRVSuiteCommandIdentity::NEXT);
        }
    });
}

void BreakdownView::orderSwitched(bool shuffled)
{
    handleTap("orderSwitched", [&] {
        const JRVSuiteQuestionOrderIdentity* order =
            shuffled ? JRVSuiteQuestionOrderIdentity::SHUFFLED : JRVSuiteQuestionOrderIdentity::SEQUENTIAL;
        AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::QUESTION_SET_SORT_ORDER, order->name());
    });
}
