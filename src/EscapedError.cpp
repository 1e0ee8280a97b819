/*
 * Turns a caught exception into the text for a log line and for a person. describe() rethrows the
 * exception to learn its type and fills the record, and logText() joins two of its fields for the
 * log.
 */
#include "EscapedError.h"

#include "AppError.h"
#include "Resource.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
QString kindOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so std::free releases it; on failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : mangled);
}
}  // namespace

QString EscapedError::logText() const
{
    return detail.isEmpty() ? message : message + QStringLiteral(" [") + detail + QLatin1Char(']');
}

EscapedError EscapedError::describe(const std::exception_ptr& error, const QString& boundary)
{
    EscapedError d{QStringLiteral("unknown exception"), boundary, {}, {}, nullptr};
    try {
        // The pointer must hold an exception. AppError is caught first because the std::exception
        // handler would take it too and lose its detail and identity.
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        d.kind = QStringLiteral("AppError");
        if (!e.context().isEmpty())
            d.location = e.context();
        d.message = e.message();
        d.detail = e.detail();
        d.identity = e.identity();
    } catch (const std::exception& e) {
        d.kind = kindOf(e);
        d.message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (d.message.isEmpty())
        d.message = Resource::it().getString(QStringLiteral("error.problemsEncountered"));
    return d;
}
