/*
 * Checks the popups that Tell opens and the log lines that go with them, on real widgets. A test
 * first creates a MainWindow, which registers its window with Tell, then calls a Tell method and
 * inspects the result through lastPopup and LogCapture. Tell is one shared object that outlives
 * the tests, so each test that opens popups needs a MainWindow of its own: the window registered
 * before it is gone.
 */
#include "Tell.h"
#include "Alert.h"
#include "LogCapture.h"
#include "Resource.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
struct MainWindow {
    MainWindow()
    {
        window.setGeometry(100, 100, 480, 800);
        window.show();
        // Popups become children of this window, so those that a test leaves open are deleted with
        // it.
        Tell::it().setMainApp(&window);
    }
    QWidget window;
};

QLabel* messageLabel(Alert* a)
{
    return a->findChild<QLabel*>("alertMessage");
}
}  // namespace

TEST(Alert, StartsWithPlaceholderTexts)
{
    Alert a;
    EXPECT_EQ(a.title(), "Attention");
    EXPECT_EQ(a.message(), "Message");
}

TEST(Tell, ErrorShowsATextThatIsNoKeyUnchangedAndLogsItUnderTheLocation)
{
    MainWindow main;
    LogCapture log;
    bool timerRan = false;
    QObject timerScope;  // the timer must not outlive the flag it sets
    // A zero timer fires as soon as an event loop runs, so the flag stays false only if error
    // returns without having run one.
    QTimer::singleShot(0, &timerScope, [&timerRan] { timerRan = true; });

    Tell::it().error("Could not read <b>chapter</b> 3", "ChapterListView:appear");

    EXPECT_FALSE(timerRan) << "a popup must not run an event loop of its own";
    Alert* a = Tell::it().lastPopup();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowModality(), Qt::WindowModal);
    EXPECT_EQ(a->parentWidget(), &main.window);
    EXPECT_EQ(a->title(), Resource::it().getString("title.nonfatalError"));
    EXPECT_EQ(a->message(), "Could not read <b>chapter</b> 3");
    // As plain text the label shows the tags as typed instead of making the word bold.
    EXPECT_EQ(messageLabel(a)->textFormat(), Qt::PlainText);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(" ERROR   [ChapterListView:appear] Could not read <b>chapter</b> 3"));

    Tell::it().warning("plain");
    // Without a location the log line says Unknown in its place.
    EXPECT_TRUE(log.lines().last().endsWith(" WARNING [Unknown] plain"));
}

TEST(Tell, KeysGiveTheirTextsAndEachLevelItsTitle)
{
    MainWindow main;
    LogCapture log;
    // The pointer to member lets one loop call all four levels. In the tag the level's name is
    // padded to seven characters, the length of WARNING, so that the brackets line up.
    struct Case {
        void (Tell::*show)(const QString&, const QString&);
        const char* titleKey;
        const char* tag;
    };
    const Case cases[] = {
        {&Tell::fatal, "title.fatalError", " FATAL   [here] "},
        {&Tell::error, "title.nonfatalError", " ERROR   [here] "},
        {&Tell::warning, "title.warning", " WARNING [here] "},
        {&Tell::normal, "title.information", " NORMAL  [here] "},
    };
    const QString text = Resource::it().getString("error.noInternetConnection");
    for (const Case& c : cases) {
        (Tell::it().*c.show)("error.noInternetConnection", "here");
        Alert* a = Tell::it().lastPopup();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->title(), Resource::it().getString(c.titleKey));
        EXPECT_EQ(a->message(), text);
        // The log gets the text that the key stands for, not the key.
        EXPECT_TRUE(log.lines().last().endsWith(c.tag + text)) << log.lines().last().toStdString();
    }
}

TEST(Tell, PopupsStackRepositionMovesOnlyTheLastAndTheButtonClosesEach)
{
    MainWindow main;
    Tell::it().normal("first");
    // A QPointer turns null when its popup is deleted, which is how the checks below tell a closed
    // popup from a hidden one.
    QPointer<Alert> first = Tell::it().lastPopup();
    Tell::it().normal("second");
    QPointer<Alert> second = Tell::it().lastPopup();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->frameGeometry().center(), main.window.geometry().center());

    main.window.setGeometry(300, 200, 800, 480);
    // Read after the main window has moved, so that the comparison shows only what reposition
    // does.
    const QPoint firstBefore = first->pos();
    Tell::it().reposition();
    EXPECT_EQ(second->frameGeometry().center(), main.window.geometry().center());
    EXPECT_EQ(first->pos(), firstBefore);

    second->closeButton()->click();
    // Closing leaves the deletion to a posted event, and no event loop runs here, so the event is
    // delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    // The first popup does not become the last one again when the second is gone, so reposition
    // leaves it where it is.
    Tell::it().reposition();
    EXPECT_EQ(first->pos(), firstBefore);
    first->closeButton()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(Tell, AcroShowsDefinitionsUnchangedAndLogsThem)
{
    MainWindow main;
    LogCapture log;
    Tell::it().acro("EMS", "Emergency Medical Services\n\n<i>toolbar.help</i>\n\n");
    Alert* a = Tell::it().lastPopup();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->title(), "EMS");
    EXPECT_EQ(a->message(), "Emergency Medical Services\n\n<i>toolbar.help</i>\n\n");
    EXPECT_EQ(messageLabel(a)->textFormat(), Qt::PlainText);
    ASSERT_EQ(log.lines().size(), 1);
    // The acronym is put before its definitions in the log only; the popup has it as its title.
    EXPECT_TRUE(
        log.lines()[0].contains(" NORMAL  [Displaying Acro: ] EMS definitions: Emergency Medical Services\n\n"));
}

// The popup was the platform's small dialog in a 12-pixel font, sized to a message wrapped
// narrow, with a blank band under the breaks that end every definition.
TEST(Tell, APopupTakesMostOfAPhonesWidthAndTheHeightOfItsWrappedText)
{
    MainWindow main;
    for (const QString& text :
         {QStringLiteral("Operational risk management\n\n"),
          QStringLiteral("Observe, orient, decide, act\n\nThe OODA loop, a rapid decision cycle that "
                         "a team runs again and again while the situation changes around it\n\n")}) {
        Tell::it().acro("OODA", text);
        Alert* a = Tell::it().lastPopup();
        ASSERT_NE(a, nullptr);
        // Lets the pending layout and resize events run before any size is read.
        QApplication::processEvents();
        // Four fifths of the main window's 480 pixels, that is 384.
        EXPECT_EQ(a->width(), 480 * 4 / 5);
        QLabel* message = messageLabel(a);
        EXPECT_EQ(a->message(), text);
        // Only the label drops the breaks at the end; message() still returns the text as it was
        // given.
        EXPECT_EQ(message->text(), text.trimmed());
        EXPECT_EQ(QFontInfo(message->font()).pixelSize(), Alert::MESSAGE_PIXEL_SIZE);
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "the text is cut";
        // Exact equality catches both a popup too tall for its wrapped text and one too short.
        EXPECT_EQ(a->height(), a->layout()->totalHeightForWidth(a->width())) << "a blank band under the text";
        EXPECT_GE(a->closeButton()->height(), Alert::BUTTON_MIN_HEIGHT);
        a->closeButton()->click();
    }
}

TEST(Tell, ConstructorRefusesAnyOtherLock)
{
    try {
        Tell t(nullptr);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid singleton access. Use Tell.it");
    }
}
