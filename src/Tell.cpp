/*
 * Turns each message into a popup and, unless the caller has logged it already, a log entry. The
 * fatal, error, warning, normal and choose calls go through show(), which looks the text up, opens
 * the popup and then logs; acro() opens and logs by itself. open() remembers the newest popup in
 * _last, which choose() and reposition() work on.
 */
#include "Tell.h"

#include "AccessGuard.h"
#include "Alert.h"
#include "Log.h"
#include "Resource.h"

namespace {
// The address of this object is the key that it() gives the constructor; code in other files
// cannot name it.
const struct SingletonLock {
} lock;
}  // namespace

Tell::Tell(const void* key)
{
    requireSingletonLock(key, &lock, "Tell");
}

Tell& Tell::it()
{
    return SingleInstance<Tell>::get([] { return new Tell(&lock); });
}

void Tell::setMainApp(QWidget* mainApp)
{
    _parent = mainApp;
}

void Tell::fatal(const QString& message, const QString& location)
{
    fatal(message, location, Logging::Log);
}

void Tell::fatal(const QString& message, const QString& location, Logging logging)
{
    show(Log::FATAL, QStringLiteral("title.fatalError"), message, location, logging);
}

void Tell::error(const QString& message, const QString& location)
{
    error(message, location, Logging::Log);
}

void Tell::error(const QString& message, const QString& location, Logging logging)
{
    show(Log::ERROR, QStringLiteral("title.nonfatalError"), message, location, logging);
}

void Tell::warning(const QString& message, const QString& location)
{
    show(Log::WARNING, QStringLiteral("title.warning"), message, location);
}

void Tell::normal(const QString& message, const QString& location)
{
    show(Log::NORMAL, QStringLiteral("title.information"), message, location);
}

void Tell::show(int level, const QString& titleKey, const QString& message, const QString& location, Logging logging)
{
    const QString text = Resource::it().getString(message);
    open(Resource::it().getString(titleKey), text);
    // The popup is open by now, so only the log entry is skipped.
    if (logging == Logging::Already)
        return;
    const QString where = location.isEmpty() ? QStringLiteral("Unknown") : location;
    Log& log = Log::it();
    switch (level) {
    case Log::FATAL:
        log.fatal(where, text);
        break;
    case Log::ERROR:
        log.error(where, text);
        break;
    case Log::WARNING:
        log.warning(where, text);
        break;
    default:
        log.normal(where, text);
        break;
    }
}

Alert* Tell::choose(const QString& message, const QString& location, const QString& acceptCaption,
                    const QString& rejectCaption)
{
    show(Log::WARNING, QStringLiteral("title.warning"), message, location);
    // show() returns nothing, so the popup it opened is fetched from _last.
    Alert* alert = _last.data();
    alert->setChoices(Resource::it().getString(acceptCaption), Resource::it().getString(rejectCaption));
    // Sized after the captions are set and centred last, since the centre depends on the size.
    alert->adjustSize();
    alert->position();
    return alert;
}

void Tell::acro(const QString& acronym, const QString& definitions)
{
    // Neither text is looked up in the bundle.
    open(acronym, definitions);
    Log::it().normal(QStringLiteral("Displaying Acro: "), acronym + QStringLiteral(" definitions: ") + definitions);
}

Alert* Tell::open(const QString& title, const QString& message)
{
    auto* alert = new Alert(_parent.data());
    alert->setTitle(title);
    alert->setMessage(message);
    alert->openOver();
    // A guarded pointer: it turns null once the popup is destroyed, which reposition() checks for.
    _last = alert;
    return alert;
}

void Tell::reposition()
{
    if (_last && _last->isVisible())
        _last->position();
}
