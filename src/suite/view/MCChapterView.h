#pragma once
#include "suite/view/ChapterView.h"

// The chapter list of multiple choice; its title counts questions.
class MCChapterView : public ChapterView {
    Q_OBJECT
public:
    explicit MCChapterView(IInputSink* data, QWidget* parent = nullptr) : ChapterView(data, parent) {}

protected:
    void onWillAppear() override;
};
