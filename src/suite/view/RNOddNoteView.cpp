/*
 * Builds the note page with an offset of 0, where the even page passes 0.5.
 */
#include "RNOddNoteView.h"

RNOddNoteView::RNOddNoteView(IInputSink* data, QWidget* parent) : NoteView(data, 0, parent) {}
