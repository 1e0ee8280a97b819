// The contact page in the running suite with the real web view and its engine, against a web
// server of the test on the loopback host that stands in for the maker's site: the page is
// asked for once per visit, a turn of the screen does not ask again, the view stays on the
// site, and the engine is loaded only once the page is shown.
#include "App.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "ScopedHook.h"
#include "TestPaths.h"
#include "controller/StateMachine.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/NetworkInterfaces.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/ContactView.h"
#include "view/ViewNavigator.h"
#include "view/web/IWebView.h"
#include "view/web/WebViewFactory.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {
const QColor PAGE_COLOUR(0x20, 0xC0, 0x40);

// Answers every request with the contact page and records its request line. The page sends
// the view on to another loopback host, which the view must refuse.
class WebServer : public QObject {
public:
    explicit WebServer(const QHostAddress& address)
    {
        if (!_server.listen(address, 0))
            qFatal("the test's web server cannot listen");
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = _server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return _server.serverPort(); }
    QString elsewhere;
    QStringList requests;

private:
    void read(QTcpSocket* s)
    {
        QByteArray& buffer = _buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        requests << QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
        _buffers.remove(s);
        const QByteArray body = "<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + elsewhere.toUtf8()
                                + "\"></head><body style=\"margin:0;background:" + PAGE_COLOUR.name().toLatin1()
                                + "\"><h1>Contact</h1></body></html>";
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _buffers;
};

// The site and the other host, made once per process; the site's address goes to the build
// settings before the configuration is first read.
WebServer& site()
{
    static WebServer* server = [] {
        auto* s = new WebServer(QHostAddress::LocalHost);
        BuildSettings::useLoopbackWebServer(s->port());
        return s;
    }();
    return *server;
}

WebServer& otherHost()
{
    static WebServer* server = new WebServer(QHostAddress(QStringLiteral("127.0.0.2")));
    return *server;
}

// Whether a library whose file name holds the text is mapped into this process.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

class ContactPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        site().elsewhere = QStringLiteral("http://127.0.0.2:%1/away").arg(otherHost().port());
        site().requests.clear();
        otherHost().requests.clear();
        // The engine's sandbox cannot run as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        app = ScreenTest::startApp(QStringLiteral("jrvsuite"));
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(settledOn("SuiteSplashView"));
    }
    void TearDown() override
    {
        app.reset();
        TvxApplicationMutex::it().release();
    }

    SuiteView* active() const { return app->viewNavigator()->activeScreen(); }
    bool settledOn(const char* className)
    {
        return ScreenTest::pumpUntil(
            [&] {
                SuiteView* s = active();
                return s && s->isActiveScreen()
                       && QLatin1String(s->metaObject()->className()) == QLatin1String(className)
                       && !app->viewNavigator()->isChanging() && !app->controller()->stateMachine().isInProgress();
            },
            5000);
    }
    void tap(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(app->toolbars()->component(QLatin1String(id)));
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ContactView* contact() const { return qobject_cast<ContactView*>(active()); }
    // The page is drawn in the window, over the middle of the contact screen.
    bool pageShows()
    {
        ContactView* c = contact();
        if (!c)
            return false;
        const QImage img = app->grab().toImage();
        return PixelProbe::near(img.pixelColor(c->mapTo(app.get(), c->rect().center())), PAGE_COLOUR, 2);
    }
    void save(const char* name)
    {
        ASSERT_TRUE(app->grab().save(
            QDir(TestPaths::outputDir()).filePath(QStringLiteral("contact-%1.png").arg(QLatin1String(name)))));
    }

    LogCapture log;
    std::unique_ptr<App> app;
};
}  // namespace

TEST_F(ContactPage, OncePerVisitNotAgainOnATurnAndOnlyOnTheSite)
{
    ScopedHook interfaces(&NetworkInterfaces::setProvider, [] {
        return QList<NetworkInterfaces::Interface>{{QStringLiteral("ethernet"), true}, {QStringLiteral("wifi"), true}};
    });
    // Nothing of the web engine before the page is first shown.
    EXPECT_FALSE(mapped("libQt6WebEngineCore"));
    EXPECT_FALSE(WebViewFactory::isPluginLoaded());

    tap("btnSplashContactUs");
    ASSERT_TRUE(settledOn("ContactView"));
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return !site().requests.isEmpty(); }, 30000))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        site().requests,
        QStringList{QStringLiteral("GET /mobile/contact.php?app=jrvsuite&sku=%1 HTTP/1.1").arg(BuildSettings::sku())});
    EXPECT_TRUE(mapped("libQt6WebEngineCore"));
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return pageShows(); }, 15000));
    save("portrait");

    // The page sent the view to another host: refused, never asked.
    ASSERT_TRUE(ScreenTest::pumpUntil(
        [&] { return log.contains(QStringLiteral("Refused to leave the contact page for http://127.0.0.2")); }, 10000));
    EXPECT_TRUE(otherHost().requests.isEmpty());

    app->resize(800, 480);
    ScreenTest::pump(1500);
    ContactView* c = contact();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->webView(), nullptr);
    EXPECT_EQ(c->webView()->widget()->geometry(), c->rect());
    EXPECT_EQ(c->rect().width(), 800);
    EXPECT_TRUE(pageShows());
    EXPECT_EQ(site().requests.size(), 1);
    save("landscape");

    // A second visit asks again, once.
    tap("btnCloseOnly");
    ASSERT_TRUE(settledOn("SuiteSplashView"));
    tap("btnSplashContactUs");
    ASSERT_TRUE(settledOn("ContactView"));
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return site().requests.size() == 2; }, 15000));
    ScreenTest::pump(1000);
    EXPECT_EQ(site().requests.size(), 2);
    EXPECT_TRUE(otherHost().requests.isEmpty());
}

TEST_F(ContactPage, WithoutANetworkInterfaceTheMessageAndNoRequest)
{
    // Run after another case in one process, the engine may be loaded already.
    const bool loadedBefore = mapped("libQt6WebEngineCore");
    ScopedHook interfaces(&NetworkInterfaces::setProvider, [] { return QList<NetworkInterfaces::Interface>{}; });
    tap("btnSplashContactUs");
    ASSERT_TRUE(settledOn("ContactView"));
    ScreenTest::pump(500);
    EXPECT_EQ(contact()->messageLabel()->text(),
              Resource::it().getString(QStringLiteral("error.noInternetConnection")));
    EXPECT_EQ(contact()->webView(), nullptr);
    EXPECT_TRUE(site().requests.isEmpty());
    if (!loadedBefore) {
        EXPECT_FALSE(mapped("libQt6WebEngineCore"));
    }
    save("offline");
}
