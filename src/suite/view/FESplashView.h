#pragma once
#include "suite/view/SplashView.h"

// The launch screen of the build: final exam: circles and the final-exam title.
class FESplashView : public SplashView {
    Q_OBJECT
public:
    explicit FESplashView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void layoutComponents() override;

private:
    QWidget* circlesComp;
    QWidget* appTitleComp;
};
