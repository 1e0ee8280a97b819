#pragma once
#include "suite/view/NoteView.h"

// A review-notes page shown on odd turns.
class RNOddNoteView : public NoteView {
    Q_OBJECT
public:
    explicit RNOddNoteView(IInputSink* data, QWidget* parent = nullptr);
};
