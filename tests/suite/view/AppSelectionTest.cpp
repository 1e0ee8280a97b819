// The suite's app selection on its own: the tiles of each aspect in the quarters of their
// reference area, and the press feedback of a tile under real mouse events; and in the
// running suite, a tile whose session cannot start.
#include "Alert.h"
#include "App.h"
#include "BuildSettings.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "Tell.h"
#include "TestPaths.h"
#include "controller/StateMachine.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/SuiteAppView.h"
#include "view/UILayout.h"
#include "view/ViewNavigator.h"
#include "view/skin/ArtworkButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
class AppSelection : public ::testing::Test {
protected:
    std::unique_ptr<SuiteAppView> show(int w, int h)
    {
        controller.background = 0x024984;
        auto screen = std::make_unique<SuiteAppView>(&controller);
        ScreenTest::present(screen.get(), w, h);
        return screen;
    }

    static QPoint centreOf(QWidget* w) { return w->geometry().center(); }
    static QColor pixelAt(SuiteAppView* s, QPoint p) { return s->grab().toImage().pixelColor(p); }

    ScreenTest::FakeController controller;
};

QRectF geo(QWidget* w)
{
    return UILayout::exactGeometry(w);
}
}  // namespace

// Each tile is 0.45 of its reference area and centred on the middle of its quarter: review
// notes top left, flash cards top right, multiple choice bottom left, final exam bottom right.
// Only the tiles of the aspect show; a square screen is landscape.
TEST_F(AppSelection, TheTilesOfTheAspectFillTheQuartersOfTheirArea)
{
    const struct {
        int w, h;
        bool portrait;
        const char* name;
    } cases[] = {
        {480, 690, true, "portrait"}, {320, 370, true, "small"},  {800, 370, false, "landscape"},
        {600, 600, false, "square"},  {1400, 300, false, "wide"},
    };
    const QPointF quarters[] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = show(c.w, c.h);
        const QList<ArtworkButton*> shown = c.portrait ? s->portraitTiles() : s->landscapeTiles();
        const QList<ArtworkButton*> hidden = c.portrait ? s->landscapeTiles() : s->portraitTiles();
        const QRectF ref = geo(c.portrait ? s->referenceArea() : s->referenceAreaHoriz());
        // The area: as large as fits, centred.
        EXPECT_NEAR(ref.center().x(), c.w / 2.0, 0.01);
        EXPECT_NEAR(ref.center().y(), c.h / 2.0, 0.01);
        EXPECT_TRUE(std::abs(ref.width() - c.w) < 0.01 || std::abs(ref.height() - c.h) < 0.01);
        for (int i = 0; i < 4; ++i) {
            const QRectF t = geo(shown[i]);
            EXPECT_TRUE(shown[i]->isVisible()) << i;
            EXPECT_FALSE(hidden[i]->isVisible()) << i;
            EXPECT_NEAR(t.width(), ref.width() * 0.45, 0.01) << i;
            EXPECT_NEAR(t.height(), ref.height() * 0.45, 0.01) << i;
            EXPECT_NEAR(t.center().x(), ref.x() + quarters[i].x() * ref.width(), 0.01) << i;
            EXPECT_NEAR(t.center().y(), ref.y() + quarters[i].y() * ref.height(), 0.01) << i;
        }
        // The worked size of the phone in portrait: the tiles are 216 wide.
        if (c.w == 480) {
            EXPECT_NEAR(geo(shown[0]).width(), 216, 0.01);
        }
        // Between the tiles the screen's colour shows; on a tile its picture.
        const QImage img = s->grab().toImage();
        const QPoint gap = ((geo(shown[0]).topRight() + geo(shown[3]).bottomLeft()) / 2).toPoint();
        EXPECT_TRUE(PixelProbe::near(img.pixelColor(gap), QColor(0x024984), 2));
        for (ArtworkButton* t : shown)
            EXPECT_FALSE(PixelProbe::near(img.pixelColor(centreOf(t)), QColor(0x024984), 10));
        ASSERT_TRUE(img.save(
            QDir(TestPaths::outputDir()).filePath(QStringLiteral("appselect-%1.png").arg(QLatin1String(c.name)))));
    }
}

// Mouse events go to the tile itself, as they do while the tile holds the press; the points
// are the tile's own.

// A held tile is drawn at 0.75 over the screen's colour while the pointer is on it; sliding
// off draws it whole, sliding back dims it again, and a release off it clicks nothing.
TEST_F(AppSelection, AHeldTileIsDimmedWhileThePointerIsOnItAndAReleaseOffItClicksNothing)
{
    auto s = show(480, 690);
    ArtworkButton* rn = s->portraitTiles()[0];
    QSignalSpy clicked(rn, &ArtworkButton::clicked);
    const QPoint on = rn->rect().center();
    const QPoint off = on + QPoint(rn->width(), 0);  // over the flash-card tile
    const QPoint probe = rn->mapTo(s.get(), on);
    const QColor whole = pixelAt(s.get(), probe);
    const QColor back(0x024984);
    const QColor dimmed(int(0.75 * whole.red() + 0.25 * back.red()), int(0.75 * whole.green() + 0.25 * back.green()),
                        int(0.75 * whole.blue() + 0.25 * back.blue()));
    ASSERT_FALSE(PixelProbe::near(whole, dimmed, 8)) << "the probe point must show the difference";

    QTest::mousePress(rn, Qt::LeftButton, {}, on);
    EXPECT_EQ(rn->faceOpacity(), 0.75);
    EXPECT_TRUE(PixelProbe::near(pixelAt(s.get(), probe), dimmed, 3))
        << pixelAt(s.get(), probe).name().toStdString() << " " << dimmed.name().toStdString();
    ASSERT_TRUE(s->grab().save(QDir(TestPaths::outputDir()).filePath(QStringLiteral("appselect-held.png"))));
    QTest::mouseMove(rn, off);
    EXPECT_EQ(rn->faceOpacity(), 1.0);
    EXPECT_TRUE(PixelProbe::near(pixelAt(s.get(), probe), whole, 1));
    QTest::mouseMove(rn, on);
    EXPECT_EQ(rn->faceOpacity(), 0.75);
    QTest::mouseMove(rn, off);
    QTest::mouseRelease(rn, Qt::LeftButton, {}, off);
    EXPECT_EQ(rn->faceOpacity(), 1.0);
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(s->portraitTiles()[1]->faceOpacity(), 1.0);

    // Pressed and released on it: one click.
    QTest::mouseClick(rn, Qt::LeftButton, {}, on);
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(AppSelection, PressingOneTileAndReleasingOverAnotherClicksNeither)
{
    auto s = show(800, 370);
    ArtworkButton* fc = s->landscapeTiles()[1];
    ArtworkButton* mc = s->landscapeTiles()[2];
    QSignalSpy fcClicked(fc, &ArtworkButton::clicked);
    QSignalSpy mcClicked(mc, &ArtworkButton::clicked);
    const QPoint overMc = fc->mapFrom(s.get(), mc->geometry().center());
    QTest::mousePress(fc, Qt::LeftButton, {}, fc->rect().center());
    QTest::mouseMove(fc, overMc);
    EXPECT_EQ(mc->faceOpacity(), 1.0);
    QTest::mouseRelease(fc, Qt::LeftButton, {}, overMc);
    EXPECT_EQ(fcClicked.size() + mcClicked.size(), 0);
    EXPECT_EQ(fc->faceOpacity(), 1.0);
}

// The screen starts to leave while a tile is held: the tile lets go, and neither sliding back
// onto it nor the release clicks it.
TEST_F(AppSelection, LeavingTheScreenLetsGoOfAHeldTile)
{
    auto s = show(480, 690);
    ArtworkButton* fe = s->portraitTiles()[3];
    QSignalSpy clicked(fe, &ArtworkButton::clicked);
    const QPoint on = fe->rect().center();
    QTest::mousePress(fe, Qt::LeftButton, {}, on);
    ASSERT_EQ(fe->faceOpacity(), 0.75);
    s->notifyRemoving();
    EXPECT_EQ(fe->faceOpacity(), 1.0);
    QTest::mouseMove(fe, on + QPoint(3, 3));
    EXPECT_EQ(fe->faceOpacity(), 1.0);
    QTest::mouseRelease(fe, Qt::LeftButton, {}, on);
    EXPECT_EQ(clicked.size(), 0);
}

TEST_F(AppSelection, AnnouncesItsToolbarStateAndTitle)
{
    auto s = show(480, 690);
    ASSERT_EQ(controller.events.size(), 1);
    EXPECT_EQ(controller.events[0].toolbar(), JRVSuiteToolbarStateIdentity::APP_SELECT);
    EXPECT_EQ(s->getLabelText(QStringLiteral("topLabel")), QStringLiteral("Choose a Study Tool"));
}

// In the running suite, a tile whose session cannot start (no study content installed, or
// the other edition's) shows why, submits nothing and stays on the app selection.
TEST(AppSelectionFailure, ATileWhoseSessionCannotStartShowsWhyAndStays)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    AppPaths::setInstallFolder(install.path());
    const QString sku = BuildSettings::sku();
    const std::unique_ptr<App> started = ScreenTest::startApp(QStringLiteral("jrvsuite"));
    ASSERT_NE(started, nullptr);
    App& app = *started;
    auto active = [&] { return app.viewNavigator()->activeScreen(); };
    auto settledOn = [&](const char* className) {
        return ScreenTest::pumpUntil(
            [&] {
                SuiteView* s = active();
                return s && s->isActiveScreen()
                       && QLatin1String(s->metaObject()->className()) == QLatin1String(className)
                       && !app.viewNavigator()->isChanging() && !app.controller()->stateMachine().isInProgress();
            },
            5000);
    };
    ASSERT_TRUE(settledOn("SuiteSplashView"));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(app.toolbars()->component(QStringLiteral("btnSplashStart"))),
                      Qt::LeftButton);
    ASSERT_TRUE(settledOn("SuiteAppView"));

    const QString other = sku == Config::ZIRU ? QStringLiteral("DOV") : QStringLiteral("ZIRU");
    const struct {
        const char* name;
        QString content;  // copied into the install folder first; "" for none
        const char* error;
        int tile;
    } cases[] = {
        {"no content", QString(), "error.openDatabaseFailed", 0},
        {"other edition", QDir(TestPaths::contentDir()).filePath(other + QStringLiteral("/jrvsuite/content.db")),
         "error.mismatchedSKU", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(QFile::copy(c.content, QDir(install.path()).filePath(QStringLiteral("content.db"))));
        }
        auto* select = qobject_cast<SuiteAppView*>(active());
        ASSERT_NE(select, nullptr);
        QTest::mouseClick(select->portraitTiles()[c.tile], Qt::LeftButton);
        Alert* alert = Tell::it().lastPopup();
        ASSERT_NE(alert, nullptr);
        // The message names the file it is about.
        EXPECT_EQ(alert->message(),
                  Resource::it().getString(QLatin1String(c.error),
                                           {QDir(install.path()).filePath(QStringLiteral("content.db"))}));
        QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
        ScreenTest::pump(700);
        EXPECT_EQ(active(), select);
        EXPECT_EQ(app.controller()->stateMachine().currentState(), JRVSuiteStateIdentity::SUITE_APP_SELECT);
        EXPECT_EQ(AppModel::it().sessionId(), 0);
    }
}
