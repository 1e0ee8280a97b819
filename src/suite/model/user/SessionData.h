#pragma once
#include <QDateTime>
#include <QString>

class JRVSuiteApplicationIdentity;

// One study session, a row of table `session`. Built only by its factories; the finish
// time is written through at once.
class SessionData {
public:
    // Only for the factories; any other caller gets an AccessError.
    SessionData(const void* lock, int sessionId, const JRVSuiteApplicationIdentity* appType, QDateTime startTime,
                QDateTime finishTime);

    // The row with that id; MISSING_DATABASE_RECORD unless exactly one row.
    static SessionData fetch(int id);
    // Inserts a session of that app type starting now and reads it back.
    static SessionData startNewSession(const JRVSuiteApplicationIdentity* app);
    static void remove(int id);

    int sessionId() const { return _sessionId; }
    // None when the stored literal is not one of the app types.
    const JRVSuiteApplicationIdentity* appType() const { return _appType; }
    const QDateTime& startTime() const { return _startTime; }
    // The epoch (0 ms) until the session is ended.
    const QDateTime& finishTime() const { return _finishTime; }
    void setFinishTime(const QDateTime& finishTime);

    // Text of "data.session", read once.
    static const QString& dataName();

private:
    int _sessionId;
    const JRVSuiteApplicationIdentity* _appType;
    QDateTime _startTime;
    QDateTime _finishTime;
};
