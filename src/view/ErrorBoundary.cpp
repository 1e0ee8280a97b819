#include "ErrorBoundary.h"

#include "Alert.h"  // Tell.h needs it complete
#include "EscapedError.h"
#include "Log.h"
#include "Resource.h"
#include "Tell.h"
#include "TestReset.h"

#include <QStringList>
#include <exception>
#include <utility>

namespace {
ErrorBoundary::Presenter& presenter()
{
    static ErrorBoundary::Presenter instance;
    return instance;
}
}

namespace ErrorBoundary {

Presenter setPresenter(Presenter p)
{
    return TestReset::exchange(presenter(), std::move(p));
}

namespace {
// The location names the hook that caught the error; the context, when the raiser gave one,
// names where it failed ("Class:method"). The alert goes under the context; the one log line
// goes under the hook and names the context.
void show(const QString& location, const EscapedError& error)
{
    try {
        QStringList notes;
        if (error.location != location)
            notes << QStringLiteral("raised in ") + error.location;
        // What the raiser named (a record's kind and key) goes to the log only.
        if (!error.detail.isEmpty())
            notes << error.detail;
        Log::it().error(location, notes.isEmpty() ? error.message
                                                  : error.message + QStringLiteral(" [")
                                                        + notes.join(QStringLiteral("; ")) + QLatin1Char(']'));
        if (presenter())
            presenter()(error.message, error.location);
        else
            Tell::it().error(error.message, error.location, Tell::Logging::Already);
    } catch (...) {
        Log::it().error(location, QStringLiteral("The error could not be shown."));
    }
}
}  // namespace

void report(const QString& location, const QString& text)
{
    try {
        // The models' plain error says nothing of its own.
        const QString message = text.isEmpty() ? Resource::it().getString(QStringLiteral("error.problemsEncountered"))
                                               : text;
        show(location, EscapedError{QString(), location, message, QString(), nullptr});
    } catch (...) {
        Log::it().error(location, QStringLiteral("The error could not be shown."));
    }
}

bool run(const QString& location, const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        const std::exception_ptr escaped = std::current_exception();
        try {
            show(location, EscapedError::describe(escaped, location));
        } catch (...) {
            Log::it().error(location, QStringLiteral("The error could not be shown."));
        }
    }
    return false;
}

}
