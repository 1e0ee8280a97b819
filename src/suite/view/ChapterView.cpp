#include "ChapterView.h"

#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/StudyPageView.h"

ChapterView::ChapterView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CHAPTERS, parent)
{
    setTitleKey(QStringLiteral("toolbar.chaptersNone"));
}

void ChapterView::chapterTapped(int chapterId, bool tick)
{
    handleTap("chapterTapped", [&] {
        CommonModel* model = StudyPageView::sessionModel();
        if (!model)
            return;
        if (tick)
            model->selectChapter(chapterId);
        else
            model->unselectChapter(chapterId);
        submit(tick ? JRVSuiteCommandIdentity::SELECT : JRVSuiteCommandIdentity::UNSELECT);
        dispatchToolbarEvent(JRVSuiteToolbarEvent(toolbarState()));
    });
}
