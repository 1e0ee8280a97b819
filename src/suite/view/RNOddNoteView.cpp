#include "RNOddNoteView.h"

RNOddNoteView::RNOddNoteView(IInputSink* data, QWidget* parent) : NoteView(data, parent) {}
