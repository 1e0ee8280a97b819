#include "MCChapterView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCChapterView::MCChapterView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CHAPTERS, parent)
{
    setTitleKey(QStringLiteral("toolbar.chaptersNone"));
}
