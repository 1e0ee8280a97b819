/*
 * Builds the setup screen by handing flashCards() to SetupView.
 */
#include "FCSetupView.h"

#include "suite/JRVSuiteStudyApp.h"

FCSetupView::FCSetupView(IInputSink* data, QWidget* parent) : SetupView(data, JRVSuiteStudyApp::flashCards(), parent) {}
