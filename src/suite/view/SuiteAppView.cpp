#include "SuiteAppView.h"

#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"

using A = JRVSuiteApplicationIdentity;
using C = JRVSuiteCommandIdentity;

SuiteAppView::SuiteAppView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::APP_SELECT, parent)
{
    setTitleKey(QStringLiteral("toolbar.suiteAppSelect"));
}

void SuiteAppView::btnNalve_clickHandler()
{
    startApp("btnNalve_clickHandler", A::JRV_NALVE, C::START_RN);
}

void SuiteAppView::btnBresk_clickHandler()
{
    startApp("btnBresk_clickHandler", A::JRV_BRESK, C::START_FC);
}

void SuiteAppView::btnOsket_clickHandler()
{
    startApp("btnOsket_clickHandler", A::JRV_OSKET, C::START_MC);
}

void SuiteAppView::btnTemric_clickHandler()
{
    startApp("btnTemric_clickHandler", A::JRV_TEMRIC, C::START_FE);
}

void SuiteAppView::startApp(const char* handler, const JRVSuiteApplicationIdentity* app, const CommandIdentity* command)
{
    // A failure to start the session or to build the exam ends the tap here: nothing is
    // submitted and the screen stays.
    handleTap(handler, [&] {
        AppModel::it().startNewSession(app);
        if (app == A::JRV_TEMRIC)
            FEModel::it().beginStudy(JRVSuiteQuestionStateIdentity::ALL);
        submit(command);
    });
}
