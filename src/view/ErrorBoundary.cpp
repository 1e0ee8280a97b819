#include "ErrorBoundary.h"

#include "Alert.h"  // Tell.h needs it complete
#include "AppError.h"
#include "Log.h"
#include "Resource.h"
#include "Tell.h"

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
    return std::exchange(presenter(), std::move(p));
}

namespace {
void show(const QString& location, const QString& text, const QString& detail)
{
    try {
        // The models' plain error says nothing of its own.
        const QString message = text.isEmpty() ? Resource::it().getString(QStringLiteral("error.problemsEncountered"))
                                               : text;
        // What the raiser named (a record's kind and key) goes to the log only.
        if (!detail.isEmpty())
            Log::it().error(location, message + QStringLiteral(" [") + detail + QLatin1Char(']'));
        if (presenter()) {
            if (detail.isEmpty())
                Log::it().error(location, message);
            presenter()(message, location);
        } else {
            // Logs at error level under the location and opens the alert without waiting.
            Tell::it().error(message, location);
        }
    } catch (...) {
        Log::it().error(location, QStringLiteral("The error could not be shown."));
    }
}
}  // namespace

void report(const QString& location, const QString& text)
{
    show(location, text, QString());
}

bool run(const QString& location, const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const AppError& error) {
        show(location, error.message(), error.detail());
    } catch (const std::exception& error) {
        report(location, QString::fromUtf8(error.what()));
    } catch (...) {
        report(location, QStringLiteral("Unknown error."));
    }
    return false;
}

}
