/*
 * Sets app and counted word before the base looks up the model and fills rows.
 */
#include "FCChapterView.h"

#include "Resource.h"
#include "suite/JRVSuiteApplicationIdentity.h"

void FCChapterView::onWillAppear()
{
    setAppIdentity(JRVSuiteApplicationIdentity::JRV_BRESK);
    setNoteDisplayName(Resource::it().getString(QStringLiteral("studyItem.questions")));
    ChapterView::onWillAppear();
}
