/*
 * Pins the sizes of five toolbar identity lists, the spelling of a few names and what an event
 * holds when it is made from a toolbar state alone, so a lost, added or doubled entry shows up
 * here.
 */
#include "controller/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteToolbarIdentity.h"
#include "suite/JRVSuiteToolbarLabelIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// A repeated name shrinks the set but not the list: 20 entries with one name used twice give 20
// and 19, so only the last check fails.
template <typename T>
void expectDistinct(const QList<const T*>& all, qsizetype count)
{
    QSet<QString> names;
    for (const T* identity : all)
        names.insert(identity->name());
    EXPECT_EQ(all.size(), count);
    EXPECT_EQ(names.size(), count);
}
}

TEST(ToolbarVocabulary, CountsAndNamesAreDistinct)
{
    // The counts are written by hand, so adding an identity on purpose means raising its number
    // here.
    expectDistinct(JRVSuiteToolbarIdentity::all(), 20);
    expectDistinct(JRVSuiteToolbarStateIdentity::all(), 18);
    expectDistinct(JRVSuiteButtonIdentity::all(), 32);
    expectDistinct(JRVSuiteLabelIdentity::all(), 9);
    expectDistinct(JRVSuiteToolbarLabelIdentity::all(), 10);
    // Declaration order ends with the final-exam states in this order.
    EXPECT_EQ(JRVSuiteToolbarStateIdentity::all().last(), JRVSuiteToolbarStateIdentity::FE_ANSWER);
    EXPECT_EQ(JRVSuiteToolbarStateIdentity::FE_ANSWER_REVIEW->name(), "feAnswerReview");
    EXPECT_EQ(JRVSuiteButtonIdentity::RED_X->name(), "button.redX");
}

TEST(ToolbarVocabulary, EventDefaultsToChangeToolbarWithoutButton)
{
    JRVSuiteToolbarEvent changed(JRVSuiteToolbarStateIdentity::SPLASH);
    EXPECT_EQ(changed.type(), "changeToolbar");
    EXPECT_EQ(changed.toolbar(), JRVSuiteToolbarStateIdentity::SPLASH);
    EXPECT_EQ(changed.button(), nullptr);
    EXPECT_FALSE(changed.bubbles());
    EXPECT_FALSE(changed.cancelable());
    // A button is given together with an explicit type; the short form above leaves the button
    // null.
    JRVSuiteToolbarEvent press(JRVSuiteToolbarStateIdentity::SA_ANSWER, JRVSuiteToolbarEvent::PRESS_BUTTON,
                               JRVSuiteButtonIdentity::CHECKMARK);
    EXPECT_EQ(press.type(), "pressButton");
    EXPECT_EQ(press.button(), JRVSuiteButtonIdentity::CHECKMARK);
    EXPECT_EQ(JRVSuiteToolbarEvent::EXIT, "exit");
}
