#include "MCSetupView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"

using Setting = JRVSuiteAppSettingIdentity;

MCSetupView::MCSetupView(IInputSink* data, QWidget* parent)
    : SetupView(data,
                {QStringLiteral("MC"),
                 JRVSuiteApplicationIdentity::JRV_OSKET,
                 QuestionTypeIdentity::MULTIPLE_CHOICE,
                 {Setting::MC_STUDY_INSTRUCTIONS_SHOWN, Setting::MC_REVIEW_INSTRUCTIONS_SHOWN}},
                parent)
{
}
