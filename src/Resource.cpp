/*
 * Loads a key=value text bundle once, at construction, and answers look-ups from the resulting
 * hash. parseBundle() splits the lines and has unescape() decode the values; getString() then
 * finds a text and passes it through fillPlaceholders(). The typed getters read the same hash but
 * give no value for a missing key, where getString() falls back to the key itself.
 */
#include "Resource.h"

#include "AccessGuard.h"
#include "Log.h"

#include <QFile>

// Keeps the bundle in the final executables even though jrvcore is a static library.
static void initCoreResources()
{
    // The macro declares a function of the global namespace, so it has to be used in a function
    // outside any namespace.
    Q_INIT_RESOURCE(jrvcore_resources);
}

namespace {
const struct SingletonLock {
} lock;

const char* const BUNDLE_PATH = ":/locale/en_US/resources.properties";

QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has no partner and is copied as it is. So is one before any
        // character other than n or a backslash: "\t" stays two characters.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[i + 1];
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            // Taking both characters in one step keeps the second backslash from starting a new
            // escape: two backslashes and an n give one backslash and an n, not a line break.
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
}  // namespace

Resource::Resource(const void* key)
{
    requireSingletonLock(key, &lock, "Resource");
    // Has to come before the file is opened, because the bundle path exists only once the
    // resources are registered.
    initCoreResources();
    QFile file(QString::fromLatin1(BUNDLE_PATH));
    if (!file.open(QIODevice::ReadOnly)) {
        // Every key then shows itself; the app stays usable.
        Log::it().error(QStringLiteral("Resource:Resource"),
                        QStringLiteral("Resource bundle not found: ") + QString::fromLatin1(BUNDLE_PATH));
        return;
    }
    _texts = parseBundle(QString::fromUtf8(file.readAll()));
}

Resource& Resource::it()
{
    return SingleInstance<Resource>::get([] { return new Resource(&lock); });
}

QHash<QString, QString> Resource::parseBundle(const QString& content)
{
    QHash<QString, QString> texts;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" (-1) and lines that start with it (0), which have no key.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            continue;
        // Only the first "=" separates, so a value may contain more of them. The value is not
        // trimmed: "a = b" stores " b" under "a", which is why the typed getters trim for
        // themselves.
        texts.insert(key, unescape(QStringView(line).mid(eq + 1)));
    }
    return texts;
}

QString Resource::fillPlaceholders(const QString& text, const QStringList& arguments)
{
    // Without arguments the text comes back untouched, braces included.
    if (arguments.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            qsizetype j = i + 1;
            // isDigit() also accepts the digits of other scripts; the second test limits
            // placeholders to 0 to 9.
            while (j < n && text[j].isDigit() && text[j].unicode() < 128)
                ++j;
            // At least one digit and a closing brace are required, so "{}" and "{12" stay plain
            // text.
            if (j > i + 1 && j < n && text[j] == QLatin1Char('}')) {
                bool ok = false;
                const qsizetype index = QStringView(text).mid(i + 1, j - i - 1).toLongLong(&ok);
                // A number too large to convert clears ok, and an index past the arguments fails
                // the range test; both leave the placeholder in the text.
                if (ok && index >= 0 && index < arguments.size()) {
                    out += arguments[index];
                    i = j + 1;
                    continue;
                }
            }
        }
        // Only the one character is copied, so a brace that opened no placeholder does not hide
        // the next: "{{0}" with the argument "x" gives "{x".
        out += c;
        ++i;
    }
    return out;
}

QString Resource::getString(const QString& key, const QStringList& arguments) const
{
    const auto found = _texts.constFind(key);
    return fillPlaceholders(found == _texts.constEnd() ? key : found.value(), arguments);
}

QString Resource::getLabel(const QString& name, const QStringList& arguments) const
{
    return getString(QStringLiteral("label.") + name, arguments);
}

namespace {
// Reads a bundle text as a number type through one of QString's checked conversions.
template <typename T, typename Convert>
std::optional<T> readNumber(const QHash<QString, QString>& texts, const QString& key, Convert convert)
{
    const auto found = texts.constFind(key);
    if (found == texts.constEnd())
        return std::nullopt;
    bool ok = false;
    const T value = convert(found.value().trimmed(), &ok);
    // The conversion clears ok for malformed and for out-of-range text: "3000000000" gives no
    // value through getInt() but a valid one through getUint().
    return ok ? std::optional<T>(value) : std::nullopt;
}
}  // namespace

std::optional<bool> Resource::getBoolean(const QString& key) const
{
    const auto found = _texts.constFind(key);
    if (found == _texts.constEnd())
        return std::nullopt;
    const QString text = found.value().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<int> Resource::getInt(const QString& key) const
{
    return readNumber<int>(_texts, key, [](const QString& t, bool* ok) { return t.toInt(ok); });
}

std::optional<uint> Resource::getUint(const QString& key) const
{
    return readNumber<uint>(_texts, key, [](const QString& t, bool* ok) { return t.toUInt(ok); });
}

std::optional<double> Resource::getNumber(const QString& key) const
{
    return readNumber<double>(_texts, key, [](const QString& t, bool* ok) { return t.toDouble(ok); });
}

std::optional<QStringList> Resource::getStringArray(const QString& key) const
{
    const auto found = _texts.constFind(key);
    if (found == _texts.constEnd())
        return std::nullopt;
    // Empty items are kept: "a,,b" gives three items, and an empty text gives a list with one
    // empty item, not an empty list.
    QStringList items = found.value().split(QLatin1Char(','));
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

QVariant Resource::getObject(const QString& key) const
{
    const auto found = _texts.constFind(key);
    return found == _texts.constEnd() ? QVariant() : QVariant(found.value());
}

QMetaType Resource::getClass(const QString& key) const
{
    const auto found = _texts.constFind(key);
    if (found == _texts.constEnd())
        return QMetaType();
    return QMetaType::fromName(found.value().trimmed().toUtf8());
}
