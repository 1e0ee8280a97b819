#pragma once
#include "suite/view/TitledView.h"

// The contact screen.
class ContactView : public TitledView {
    Q_OBJECT
public:
    explicit ContactView(IInputSink* data, QWidget* parent = nullptr);
};
