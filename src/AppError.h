#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

class AppErrorIdentity;

// The error the data layer and the models raise. The message is the resource text of the
// identity's key with the arguments filled in: what a person reads. The detail keeps what the
// raiser named (a record's kind and key, the engine's text) for the log line only. It never
// crosses the event loop: whoever handles a Qt event catches it.
class AppError : public std::runtime_error {
public:
    AppError(const QString& context, const AppErrorIdentity* identity, const QStringList& arguments = {},
             int errorId = 0);

    QString message() const { return _message; }
    // The error's identity, for a handler that must tell one failure from another (a damaged
    // file is offered to be set aside, other failures are only shown).
    const AppErrorIdentity* identity() const { return _identity; }
    // Where it was raised, "Class:method".
    const QString& context() const { return _context; }
    int errorId() const { return _errorId; }
    // For the log: the raiser's arguments (by default), or what setDetail gave.
    const QString& detail() const { return _detail; }
    void setDetail(const QString& detail) { _detail = detail; }
    // The line a boundary logs: the message, then the detail in brackets.
    QString logText() const;

    // Arguments as the log shows them: a record's kind and key as "kind (key)", others
    // separated by commas.
    static QString describe(const QStringList& arguments);

private:
    AppError(const QString& context, const QString& message, int errorId);

    const AppErrorIdentity* _identity = nullptr;
    QString _context;
    QString _message;
    QString _detail;
    int _errorId;
};
