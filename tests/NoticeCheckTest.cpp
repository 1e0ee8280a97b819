// The start-up notice: what a reply shows, and that the check never leaves https.
#include "NoticeCheck.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(NoticeCheck, TheNoticeIsTheFirstFieldOfTheTrimmedReply)
{
    const struct {
        QByteArray reply;
        QString notice;
    } cases[] = {
        {"  Exam dates moved\tx\ty \n", QStringLiteral("Exam dates moved")},
        {"   ", QString()},
        {"", QString()},
        {"\n\t \r\n", QString()},
        {"One field only", QStringLiteral("One field only")},
        {"error.noInternetConnection\tmore", QStringLiteral("error.noInternetConnection")},
        // Line breaks and other controls inside the field cannot reach the log or the alert.
        {"Line one\nline two\x07!", QStringLiteral("Line one line two !")},
        {"Caf\xc3\xa9 open", QStringLiteral("Caf\u00e9 open")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoticeCheck::noticeOf(c.reply), c.notice) << c.reply.toStdString();
}

TEST(NoticeCheck, ALongNoticeIsCut)
{
    EXPECT_EQ(NoticeCheck::noticeOf(QByteArray(5000, 'a')).size(), NoticeCheck::MAX_NOTICE_LENGTH);
}

TEST(NoticeCheck, OnlyHttpsAddressesAreAsked)
{
    NoticeCheck check;
    EXPECT_FALSE(check.send(QStringLiteral("http://127.0.0.1:9/secure/"), QStringLiteral("10000")));
    EXPECT_FALSE(check.send(QStringLiteral("ftp://127.0.0.1/"), QStringLiteral("10000")));
    EXPECT_FALSE(check.send(QString(), QStringLiteral("10000")));
    EXPECT_FALSE(check.isRunning());
}

TEST(NoticeCheck, AFailedRequestReportsOnceAndShowsNoNotice)
{
    NoticeCheck check;
    QSignalSpy failed(&check, &NoticeCheck::failed);
    QSignalSpy notice(&check, &NoticeCheck::noticeReceived);
    // Nothing listens on the discard port of the loopback address.
    ASSERT_TRUE(check.send(QStringLiteral("https://127.0.0.1:9/secure/"), QStringLiteral("10000")));
    EXPECT_TRUE(check.isRunning());
    ASSERT_TRUE(failed.wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(notice.size(), 0);
    EXPECT_FALSE(check.isRunning());
}
