#include "Config.h"

#include "AccessGuard.h"
#include "BuildSettings.h"
#include "Log.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
const struct SingletonLock {
} lock;

QString g_appType = QStringLiteral("jrvtemric");
QString g_sku = QStringLiteral("ZIRU");

const QString LOCATION_LOAD = QStringLiteral("Config:load");
}  // namespace

// Both attributes equal the built-in defaults, so a newly made file changes no setting.
QByteArray Config::firstFileContent()
{
    return QByteArrayLiteral("<config logFile=\"true\" logLevel=\"none\"/>");
}

void Config::setBuiltInDefaults(const QString& appType, const QString& sku)
{
    TestReset::exchange(g_appType, appType);
    TestReset::exchange(g_sku, sku);
}

QPair<QString, QString> Config::builtInDefaults()
{
    return {g_appType, g_sku};
}

// The key must be the address of this file's lock object, which has internal linkage, so other
// files go through it(). The app type and edition are copied into the table here;
// setBuiltInDefaults has no effect on it afterwards.
Config::Config(const void* key)
{
    requireSingletonLock(key, &lock, "Config");
    const QStringList booleans{TRUE, FALSE};
    // The web addresses are build settings and the security levels keep config.xml away from
    // them; they name no other key, so no override can redirect them through a macro.
    _definitions = {
        {APPLICATION_ID, SECURITY_MAXIMUM, {}, QStringLiteral("com.example.{appType}.{sku}.{publishYear}")},
        {APP_FOLDER_NAME, SECURITY_HIGH, {}, QStringLiteral("{fullProductName}")},
        {BASE_PRODUCT_NAME, SECURITY_MEDIUM, {}, QStringLiteral("Demo")},
        {CHEATS, SECURITY_MEDIUM, booleans, FALSE},
        {FULL_PRODUCT_NAME, SECURITY_HIGH, {}, QStringLiteral("{baseProductName} {sku} - {publishYear}")},
        {LOG_FILE, SECURITY_LOW, booleans, TRUE},
        {LOG_LEVEL,
         SECURITY_LOW,
         {LOG_NONE, LOG_FATAL, LOG_ERROR, LOG_WARNING, LOG_NORMAL, LOG_DEBUG, LOG_ALL},
         LOG_NONE},
        {PRIMARY_BASE_URL, SECURITY_MAXIMUM, {}, BuildSettings::primaryBaseURL()},
        {PRIMARY_DOMAIN, SECURITY_MEDIUM, {}, QStringLiteral("www.example.com")},
        {PRODUCT_VERSION, SECURITY_HIGH, {}, QStringLiteral("1.0")},
        {PUBLISH_YEAR, SECURITY_MAXIMUM, {}, QStringLiteral("2011")},
        {REG_URL, SECURITY_HIGH, {}, BuildSettings::regURL()},
        {RELEASE, SECURITY_MAXIMUM, booleans, TRUE},
        {SHORTCUT_NAME, SECURITY_HIGH, {}, QStringLiteral("{fullProductName}")},
        {APP_TYPE,
         SECURITY_HIGH,
         {APP_JRV_SUITE, APP_JRV_NALVE, APP_JRV_BRESK, APP_JRV_OSKET, APP_JRV_TEMRIC},
         g_appType},
        {SKU, SECURITY_HIGH, {DOV, ZIRU}, g_sku},
    };
    // Appending in table order is what keeps _values[i] paired with _definitions[i].
    for (const Definition& d : _definitions) {
        Log::it().normal(QStringLiteral("Config:Config"),
                         QStringLiteral("Config setting ") + d.key + QStringLiteral(" = ") + d.defaultValue);
        _values.append(d.defaultValue);
    }
}

Config& Config::it()
{
    return SingleInstance<Config>::get([] { return new Config(&lock); });
}

QString Config::filePath() const
{
    return QDir(AppPaths::storageFolder()).filePath(FILE_NAME);
}

qsizetype Config::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < _definitions.size(); ++i) {
        if (_definitions[i].key == key)
            return i;
    }
    return -1;
}

// A failed load is not fatal: the lookup goes on with the values held, and the next call tries the
// file again.
QString Config::value(const QString& key, const QString& defaultValue)
{
    if (!_loaded)
        load();
    const qsizetype i = indexOf(key);
    return i < 0 ? defaultValue : expand(key, _values[i]);
}

// Replaces macros in passes over the whole table until a pass changes nothing. For appFolder with
// the defaults, pass one turns "{fullProductName}" into "{baseProductName} ZIRU - 2011", because
// the baseProductName row was already passed when its macro appeared. Pass two gives "Demo ZIRU -
// 2011", and pass three finds no change and returns it.
QString Config::expand(const QString& key, const QString& text) const
{
    QString current = text;
    for (int pass = 0; pass < MAX_EXPANSION_PASSES; ++pass) {
        QString next = current;
        for (qsizetype i = 0; i < _definitions.size(); ++i) {
            next.replace(QLatin1Char('{') + _definitions[i].key + QLatin1Char('}'), _values[i]);
            // Checked after each replacement, so growth is caught within a pass. The result is the
            // text from before this pass, not the half-replaced one.
            if (next.size() > MAX_EXPANDED_LENGTH) {
                Log::it().warning(QStringLiteral("Config:value"),
                                  QStringLiteral("Macro expansion of ") + key
                                      + QStringLiteral(" stopped: the value grows too long"));
                return current;
            }
        }
        if (next == current)
            return current;
        current = next;
    }
    Log::it().warning(QStringLiteral("Config:value"), QStringLiteral("Macro expansion of ") + key
                                                          + QStringLiteral(" stopped: the value never settles"));
    return current;
}

// Once the file has been loaded, a change reads it again, so medium-level attributes skipped
// earlier can take effect. Before that, the first lookup loads with the new flag anyway.
void Config::setEmployee(bool on)
{
    if (on == _employee)
        return;
    _employee = on;
    if (_loaded)
        load();
}

bool Config::load()
{
    QFile file(filePath());
    if (!file.exists()) {
        QFile created(filePath());
        const QByteArray content = firstFileContent();
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
            || created.write(content) != content.size() || !created.flush()) {
            Log::it().error(LOCATION_LOAD, QStringLiteral("Failed creating configuration file. Error code: ")
                                               + QString::number(int(created.error())) + QLatin1Char(' ')
                                               + created.errorString());
            return false;
        }
        created.close();
    }
    const QFileInfo info(filePath());
    if (!info.isFile() || info.size() > MAX_FILE_SIZE) {
        Log::it().warning(LOCATION_LOAD,
                          QStringLiteral("Failed loading configuration file: ")
                              + (info.isFile() ? QStringLiteral("it is larger than %1 bytes").arg(MAX_FILE_SIZE)
                                               : QStringLiteral("it is not a regular file")));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Log::it().error(LOCATION_LOAD, QStringLiteral("Failed loading configuration file. Error code: ")
                                           + QString::number(int(file.error())) + QLatin1Char(' ')
                                           + file.errorString());
        return false;
    }
    // A file that grows while it is read is cut off at the cap, and refused like a large one.
    const QByteArray bytes = file.read(MAX_FILE_SIZE + 1);
    file.close();
    if (bytes.size() > MAX_FILE_SIZE) {
        Log::it().warning(
            LOCATION_LOAD,
            QStringLiteral("Failed loading configuration file: it is larger than %1 bytes").arg(MAX_FILE_SIZE));
        return false;
    }
    const QString content = QString::fromUtf8(bytes);

    // The whole document is checked before any attribute counts, so a broken file overrides nothing.
    QList<QPair<QString, QString>> attributes;
    bool sawElement = false;
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !sawElement) {
            sawElement = true;
            for (const QXmlStreamAttribute& a : xml.attributes())
                attributes.append({a.qualifiedName().toString(), a.value().toString()});
        }
    }
    if (xml.hasError() && (sawElement || content.contains(QLatin1Char('<')))) {
        Log::it().error(LOCATION_LOAD, QStringLiteral("Failed loading configuration file. Error code: ")
                                           + QString::number(int(xml.error())) + QLatin1Char(' ') + xml.errorString());
        return false;
    }
    for (const auto& [name, value] : attributes)
        applyOverride(name, value);
    _loaded = true;
    return true;
}

// Unknown names are ignored. The release row is itself at maximum level, so the file cannot switch
// it off and thereby unlock the high-level keys. For example, logLevel (level 1) passes every
// test, cheats (level 2) needs the employee flag, and sku (level 3) is refused while release is
// "true".
void Config::applyOverride(const QString& name, const QString& value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return;
    const int level = _definitions[i].level;
    const bool release = _values[indexOf(RELEASE)] == TRUE;
    if (level == SECURITY_MAXIMUM || (release && level == SECURITY_HIGH) || (level >= SECURITY_MEDIUM && !_employee))
        return;
    _values[i] = value;
}
