/*
 * Makes two texts from one argument list: the message a person reads, looked up by the identity's
 * name, and the detail that logText() appends for the log.
 */
#include "AppError.h"

#include "AppErrorIdentity.h"
#include "Resource.h"

namespace {
QString buildMessage(const AppErrorIdentity* identity, const QStringList& arguments)
{
    // With no identity there is no key to look up, so an empty template is filled instead.
    if (!identity)
        return Resource::fillPlaceholders(QString(), arguments);
    return Resource::it().getString(identity->name(), arguments);
}
}  // namespace

AppError::AppError(const QString& context, const AppErrorIdentity* identity, const QStringList& arguments, int errorId)
    : AppError(context, buildMessage(identity, arguments), errorId)
{
    _identity = identity;
    _detail = describe(arguments);
}

QString AppError::describe(const QStringList& arguments)
{
    // "Question" and "12" give "Question (12)"; no arguments give an empty detail, which logText()
    // leaves out together with its brackets.
    if (arguments.size() == 2)
        return arguments.at(0) + QStringLiteral(" (") + arguments.at(1) + QLatin1Char(')');
    return arguments.join(QStringLiteral(", "));
}

QString AppError::logText() const
{
    return _detail.isEmpty() ? _message : _message + QStringLiteral(" [") + _detail + QLatin1Char(']');
}

AppError::AppError(const QString& context, const QString& message, int errorId)
    : std::runtime_error(message.toStdString()), _context(context), _message(message), _errorId(errorId)
{
}
