#include "RNChapterView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNChapterView::RNChapterView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CHAPTERS, parent)
{
    setTitleKey(QStringLiteral("toolbar.chaptersNone"));
}
