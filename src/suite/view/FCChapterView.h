#pragma once
#include "suite/view/TitledView.h"

// The chapter list of flash cards.
class FCChapterView : public TitledView {
    Q_OBJECT
public:
    explicit FCChapterView(IInputSink* data, QWidget* parent = nullptr);
};
