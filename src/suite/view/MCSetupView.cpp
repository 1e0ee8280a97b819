/*
 * Builds the setup screen by handing multipleChoice() to SetupView.
 */
#include "MCSetupView.h"

#include "suite/JRVSuiteStudyApp.h"

MCSetupView::MCSetupView(IInputSink* data, QWidget* parent)
    : SetupView(data, JRVSuiteStudyApp::multipleChoice(), parent)
{
}
