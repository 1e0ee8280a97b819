#pragma once
// The session screens built by hand on the sample guide: a fresh user.db with a session of
// the app, a fake controller that records what the screens submit and announce, the stored
// rows read straight from user.db, and grabs saved under the build's test-output/.
#include "ModelFixture.h"
#include "QtPrinters.h"
#include "ScopedHook.h"
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/content/QuestionTypeData.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "view/ErrorBoundary.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <memory>

namespace SessionScreens {

// The process is the app on the sample guide with a session of its own.
inline void startSession(const QString& appType, const QString& sku = QStringLiteral("DOV"))
{
    ModelFixture::startApp(appType, sku);
    AppModel::it().startNewSession(JRVSuiteApplicationIdentity::lookup(appType));
    ASSERT_NE(AppModel::it().sessionId(), 0);
}

// The screen at that size, added and activated as the navigator would.
template <typename Screen>
std::unique_ptr<Screen> show(ScreenTest::FakeController& controller, const QSize& size = QSize(480, 690))
{
    auto screen = std::make_unique<Screen>(&controller);
    screen->resize(size);
    screen->show();
    screen->notifyAdded();
    screen->notifyActivated();
    // On an X display a tap reaches a window only once it is mapped.
    (void)QTest::qWaitForWindowExposed(screen.get(), 2000);
    ScreenTest::pump(20);
    // What the screen does from here on.
    controller.log.clear();
    controller.submitted.clear();
    controller.events.clear();
    return screen;
}

// The questions of a type in the chapters by their stored state letter ("U" where none is
// stored), read from the rows.
inline QMap<QString, int> storedTotals(const QList<int>& chapters, const QuestionTypeIdentity* type)
{
    QStringList ids;
    for (int id : chapters)
        ids << QString::number(id);
    QMap<QString, int> totals{{"U", 0}, {"S", 0}, {"C", 0}, {"I", 0}};
    const int typeId = QuestionTypeSet::it().fetchByIdentity(type)->typeId();
    const QString sql =
        QStringLiteral(
            "SELECT COALESCE(qm.data_value, 'U'), COUNT(*) FROM question_reference qr LEFT JOIN question_metadata qm"
            " ON qm.question_id = qr.question_id AND qm.metadata_id = (SELECT id FROM metadata WHERE tag_name = 'State')"
            " WHERE qr.question_type_id = %1 AND qr.chapter_id IN (%2) GROUP BY 1")
            .arg(typeId)
            .arg(ids.join(','));
    for (const QString& row : ModelFixture::rowsOf(sql)) {
        const QStringList cells = row.split('|');
        totals[cells.value(0)] += cells.value(1).toInt();
    }
    return totals;
}

// Every app_setting row as "key=value", by key.
inline QStringList settingRows()
{
    QStringList out;
    for (const QString& row : ModelFixture::rowsOf("SELECT setting_key, setting_value FROM app_setting ORDER BY 1"))
        out << QString(row).replace('|', '=');
    return out;
}

inline QImage grab(QWidget& widget, const QString& name)
{
    const QString folder = QDir(TestPaths::outputDir()).filePath(QStringLiteral("session"));
    QDir().mkpath(folder);
    const QImage image = widget.grab().toImage();
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

// Collects what the error boundary would show, while it lives.
class ShownErrors {
public:
    QStringList shown;

private:
    ScopedHook<decltype(&ErrorBoundary::setPresenter), ErrorBoundary::Presenter> _presenter{
        &ErrorBoundary::setPresenter,
        [this](const QString& message, const QString& where) { shown << where + ": " + message; }};
};

}  // namespace SessionScreens
