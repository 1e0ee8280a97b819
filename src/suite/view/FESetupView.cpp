/*
 * Builds the setup screen by handing finalExam() to SetupView.
 */
#include "FESetupView.h"

#include "suite/JRVSuiteStudyApp.h"

FESetupView::FESetupView(IInputSink* data, QWidget* parent) : SetupView(data, JRVSuiteStudyApp::finalExam(), parent) {}
