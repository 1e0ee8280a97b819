#pragma once
// The way into the study of a single app on the real screens, as a person goes: from the launch
// screen through the chapter list (the first chapter ticked, by the list's own handler) and the
// breakdown (all questions, by its own handler). The study's first page follows.
#include "gui/LiveApp.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/BreakdownView.h"
#include "suite/view/ChapterView.h"
#include "suite/view/StudyPageView.h"

// prefix: the app's prefix of its screens' classes, "RN", "FC" or "MC".
inline void enterStudy(LiveApp& live, const QByteArray& prefix)
{
    live.tap("btnSplashStart");
    ASSERT_TRUE(live.waitFor(prefix + "ChapterView", JRVSuiteToolbarStateIdentity::CHAPTERS));
    CommonModel* model = StudyPageView::sessionModel();
    ASSERT_NE(model, nullptr);
    ASSERT_FALSE(model->availableChapters().isEmpty());
    live.settled<ChapterView>(prefix + "ChapterView")->chapterList_itemClickHandler(0);
    ScreenTest::pump(20);
    live.tap("btnStudy");
    ASSERT_TRUE(live.waitFor(prefix + "BreakdownView", JRVSuiteToolbarStateIdentity::BREAKDOWN));
    live.settled<BreakdownView>(prefix + "BreakdownView")->filterTapped(JRVSuiteQuestionStateIdentity::ALL);
}
