#include "FCSetupView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"

using Setting = JRVSuiteAppSettingIdentity;

FCSetupView::FCSetupView(IInputSink* data, QWidget* parent)
    : SetupView(data,
                {QStringLiteral("FC"),
                 JRVSuiteApplicationIdentity::JRV_BRESK,
                 QuestionTypeIdentity::SINGLE_ANSWER,
                 {Setting::FC_INSTRUCTIONS_SHOWN}},
                parent)
{
}
