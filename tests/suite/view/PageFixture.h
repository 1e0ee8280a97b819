#pragma once
// A small guide for the study pages' tests, and pages shown in a window of their own with a
// fake controller as their data. The guide has one chapter ("1A"):
//   notes 101 (PPE, page "1-1"), 102 (long, "1-2"), 103 (SOP, no page reference);
//   flash cards 201 (PPE, no page reference; its answers stored out of ordinal order) and
//   202 (PPE, page "123");
//   multiple-choice 301 (four answers, the solution third) and 302 (two answers).
#include "Alert.h"  // Tell.h needs it complete
#include "BuildSettings.h"
#include "ContentFixture.h"
#include "Tell.h"
#include "gui/ScreenTestSupport.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/UserDB.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace PageFixture {

inline QString longNote()
{
    QString html;
    for (int i = 1; i <= 14; ++i)
        html += QStringLiteral("<p>Paragraph %1 of a long note that runs past its field.</p>").arg(i);
    return html;
}

inline QStringList rows()
{
    return {
        QStringLiteral("INSERT INTO registration VALUES ('SKU', '%1'), ('App', 'android_suite')")
            .arg(BuildSettings::sku()),
        "INSERT INTO question_type VALUES (1, 'ReviewNotes', 'RN', 'Notes'), (2, 'Single-Answer', 'SA', 'Cards'), "
        "(3, 'Multiple-Choice', 'MC', 'Choices')",
        "INSERT INTO chapter VALUES (1, '1A', 'Alpha', 248)",
        QStringLiteral("INSERT INTO question VALUES "
                       "(101, 1, 1, '1', '1-1', '<p>Wear PPE on every task.</p>', 1),"
                       "(102, 1, 2, '2', '1-2', '%1', 1),"
                       "(103, 1, 3, '3', '', '<p>Follow the SOP.</p>', 1),"
                       "(201, 1, 1, '1', '', '<p>What does PPE protect?</p>', 2),"
                       "(202, 1, 2, '2', '123', '<p>Who wears PPE?</p>', 2),"
                       "(301, 1, 1, '1', '1-3', '<p>Which comes first?</p>', 3),"
                       "(302, 1, 2, '2', '1-4', '<p>Who writes the SOP?</p>', 3)")
            .arg(longNote()),
        "INSERT INTO answer VALUES (2012, 201, 1, '<p>Second answer</p>'), (2011, 201, 0, '<p>The wearer</p>'),"
        "(2021, 202, 0, '<p>Everyone on site</p>'),"
        "(3011, 301, 0, 'Speed'), (3012, 301, 1, 'Cost'), (3013, 301, 2, 'Safety'), (3014, 301, 3, 'Comfort'),"
        "(3021, 302, 0, 'The supervisor'), (3022, 302, 1, 'Nobody')",
        "INSERT INTO solution VALUES (301, 3013), (302, 3021)",
        "INSERT INTO acros VALUES (1, 'PPE', 'Personal protective equipment'), (2, 'SOP', 'Standard operating procedure')",
    };
}

// The suite's configuration and user database with the small guide as content.
inline void open()
{
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    ContentFixture::install(rows());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
}

inline void setSetting(const JRVSuiteAppSettingIdentity* key, const QString& value)
{
    AppModel::it().saveAppSetting(key, value);
}

// A new session of the app on the chapter with all its questions, at the index.
inline CommonModel& study(const JRVSuiteApplicationIdentity* app, int index = 0)
{
    AppModel::it().startNewSession(app);
    CommonModel& model = *CommonModel::modelFor(app);
    // The final exam makes its own chapter set of the testable chapters.
    if (app != JRVSuiteApplicationIdentity::JRV_TEMRIC)
        model.selectChapter(1);
    model.beginStudy(JRVSuiteQuestionStateIdentity::ALL);
    for (int i = 0; i < index; ++i)
        model.moveToNextQuestion();
    return model;
}

// A page of the class in a window of that size, added and activated as a navigator would.
template <typename Page>
struct ShownPage {
    explicit ShownPage(QSize size = QSize(480, 700))
    {
        window.setGeometry(QRect(QPoint(20, 20), size));
        page = new Page(&controller, &window);
        page->setGeometry(window.rect());
        Tell::it().setMainApp(&window);
        window.show();
        page->notifyAdded();
        ScreenTest::pump(10);
        page->notifyActivated();
        ScreenTest::pump(10);
    }
    void resize(QSize size)
    {
        window.resize(size);
        page->setGeometry(window.rect());
        ScreenTest::pump(10);
    }
    ScreenTest::FakeController controller;
    QWidget window;
    Page* page;
};

}  // namespace PageFixture
