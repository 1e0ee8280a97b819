#include "RNEvenNoteView.h"

// Its rings sit half a spacing lower, so that two pages in a turn tell apart.
RNEvenNoteView::RNEvenNoteView(IInputSink* data, QWidget* parent) : NoteView(data, 0.5, parent) {}
