#include "FCChapterView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCChapterView::FCChapterView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CHAPTERS, parent)
{
    setTitleKey(QStringLiteral("toolbar.chaptersNone"));
}
