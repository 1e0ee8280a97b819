#include "RNSetupView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"

using Setting = JRVSuiteAppSettingIdentity;

RNSetupView::RNSetupView(IInputSink* data, QWidget* parent)
    : SetupView(data,
                {QStringLiteral("RN"),
                 JRVSuiteApplicationIdentity::JRV_NALVE,
                 QuestionTypeIdentity::REVIEWNOTE,
                 {Setting::RN_INSTRUCTIONS_SHOWN}},
                parent)
{
}
