#pragma once
#include "suite/view/ChapterView.h"

// The chapter list of flash cards; its title counts questions.
class FCChapterView : public ChapterView {
    Q_OBJECT
public:
    explicit FCChapterView(IInputSink* data, QWidget* parent = nullptr) : ChapterView(data, parent) {}

protected:
    void onWillAppear() override;
};
