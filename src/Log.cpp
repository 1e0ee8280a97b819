/*
 * Filters, formats and writes log lines. A message passes the level test, becomes one stamped
 * line, and goes to the sink and then to the file, whichever of them is set. One recursive mutex
 * guards both outputs; the level is atomic and is read without it.
 */
#include "Log.h"

#include "AccessGuard.h"
#include "suite/AppPaths.h"

#include <QDir>

namespace {
// Its address is the key it() hands to the constructor; other source files cannot name this
// object.
const struct SingletonLock {
} lock;

QString digits2(int v)
{
    if (v > 99 || v < 0)
        return QStringLiteral("XX");
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

QString digits3(int v)
{
    if (v > 999 || v < 0)
        return QStringLiteral("XXX");
    QString s = QString::number(v);
    // Both tests apply to a one-digit value: 7 becomes "07", then "007", while 45 becomes "045".
    if (v < 100)
        s.prepend(QLatin1Char('0'));
    if (v < 10)
        s.prepend(QLatin1Char('0'));
    return s;
}
}  // namespace

Log::Log(const void* key)
{
    requireSingletonLock(key, &lock, "Log");
}

Log& Log::it()
{
    return SingleInstance<Log>::get([] { return new Log(&lock); });
}

bool Log::isValidLevel(int level)
{
    return (level >= NONE && level <= DEBUG) || level == ALL;
}

void Log::setLevel(int level)
{
    // Only ever raises the level. From the initial ALL (99) no valid level is higher, so lowering
    // it takes forceLogLevel().
    if (isValidLevel(level) && level > _level.load())
        _level = level;
}

void Log::forceLogLevel(int level)
{
    if (isValidLevel(level))
        _level = level;
}

QString Log::levelTag(int level)
{
    switch (level) {
    case FATAL:
        return QStringLiteral("FATAL  ");
    case ERROR:
        return QStringLiteral("ERROR  ");
    case WARNING:
        return QStringLiteral("WARNING");
    case NORMAL:
        return QStringLiteral("NORMAL ");
    default:
        return QStringLiteral("DEBUG  ");
    }
}

QString Log::composeLine(const QDateTime& when, int level, const QString& location, const QString& message)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const QString stamp = QString::number(d.year()) + QLatin1Char('/') + digits2(d.month()) + QLatin1Char('/')
                          + digits2(d.day()) + QLatin1Char(' ') + digits2(t.hour()) + QLatin1Char(':')
                          + digits2(t.minute()) + QLatin1Char(':') + digits2(t.second()) + QLatin1Char('.')
                          + digits3(t.msec());
    return stamp + QLatin1Char(' ') + levelTag(level) + QStringLiteral(" [") + location + QStringLiteral("] ")
           + message;
}

Log::Sink Log::setSink(Sink sink)
{
    const std::lock_guard<std::recursive_mutex> held(_mutex);
    return std::exchange(_sink, std::move(sink));
}

void Log::write(int level, const QString& location, const QString& message)
{
    // A higher number is more detailed: at WARNING (3) an ERROR (2) passes and a NORMAL (4) is
    // dropped.
    if (_level.load() < level)
        return;
    // The time is taken before the lock, so lines of two threads can land slightly out of stamp
    // order.
    const QString line = composeLine(QDateTime::currentDateTime(), level, location, message);
    const std::lock_guard<std::recursive_mutex> held(_mutex);
    if (_sink)
        _sink(level, line);
    if (_file) {
        _file->write((line + QStringLiteral("\r\n")).toUtf8());
        _file->flush();
    }
}

QString Log::filePath() const
{
    return QDir(AppPaths::storageFolder()).filePath(QStringLiteral("logfile.txt"));
}

void Log::setLogToFile(bool on)
{
    const std::lock_guard<std::recursive_mutex> held(_mutex);
    if (on && !_file) {
        // Truncate empties an earlier log each time output is turned on; a second call while it is
        // on keeps the open file.
        auto file = std::make_unique<QFile>(filePath());
        // Failing to open leaves file output off; nobody expects an error from logging.
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
            _file = std::move(file);
    } else if (!on && _file) {
        _file->close();
        _file.reset();
    }
}

QString Log::content()
{
    // Held to the end, so no other thread's line is lost while the file is closed for reading.
    const std::lock_guard<std::recursive_mutex> held(_mutex);
    const bool wasOn = _file != nullptr;
    if (wasOn) {
        _file->close();
        _file.reset();
    }
    QString text;
    bool ok = false;
    {
        QFile in(filePath());
        if (in.open(QIODevice::ReadOnly)) {
            text = QString::fromUtf8(in.readAll());
            ok = true;
        }
    }
    if (wasOn) {
        auto file = std::make_unique<QFile>(filePath());
        // Append keeps the text just read. If reopening fails, file output stays off.
        if (file->open(QIODevice::WriteOnly | QIODevice::Append))
            _file = std::move(file);
    }
    // The fixed text stands for a file that could not be opened; an existing file without lines
    // gives an empty string.
    return ok ? text : QStringLiteral("The log is empty.");
}
