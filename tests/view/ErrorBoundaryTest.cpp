// The edge of the screens' hooks and handlers: what escapes is logged and shown, and an error
// that says nothing of its own is shown as the general problem text.
#include "view/ErrorBoundary.h"
#include "Alert.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "ScopedHook.h"
#include "Tell.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ErrorBoundary, WhatEscapesIsLoggedAndShownWithAWordForAnEmptyMessage)
{
    QStringList shown;
    LogCapture log;
    const QString problems = Resource::it().getString("error.problemsEncountered");
    {
        ScopedHook presenter(&ErrorBoundary::setPresenter,
                             [&](const QString& message, const QString& where) { shown << where + ": " + message; });
        EXPECT_FALSE(ErrorBoundary::run("Screen:tap", [] { throw std::logic_error(""); }));
        EXPECT_FALSE(ErrorBoundary::run("Screen:fill", [] { throw std::runtime_error("Broken"); }));
        EXPECT_TRUE(ErrorBoundary::run("Screen:fine", [] {}));
    }
    EXPECT_EQ(shown, (QStringList{"Screen:tap: " + problems, "Screen:fill: Broken"}));
    EXPECT_TRUE(log.contains("[Screen:tap] " + problems));
    EXPECT_TRUE(log.contains("[Screen:fill] Broken"));
}

// An error that names where it was raised was shown and logged under the hook alone, which
// hid the failing call: the alert goes under the raiser's "Class:method", and the hook's log
// line names it, with the raiser's detail.
TEST(ErrorBoundary, AnErrorIsShownUnderItsRaisersContextAndLoggedWithTheHook)
{
    QStringList shown;
    LogCapture log;
    const AppError error("ChapterSetData:establish", AppErrorIdentity::FAILED_DATABASE_INSERT, {"chapter_set"});
    {
        ScopedHook presenter(&ErrorBoundary::setPresenter,
                             [&](const QString& message, const QString& where) { shown << where + ": " + message; });
        EXPECT_FALSE(ErrorBoundary::run("Screen:tap", [&] { throw error; }));
        EXPECT_FALSE(
            ErrorBoundary::run("Screen:fill", [] { throw AppError("", AppErrorIdentity::FAILED_DATABASE_INSERT); }));
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "ChapterSetData:establish: " + error.message());
    EXPECT_TRUE(shown[1].startsWith("Screen:fill: ")) << shown[1].toStdString();
    EXPECT_TRUE(log.contains("[Screen:tap] " + error.message() + " [raised in ChapterSetData:establish; "
                             + error.detail() + "]"))
        << log.lines().join('\n').toStdString();
}

// Shown through Tell, the error was logged again as the alert opened, under the raiser's
// context: the boundary's line is the only one.
TEST(ErrorBoundary, AnErrorShownThroughTellIsLoggedOnce)
{
    LogCapture log;
    const AppError error("ChapterSetData:establish", AppErrorIdentity::FAILED_DATABASE_INSERT, {"chapter_set"});
    EXPECT_FALSE(ErrorBoundary::run("Screen:tap", [&] { throw error; }));
    Alert* alert = Tell::it().lastPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), error.message());
    EXPECT_EQ(log.matching(error.message()).size(), 1) << log.lines().join('\n').toStdString();
    delete alert;
}
