/*
 * Keeps the current study session in step with its content database and saves or restores the
 * user's place between runs. Starting a session opens the content first, then finishes the old
 * session, creates the new one and hands over to the app's CommonModel. Restoring runs in two
 * steps: loadSavedPlace reads the history and session row, then restoreStudy opens the content and
 * lets the model load its position. Two flags guard saving: _studyPending marks a session whose
 * model is not restored yet, and _savedPlaceHeld stops saves from overwriting a place whose
 * content failed to open.
 */
#include "suite/model/AppModel.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "Resource.h"
#include "model/Transaction.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/AppSettingData.h"
#include "suite/model/user/AppStateData.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/UserDB.h"

#include <QDateTime>
#include <exception>

namespace {
// Its address is the key that it() hands to the constructor; the unnamed namespace keeps other
// source files from naming it.
const struct SingletonLock {
} lock;

// Decimal text; anything else counts as 0.
int wholeNumber(const QString& text)
{
    // toInt also fails outside the int range, so "3000000000" gives 0, which loadSavedPlace takes
    // as no saved session.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString messageOf(const std::exception& e)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&e))
        return appError->message();
    return QString::fromUtf8(e.what());
}
}  // namespace

AppModel::AppModel(const void* key)
{
    requireSingletonLock(key, &lock, "AppModel");
}

AppModel& AppModel::it()
{
    return SingleInstance<AppModel>::get([] { return new AppModel(&lock); });
}

const JRVSuiteApplicationIdentity* AppModel::appType() const
{
    return AppId::lookup(Config::it().value(Config::APP_TYPE));
}

// Null when the configured app type is unknown or has no database; callers take that as having no
// content to study.
const JRVSuiteDatabaseAppIdentity* AppModel::databaseType() const
{
    const AppId* app = appType();
    return app ? app->database() : nullptr;
}

int AppModel::testingRanksFor(const QString& sku)
{
    if (sku == Config::DOV)
        return ALL_TESTING_DOV_RANKS;
    if (sku == Config::ZIRU)
        return ALL_TESTING_ZIRU_RANKS;
    return 0;
}

// Returns false, touching nothing, when the app type has no database; a failure to open or refresh
// is thrown instead, so callers must handle both.
bool AppModel::openContentDatabase()
{
    const JRVSuiteDatabaseAppIdentity* database = databaseType();
    if (!database)
        return false;
    ContentDB& content = ContentDB::it();
    if (content.isOpen())
        content.close();
    content.open(Config::it().value(Config::SKU), database->name());
    try {
        // Runs while the content is open; if it throws, the content is closed again so that a
        // failed call leaves none open.
        QuestionReference::refreshIfStale();
    } catch (...) {
        content.close();
        throw;
    }
    return true;
}

void AppModel::startNewSession(const JRVSuiteApplicationIdentity* app)
{
    if (!databaseType()) {
        endSession();
        return;
    }
    // The content before the current session ends: content that cannot be read leaves that
    // session current, and its saved place, as they were.
    openContentDatabase();
    // The old session may already be finished when creating the new one fails, so the content just
    // opened for it is closed too.
    try {
        finishSession();
        _session = SessionData::startNewSession(app);
    } catch (...) {
        ContentDB::it().close();
        throw;
    }
    // The new session replaces the held place, so saveAppState may write again.
    _savedPlaceHeld = false;
    if (CommonModel* model = CommonModel::modelFor(app))
        model->startNewSession();
}

void AppModel::endSession()
{
    if (!_session)
        return;
    finishSession();
    forgetSession();
}

// Leaves the content open, because startNewSession has already opened it for the next session;
// endSession closes it through forgetSession.
void AppModel::finishSession()
{
    if (!_session)
        return;
    // The time is set before the reset because the reset destroys the session object.
    _session->setFinishTime(QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), Qt::UTC));
    _session.reset();
    _studyPending = false;
}

// Sets no finish time, unlike finishSession, so the session can still be fetched by its saved id
// and resumed.
void AppModel::forgetSession()
{
    _session.reset();
    _studyPending = false;
    if (ContentDB::it().isOpen())
        ContentDB::it().close();
}

// 0 stands for no session, both in the saved setting and when loadSavedPlace reads it back.
int AppModel::sessionId() const
{
    return _session ? _session->sessionId() : 0;
}

const JRVSuiteApplicationIdentity* AppModel::sessionAppType() const
{
    // A session row naming no known app type is never made current, so this is never null.
    return _session && _session->appType() ? _session->appType() : AppId::JRV_SUITE;
}

QString AppModel::getAppSetting(const JRVSuiteAppSettingIdentity* key, const std::optional<QString>& defaultValue) const
{
    try {
        if (const std::optional<AppSettingData> row = AppSettingData::find(key->name()))
            return row->data();
    } catch (const AppError&) {
        // Silent by design: a setting read never fails; an unreadable row takes the fallbacks
        // below, as a key without a row does.
    }
    // A default that is given wins even when it is an empty string; the resource text serves only
    // calls without one.
    if (defaultValue)
        return *defaultValue;
    return settingFallback(key->name());
}

QString AppModel::settingFallback(const QString& keyName)
{
    const QString resourceKey = QStringLiteral("setting.") + keyName;
    const QString text = Resource::it().getString(resourceKey);
    // Getting the key itself back means there is no such text, so the setting reads as empty.
    return text == resourceKey ? QString() : text;
}

void AppModel::saveAppSetting(const JRVSuiteAppSettingIdentity* key, const QString& value)
{
    AppSettingData::store(key->name(), value);
}

std::optional<QList<BackTrack>> AppModel::loadAppState()
{
    std::optional<QList<BackTrack>> history = loadSavedPlace();
    restoreStudy();
    return history;
}

// An empty list means no steps were stored, while nullopt means they could not be read. The
// session is looked up in either case.
std::optional<QList<BackTrack>> AppModel::loadSavedPlace()
{
    _restoreError.clear();
    _studyPending = false;
    std::optional<QList<BackTrack>> history;
    try {
        // Filled apart from the result, so a failure halfway yields no history instead of a
        // partial one.
        QList<BackTrack> entries;
        for (const AppStateData& step : AppStateData::fetch())
            entries.append(BackTrack(step.state(), step.input()));
        history = std::move(entries);
    } catch (const AppError& e) {
        Log::it().warning(e.context(), e.message());
    }

    const int savedSession = wholeNumber(getAppSetting(Setting::MODEL_SESSION, QStringLiteral("0")));
    if (savedSession != 0) {
        try {
            SessionData session = SessionData::fetch(savedSession);
            if (session.appType())
                _session = std::move(session);
            else
                Log::it().warning(QStringLiteral("AppModel:loadAppState"),
                                  QStringLiteral("Session %1 has no known app type").arg(savedSession));
        } catch (const AppError& e) {
            Log::it().warning(e.context(), e.message());
        }
    }
    _studyPending = _session.has_value();
    return history;
}

void AppModel::restoreStudy()
{
    if (!_studyPending)
        return;
    // Cleared before the work, so a failed restore is not tried again until the place is loaded
    // anew.
    _studyPending = false;
    try {
        if (openContentDatabase()) {
            const AppId* saved = AppId::lookup(getAppSetting(Setting::MODEL_APP_TYPE, QStringLiteral("jrvsuite")));
            if (CommonModel* model = CommonModel::modelFor(saved))
                model->loadAppState();
        } else {
            // Without content a session cannot be studied: keep it out of the way.
            Log::it().warning(QStringLiteral("AppModel:loadAppState"),
                              QStringLiteral("No content database for this app type"));
            forgetSession();
        }
    } catch (const std::exception& e) {
        const AppError* appError = dynamic_cast<const AppError*>(&e);
        _restoreError = messageOf(e);
        if (_restoreError.isEmpty())
            _restoreError = Resource::it().getString(QStringLiteral("error.problemsEncountered"));
        Log::it().error(appError ? appError->context() : QStringLiteral("AppModel:loadAppState"), _restoreError);
        forgetSession();
        // What fails here is content.db (missing, cut short, another app's): the study cannot
        // be shown, but a reinstall brings it back, so until then the saved place stays.
        _savedPlaceHeld = true;
    }
}

void AppModel::restoreSavedSession()
{
    // loadSavedPlace does not clear a current session when none is saved, so without this the old
    // one would pass for the restored one.
    forgetSession();
    loadAppState();
}

bool AppModel::saveAppState(const QList<BackTrack>& history)
{
    QList<AppStateData> steps;
    steps.reserve(history.size());
    for (const BackTrack& entry : history)
        steps.append(AppStateData(0, entry.state(), entry.input()));

    const QString location = QStringLiteral("AppModel:saveAppState");
    if (_savedPlaceHeld) {
        Log::it().debug(location, QStringLiteral("Not saved: the saved place waits for its content"));
        // Reports success, since skipping the write is intended while the place is held.
        return true;
    }
    try {
        // History, session id, app type and model position belong together; a throw from any of
        // them skips the commit.
        Transaction transaction(UserDB::it());
        AppStateData::replace(steps);
        saveAppSetting(Setting::MODEL_SESSION, QString::number(sessionId()));
        saveAppSetting(Setting::MODEL_APP_TYPE, sessionAppType()->name());
        // A model not restored yet holds nothing of the position stored for it.
        CommonModel* model = _studyPending ? nullptr : CommonModel::modelFor(sessionAppType());
        if (model)
            model->saveAppState();
        transaction.commit();
        return true;
    } catch (const AppError& e) {
        Log::it().error(location, e.logText());
    } catch (const std::exception& e) {
        Log::it().error(location, messageOf(e));
    } catch (...) {
        Log::it().error(location, Resource::it().getString(QStringLiteral("error.problemsEncountered")));
    }
    return false;
}
