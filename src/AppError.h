#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

class AppErrorIdentity;

// The error the data layer and the models raise. The message is the resource text of the
// identity's key with the arguments filled in; the identity and arguments are not kept.
// It never crosses the event loop: whoever handles a Qt event catches it.
class AppError : public std::runtime_error {
public:
    AppError(const QString& context, const AppErrorIdentity* identity, const QStringList& arguments = {},
             int errorId = 0);

    QString message() const { return _message; }
    // Where it was raised, "Class:method".
    const QString& context() const { return _context; }
    int errorId() const { return _errorId; }

private:
    AppError(const QString& context, const QString& message, int errorId);

    QString _context;
    QString _message;
    int _errorId;
};
