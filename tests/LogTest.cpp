/*
 * Pins the layout of a log line, the rules for changing the level, and writing to the log file.
 * The level and file tests work on the one shared Log object, so what a test sets stays set for
 * whatever runs after it in the same process.
 */
#include "Log.h"
#include "LogCapture.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Log, LineFormatKeepsColumnsForEveryLevel)
{
    const QDateTime when(QDate(2011, 3, 5), QTime(9, 4, 3, 7));
    EXPECT_EQ(Log::composeLine(when, Log::WARNING, "Config:load", "m"),
              "2011/03/05 09:04:03.007 WARNING [Config:load] m");
    EXPECT_EQ(Log::composeLine(QDateTime(QDate(2012, 1, 1), QTime(0, 0, 0, 1)), Log::NORMAL, "a", "b"),
              "2012/01/01 00:00:00.001 NORMAL  [a] b");
    for (int level : {Log::FATAL, Log::ERROR, Log::WARNING, Log::NORMAL, Log::DEBUG}) {
        const QString line = Log::composeLine(when, level, "X:y", "z");
        // The time stamp takes 23 characters, the level is padded to 7, and a space follows each:
        // 23 + 1 + 7 + 1 = 32.
        EXPECT_EQ(line.indexOf('['), 32) << line.toStdString();
    }
}

TEST(Log, LevelOnlyRisesThroughSetterAndForceChangesIt)
{
    Log& log = Log::it();
    // Holds only if nothing earlier in the process has changed the level.
    EXPECT_EQ(log.level(), Log::ALL);
    log.setLevel(3);
    EXPECT_EQ(log.level(), Log::ALL);
    LogCapture capture;
    log.forceLogLevel(3);
    // At level 3 the fatal, error and warning lines pass while normal and debug are dropped, which
    // leaves three captured lines.
    log.fatal("a", "1");
    log.error("a", "2");
    log.warning("a", "3");
    log.normal("a", "4");
    log.debug("a", "5");
    EXPECT_EQ(capture.lines().size(), 3);
    // An out-of-range level is ignored and 3 stays in force, whereas 0 below silences even fatal
    // lines.
    log.forceLogLevel(7);
    EXPECT_EQ(log.level(), 3);
    log.forceLogLevel(0);
    log.fatal("a", "dropped");
    EXPECT_EQ(capture.lines().size(), 3);
    log.forceLogLevel(2);
    log.setLevel(4);
    EXPECT_EQ(log.level(), 4);
    log.setLevel(2);
    EXPECT_EQ(log.level(), 4);
}

TEST(Log, FileOutputStartsOffAndAppendsAfterReadingContent)
{
    Log& log = Log::it();
    const QString path = QDir(AppPaths::storageFolder()).filePath("logfile.txt");
    log.debug("a", "nothing written");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(log.content(), "The log is empty.");

    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old line\r\n");
    }
    log.setLogToFile(true);
    // The old line is gone once file output is on, and an empty file reads as empty text, not as
    // the message given before.
    EXPECT_EQ(log.content(), "");
    log.normal("L:one", "first");
    EXPECT_TRUE(log.content().endsWith("[L:one] first\r\n"));
    log.normal("L:two", "second");
    const QString text = log.content();
    EXPECT_LT(text.indexOf("first"), text.indexOf("second"));
    EXPECT_EQ(text.count("\r\n"), 2);
    log.setLogToFile(false);
}
