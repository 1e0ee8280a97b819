/*
 * Sets the application and the counted noun before ChapterView's own appearance step runs.
 */
#include "MCChapterView.h"

#include "Resource.h"
#include "suite/JRVSuiteApplicationIdentity.h"

void MCChapterView::onWillAppear()
{
    setAppIdentity(JRVSuiteApplicationIdentity::JRV_OSKET);
    setNoteDisplayName(Resource::it().getString(QStringLiteral("studyItem.questions")));
    ChapterView::onWillAppear();
}
