#pragma once
#include "controller/BackTrack.h"
#include "suite/model/user/SessionData.h"

#include <QList>
#include <QString>
#include <optional>

class CommonModel;
class JRVSuiteApplicationIdentity;
class JRVSuiteAppSettingIdentity;
class JRVSuiteDatabaseAppIdentity;

// The one process-wide model: the build's app type, the current study session (with the
// content database open exactly while there is one), the settings of the user database with
// their fallbacks, and the save and restore of the navigation history with the study position.
class AppModel {
public:
    // Pay grades, one bit each, matched against a chapter's testable mask.
    static constexpr int E1 = 1;
    static constexpr int E2 = 2;
    static constexpr int E3 = 4;
    static constexpr int E4 = 8;
    static constexpr int E5 = 16;
    static constexpr int E6 = 32;
    static constexpr int E7 = 64;
    static constexpr int E8 = 128;
    static constexpr int E9 = 256;
    static constexpr int ALL_TESTING_RANKS = E4 | E5 | E6 | E7 | E8;
    // The final exam's chapters by edition: "DOV" E4 to E6, "ZIRU" E7 and E8.
    static constexpr int ALL_TESTING_DOV_RANKS = E4 | E5 | E6;
    static constexpr int ALL_TESTING_ZIRU_RANKS = E7 | E8;

    explicit AppModel(const void* lock);
    static AppModel& it();

    // The configured app type; nullptr when the literal is none of the app types.
    const JRVSuiteApplicationIdentity* appType() const;
    // The app name both databases carry; nullptr when appType() is.
    const JRVSuiteDatabaseAppIdentity* databaseType() const;
    // The grade mask of the final exam for an edition; 0 for an unknown one.
    static int testingRanksFor(const QString& sku);

    // Opens and checks content.db of the build and brings the question reference copy up to
    // date; false without a database type. AppError of the open or the copy reaches the
    // caller, with the content database closed again.
    bool openContentDatabase();
    // Ends the current session and starts one of that app type; its study model forgets its
    // chapters and question set. AppErrors reach the caller; the content database is opened
    // first, so content that cannot be read leaves the current session as it was.
    void startNewSession(const JRVSuiteApplicationIdentity* app);
    // Stamps the current session's finish time, forgets it and closes the content database.
    void endSession();

    // 0 without a current session.
    int sessionId() const;
    // JRV_SUITE without a current session.
    const JRVSuiteApplicationIdentity* sessionAppType() const;
    const std::optional<SessionData>& session() const { return _session; }

    // The stored value; without a row the caller's default when given, else the resource
    // text of "setting." + key, else "". Never raises; the fallback is not stored.
    QString getAppSetting(const JRVSuiteAppSettingIdentity* key,
                          const std::optional<QString>& defaultValue = std::nullopt) const;
    // The text a setting without row and without caller default reads as: the resource text
    // of "setting." + name, or "" when the bundle has none.
    static QString settingFallback(const QString& keyName);
    // Updates the row or inserts it, in one statement that writes nothing when the row holds
    // the value already; FAILED_DATABASE_INSERT reaches the caller.
    void saveAppSetting(const JRVSuiteAppSettingIdentity* key, const QString& value);

    // Once at start-up: the saved history (none, not an empty list, when nothing was saved
    // or it cannot be read), and the session and study position of the last save. Never
    // raises. loadSavedPlace() followed by restoreStudy().
    std::optional<QList<BackTrack>> loadAppState();
    // The saved history and the session of the last save, from user.db alone; the session's
    // study model and content.db wait for restoreStudy() (studyPending()).
    std::optional<QList<BackTrack>> loadSavedPlace();
    // Opens content.db and restores the study model of the session loadSavedPlace() found.
    // Never raises: an error is logged and kept for restoreError(), and no session is current
    // afterwards, and the saved place is held.
    void restoreStudy();
    // True while the current session's study model has not been restored: a save then leaves
    // the model's stored position as it is.
    bool studyPending() const { return _studyPending; }
    // True after the saved session could not be restored (content.db missing, cut short,
    // another app's): until a new session starts, no save overwrites the
    // saved history or the current session, so that the next start with the content back
    // resumes there.
    bool savedPlaceHeld() const { return _savedPlaceHeld; }
    // After a change of the current session was rolled back: forgets the session in memory and
    // reads it and the study position of the last save back, as loadAppState does. Never raises.
    void restoreSavedSession();
    // The message of the error that stopped the last restore of a session; "" when none.
    const QString& restoreError() const { return _restoreError; }
    // After every finished step: the history and the current session's study position in
    // one user.db transaction. Any failure is logged at "AppModel:saveAppState" and rolled
    // back, leaving the previous save whole; true when committed. Never raises.
    bool saveAppState(const QList<BackTrack>& history);

private:
    void forgetSession();
    void finishSession();

    std::optional<SessionData> _session;
    QString _restoreError;
    bool _studyPending = false;
    bool _savedPlaceHeld = false;
};
