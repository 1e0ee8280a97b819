#pragma once
#include "suite/view/NoteView.h"

// A review-notes page shown on even turns.
class RNEvenNoteView : public NoteView {
    Q_OBJECT
public:
    explicit RNEvenNoteView(IInputSink* data, QWidget* parent = nullptr);
};
