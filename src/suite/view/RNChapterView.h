#pragma once
#include "suite/view/ChapterView.h"

// The chapter list of review notes; its title counts notes.
class RNChapterView : public ChapterView {
    Q_OBJECT
public:
    explicit RNChapterView(IInputSink* data, QWidget* parent = nullptr) : ChapterView(data, parent) {}

protected:
    void onWillAppear() override;
};
