#pragma once
#include "suite/view/SplashView.h"

// The launch screen of the build: multiple choice: waves and the multiple-choice title.
class MCSplashView : public SplashView {
    Q_OBJECT
public:
    explicit MCSplashView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void layoutComponents() override;

private:
    QWidget* wavesComp;
    QWidget* appTitleComp;
};
