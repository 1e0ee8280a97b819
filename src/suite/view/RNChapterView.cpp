/*
 * Sets the app identity and the localized note name before the base class's own preparation, so
 * both are in place when it runs.
 */
#include "RNChapterView.h"

#include "Resource.h"
#include "suite/JRVSuiteApplicationIdentity.h"

void RNChapterView::onWillAppear()
{
    setAppIdentity(JRVSuiteApplicationIdentity::JRV_NALVE);
    setNoteDisplayName(Resource::it().getString(QStringLiteral("studyItem.reviewNotes")));
    ChapterView::onWillAppear();
}
