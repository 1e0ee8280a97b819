#pragma once
#include "suite/view/TitledView.h"

// The chapter list of review notes.
class RNChapterView : public TitledView {
    Q_OBJECT
public:
    explicit RNChapterView(IInputSink* data, QWidget* parent = nullptr);
};
