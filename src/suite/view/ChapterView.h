#pragma once
#include "suite/view/TitledView.h"

// The common ground of the three chapter lists. A tap on a chapter row changes the model's
// selection first, then tells the controller, then announces the toolbar state again (the
// Study button follows the selection).
class ChapterView : public TitledView {
    Q_OBJECT
public:
    explicit ChapterView(IInputSink* data, QWidget* parent = nullptr);

    void chapterTapped(int chapterId, bool tick);
};
