#include "AppError.h"

#include "AppErrorIdentity.h"
#include "Resource.h"

namespace {
QString buildMessage(const AppErrorIdentity* identity, const QStringList& arguments)
{
    if (!identity)
        return Resource::fillPlaceholders(QString(), arguments);
    return Resource::it().getString(identity->name(), arguments);
}
} // namespace

AppError::AppError(const QString& context, const AppErrorIdentity* identity, const QStringList& arguments,
                   int errorId)
    : AppError(context, buildMessage(identity, arguments), errorId)
{
}

AppError::AppError(const QString& context, const QString& message, int errorId)
    : std::runtime_error(message.toStdString())
    , _context(context)
    , _message(message)
    , _errorId(errorId)
{
}
