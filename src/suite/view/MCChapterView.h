#pragma once
#include "suite/view/TitledView.h"

// The chapter list of multiple choice.
class MCChapterView : public TitledView {
    Q_OBJECT
public:
    explicit MCChapterView(IInputSink* data, QWidget* parent = nullptr);
};
