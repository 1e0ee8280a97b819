#pragma once
#include "suite/view/SplashView.h"

// The launch screen of the build: flash cards: horizontal lines and the flash-card title.
class FCSplashView : public SplashView {
    Q_OBJECT
public:
    explicit FCSplashView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void layoutComponents() override;

private:
    QWidget* horizLinesComp;
    QWidget* appTitleComp;
};
