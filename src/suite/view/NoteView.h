#pragma once
#include "suite/view/TitledView.h"

// A page of review notes; two classes take turns so that a page turn has two pages.
class NoteView : public TitledView {
    Q_OBJECT
public:
    explicit NoteView(IInputSink* data, QWidget* parent = nullptr);
};
