/*
 * Runs the shared setup screen with the settings of the review-notes study app.
 */
#include "RNSetupView.h"

#include "suite/JRVSuiteStudyApp.h"

RNSetupView::RNSetupView(IInputSink* data, QWidget* parent) : SetupView(data, JRVSuiteStudyApp::reviewNotes(), parent)
{
}
