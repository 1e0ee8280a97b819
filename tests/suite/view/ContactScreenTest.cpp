// The contact screen with a stand-in web view (the real one is tested with the web engine in
// tests/web): the message while offline, the page asked for once per visit at the first
// appearance or at the first resize that finds a connection, the view fitted at every resize
// and gone when the screen starts to leave; and the page's address.
#include "AccessGuard.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "gui/ScreenTestSupport.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/view/ContactView.h"
#include "view/web/WebViewFactory.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {
class FakeWebView : public QWidget, public IWebView {
public:
    explicit FakeWebView(QWidget* parent) : QWidget(parent) {}
    QWidget* widget() override { return this; }
    void load(const QUrl& page) override { loads.append(page); }
    QList<QUrl> loads;
};

class ContactScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        old = WebViewFactory::replace([this](QWidget* parent, IWebViewPlugin::RefusedHandler) -> IWebView* {
            ++made;
            if (!pluginPresent)
                return nullptr;
            view = new FakeWebView(parent);
            return view.data();
        });
    }
    void TearDown() override { WebViewFactory::replace(old); }

    std::unique_ptr<ContactView> make(int w = 480, int h = 690)
    {
        auto screen = std::make_unique<ContactView>(&controller);
        screen->resize(w, h);
        screen->show();
        screen->notifyAdded();
        ScreenTest::pump(10);
        return screen;
    }
    std::unique_ptr<ContactView> show(int w = 480, int h = 690)
    {
        auto screen = std::make_unique<ContactView>(&controller);
        ScreenTest::present(screen.get(), w, h);
        return screen;
    }
    QUrl expectedPage() const
    {
        Config& c = Config::it();
        return *ContactView::contactAddress(c.value(Config::PRIMARY_BASE_URL), c.value(Config::APP_TYPE),
                                            c.value(Config::SKU));
    }

    ScreenTest::FakeController controller;
    WebViewFactory::Factory old;
    QPointer<FakeWebView> view;
    int made = 0;
    bool pluginPresent = true;
};
}  // namespace

TEST_F(ContactScreen, OfflineItShowsTheMessageAndAsksForNothing)
{
    auto s = show();
    s->resize(800, 370);
    ScreenTest::pump(10);
    EXPECT_EQ(s->messageLabel()->text(), Resource::it().getString(QStringLiteral("error.noInternetConnection")));
    EXPECT_TRUE(s->messageLabel()->isVisible());
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(s->pageRequested());
    EXPECT_EQ(controller.events.at(0).toolbar(), JRVSuiteToolbarStateIdentity::CONTACT);
    EXPECT_EQ(s->getLabelText(QStringLiteral("topLabel")), Resource::it().getString(QStringLiteral("toolbar.contact")));
}

// Online at the first appearance: one view over the whole screen and one request; a turn of
// the screen fits the view again and asks for nothing more.
TEST_F(ContactScreen, OnlineThePageIsAskedForOnceAndResizesOnlyFitTheView)
{
    controller.online = true;
    auto s = make();
    s->resize(480, 700);  // while the change that brings it in still runs
    ScreenTest::pump(10);
    EXPECT_EQ(made, 0);
    s->notifyActivated();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->loads, QList<QUrl>{expectedPage()});
    EXPECT_EQ(view->geometry(), s->rect());
    EXPECT_TRUE(view->isVisible());
    for (const QSize size : {QSize(800, 370), QSize(320, 370), QSize(480, 690)}) {
        s->resize(size);
        ScreenTest::pump(10);
        EXPECT_EQ(view->geometry(), QRect(QPoint(0, 0), size));
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(view->loads.size(), 1);
    EXPECT_TRUE(s->pageRequested());
}

TEST_F(ContactScreen, AConnectionFoundAtALaterResizeLoadsThePageThen)
{
    auto s = show();
    EXPECT_EQ(made, 0);
    controller.online = true;
    s->resize(800, 370);
    ScreenTest::pump(10);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->loads.size(), 1);
    EXPECT_EQ(view->geometry(), s->rect());
    s->resize(480, 690);
    ScreenTest::pump(10);
    EXPECT_EQ(view->loads.size(), 1);
}

// The view goes as soon as the change away begins, and nothing brings it back.
TEST_F(ContactScreen, TheViewGoesWhenTheScreenStartsToLeave)
{
    controller.online = true;
    auto s = show();
    ASSERT_NE(view, nullptr);
    s->notifyRemoving();
    EXPECT_TRUE(view.isNull() || !view->isVisible());
    ScreenTest::pump(10);
    EXPECT_TRUE(view.isNull());
    s->resize(800, 370);
    ScreenTest::pump(10);
    EXPECT_EQ(made, 1);
}

TEST_F(ContactScreen, AMissingWebViewShowsWhyInsteadOfThePage)
{
    controller.online = true;
    pluginPresent = false;
    auto s = show();
    EXPECT_EQ(s->messageLabel()->text(), Resource::it().getString(QStringLiteral("error.webViewUnavailable")));
    EXPECT_FALSE(s->pageRequested());
}

// An address the screen refuses to ask for can never load, online or not, yet it was shown
// as "No Internet connection": the screen says that the address is refused.
TEST_F(ContactScreen, ARefusedAddressIsShownAsThatOnlineOrNot)
{
    struct BuildBase {
        explicit BuildBase(const QString& base)
        {
            BuildSettings::usePrimaryBaseURL(base);
            SingleInstance<Config>::drop();
        }
        ~BuildBase()
        {
            BuildSettings::usePrimaryBaseURL(QString());
            SingleInstance<Config>::drop();
        }
    };
    const QString refused = Resource::it().getString(QStringLiteral("error.contactAddressRefused"));
    for (const char* base : {"http://www.example.com/", "https:///", "https://www.example.com/?x=1"})
        for (const bool online : {true, false}) {
            SCOPED_TRACE(std::string(base) + (online ? " online" : " offline"));
            BuildBase build(QString::fromUtf8(base));
            controller.online = online;
            LogCapture log;
            auto s = show();
            s->resize(800, 370);
            ScreenTest::pump(10);
            EXPECT_EQ(s->messageLabel()->text(), refused);
            EXPECT_EQ(made, 0);
            EXPECT_FALSE(s->pageRequested());
            EXPECT_EQ(log.matching(QStringLiteral("The contact page is not asked for")).size(), 1);
        }
}

// The address is the base, "mobile/contact.php", and the app and edition as query values,
// percent-encoded; only https addresses of a host, ending in a folder, are asked.
TEST(ContactAddress, TheBasePageAndEncodedValuesOrNothing)
{
    for (const char* app : {"jrvsuite", "jrvnalve", "jrvbresk", "jrvosket", "jrvtemric"})
        for (const char* sku : {"DOV", "ZIRU"}) {
            const QString base = QStringLiteral("https://www.example.com/");
            const auto url = ContactView::contactAddress(base, QLatin1String(app), QLatin1String(sku));
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), base + QStringLiteral("mobile/contact.php?app=")
                                                             + QLatin1String(app) + QStringLiteral("&sku=")
                                                             + QLatin1String(sku));
        }
    const struct {
        const char* base;
        const char* app;
        const char* sku;
        const char* expected;  // "" for no request
    } cases[] = {
        {"https://www.example.com/site/", "jrvtemric", "ZIRU",
         "https://www.example.com/site/mobile/contact.php?app=jrvtemric&sku=ZIRU"},
        {"https://www.example.com:8443/", "jrvtemric", "DOV",
         "https://www.example.com:8443/mobile/contact.php?app=jrvtemric&sku=DOV"},
        // Values cannot add parameters, cut the address or turn into blanks.
        {"https://www.example.com/", "a&sku=X", "D#V",
         "https://www.example.com/mobile/contact.php?app=a%26sku%3DX&sku=D%23V"},
        {"https://www.example.com/", "a b+c", "?/\xc3\xa9",
         "https://www.example.com/mobile/contact.php?app=a%20b%2Bc&sku=%3F%2F%C3%A9"},
        {"http://www.example.com/", "jrvsuite", "DOV", ""},
        {"http://127.0.0.1:8080/", "jrvsuite", "DOV", ""},
        {"ftp://www.example.com/", "jrvsuite", "DOV", ""},
        {"https:///", "jrvsuite", "DOV", ""},
        {"", "jrvsuite", "DOV", ""},
        {"www.example.com/", "jrvsuite", "DOV", ""},
        {"https://www.example.com", "jrvsuite", "DOV", ""},
        {"https://www.example.com/?x=1", "jrvsuite", "DOV", ""},
        {"https://www.example.com/#top", "jrvsuite", "DOV", ""},
        {"https://www.exa mple.com/", "jrvsuite", "DOV", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        QString reason;
        const auto url = ContactView::contactAddress(QString::fromUtf8(c.base), QString::fromUtf8(c.app),
                                                     QString::fromUtf8(c.sku), &reason);
        if (*c.expected) {
            ASSERT_TRUE(url.has_value()) << reason.toStdString();
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), QLatin1String(c.expected));
        } else {
            EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
            EXPECT_FALSE(reason.isEmpty());
        }
    }
}
