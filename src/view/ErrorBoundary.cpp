#include "ErrorBoundary.h"

#include "Alert.h"  // Tell.h needs it complete
#include "AppError.h"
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
// names where it failed ("Class:method"). The alert goes under the context; the log line goes
// under the hook and names the context.
void show(const QString& location, const QString& text, const QString& context, const QString& detail)
{
    try {
        // The models' plain error says nothing of its own.
        const QString message = text.isEmpty() ? Resource::it().getString(QStringLiteral("error.problemsEncountered"))
                                               : text;
        const QString where = context.isEmpty() ? location : context;
        QStringList notes;
        if (where != location)
            notes << QStringLiteral("raised in ") + where;
        // What the raiser named (a record's kind and key) goes to the log only.
        if (!detail.isEmpty())
            notes << detail;
        if (!notes.isEmpty())
            Log::it().error(location,
                            message + QStringLiteral(" [") + notes.join(QStringLiteral("; ")) + QLatin1Char(']'));
        if (presenter()) {
            if (notes.isEmpty())
                Log::it().error(location, message);
            presenter()(message, where);
        } else {
            // Logs at error level under the context and opens the alert without waiting.
            Tell::it().error(message, where);
        }
    } catch (...) {
        Log::it().error(location, QStringLiteral("The error could not be shown."));
    }
}
}  // namespace

void report(const QString& location, const QString& text)
{
    show(location, text, QString(), QString());
}

bool run(const QString& location, const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const AppError& error) {
        show(location, error.message(), error.context(), error.detail());
    } catch (const std::exception& error) {
        report(location, QString::fromUtf8(error.what()));
    } catch (...) {
        report(location, QStringLiteral("Unknown error."));
    }
    return false;
}

}
