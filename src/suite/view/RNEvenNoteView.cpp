#include "RNEvenNoteView.h"

RNEvenNoteView::RNEvenNoteView(IInputSink* data, QWidget* parent) : NoteView(data, parent) {}
