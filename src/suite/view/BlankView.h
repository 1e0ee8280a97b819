#pragma once
#include "view/SuiteView.h"

// The empty screen of the transit states: nothing but the edition's background colour
// between two chained screen changes. It announces no toolbar state, so the toolbars of
// the screen before it stay, and it takes no press.
class BlankView : public SuiteView {
    Q_OBJECT
public:
    explicit BlankView(IInputSink* data, QWidget* parent = nullptr);

    int backgroundColor() const { return _backgroundColor; }
    QColor plainColor() const override;

protected:
    void onWillAppear() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int _backgroundColor = 0;
};
