#pragma once
#include "suite/view/SplashView.h"

// The launch screen of the build: the suite: the chevrons and the suite title.
class SuiteSplashView : public SplashView {
    Q_OBJECT
public:
    explicit SuiteSplashView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void layoutComponents() override;

private:
    QWidget* chevsComp;
    QWidget* appTitleComp;
};
