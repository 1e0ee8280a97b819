#pragma once
#include "suite/view/SplashView.h"

// The launch screen of the build: review notes: vertical lines and the review-notes title.
class RNSplashView : public SplashView {
    Q_OBJECT
public:
    explicit RNSplashView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void layoutComponents() override;

private:
    QWidget* vertLinesComp;
    QWidget* appTitleComp;
};
