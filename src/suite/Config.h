#pragma once
#include <QLatin1String>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The application's configuration: a fixed table of keys with security levels and built-in
// defaults, macros ("{key}" stands for that key's value) and config.xml in the storage folder,
// whose attributes may override the keys their level allows (in practice logFile and logLevel).
class Config {
public:
    static constexpr int SECURITY_MINIMUM = 0;
    static constexpr int SECURITY_LOW = 1;
    static constexpr int SECURITY_MEDIUM = 2;
    static constexpr int SECURITY_HIGH = 3;
    static constexpr int SECURITY_MAXIMUM = 4;

    static constexpr QLatin1String APPLICATION_ID{"applicationID"};
    static constexpr QLatin1String APP_FOLDER_NAME{"appFolder"};
    static constexpr QLatin1String BASE_PRODUCT_NAME{"baseProductName"};
    static constexpr QLatin1String CHEATS{"cheats"};
    static constexpr QLatin1String FULL_PRODUCT_NAME{"fullProductName"};
    static constexpr QLatin1String LOG_FILE{"logFile"};
    static constexpr QLatin1String LOG_LEVEL{"logLevel"};
    static constexpr QLatin1String PRIMARY_BASE_URL{"primaryBaseURL"};
    static constexpr QLatin1String PRIMARY_DOMAIN{"primaryDomain"};
    static constexpr QLatin1String PRODUCT_VERSION{"productVersion"};
    static constexpr QLatin1String PUBLISH_YEAR{"publishYear"};
    static constexpr QLatin1String REG_URL{"regURL"};
    static constexpr QLatin1String RELEASE{"release"};
    static constexpr QLatin1String SHORTCUT_NAME{"shortcutName"};
    static constexpr QLatin1String APP_TYPE{"appType"};
    static constexpr QLatin1String SKU{"sku"};
    // Has no row: asking for it gives the caller's default.
    static constexpr QLatin1String UPDATE_URL{"updateURL"};

    static constexpr QLatin1String TRUE{"true"};
    static constexpr QLatin1String FALSE{"false"};
    static constexpr QLatin1String APP_JRV_SUITE{"jrvsuite"};
    static constexpr QLatin1String APP_JRV_NALVE{"jrvnalve"};
    static constexpr QLatin1String APP_JRV_BRESK{"jrvbresk"};
    static constexpr QLatin1String APP_JRV_OSKET{"jrvosket"};
    static constexpr QLatin1String APP_JRV_TEMRIC{"jrvtemric"};
    static constexpr QLatin1String DOV{"DOV"};
    static constexpr QLatin1String ZIRU{"ZIRU"};
    static constexpr QLatin1String LOG_NONE{"none"};
    static constexpr QLatin1String LOG_FATAL{"fatal"};
    static constexpr QLatin1String LOG_ERROR{"error"};
    static constexpr QLatin1String LOG_WARNING{"warning"};
    static constexpr QLatin1String LOG_NORMAL{"normal"};
    static constexpr QLatin1String LOG_DEBUG{"debug"};
    static constexpr QLatin1String LOG_ALL{"all"};

    // Bounds of macro expansion, so that a value that refers to itself cannot hang the app.
    static constexpr int MAX_EXPANSION_PASSES = 32;
    static constexpr int MAX_EXPANDED_LENGTH = 16384;

    static constexpr QLatin1String FILE_NAME{"config.xml"};
    // config.xml is read only when it is a regular file of at most this many bytes: a pipe,
    // a device or an endless file in its place would hang the start or fill the memory.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024;
    // The exact first content of a new config.xml.
    static QByteArray firstFileContent();

    struct Definition {
        QString key;
        int level;
        QStringList allowedValues;
        QString defaultValue;
    };

    // The app type and edition this executable is, kept here only (AppPaths names its folders
    // after them); call before the first use of it() and of the paths.
    static void setBuiltInDefaults(const QString& appType, const QString& sku);
    // The app type and edition last handed over (appType first).
    static QPair<QString, QString> builtInDefaults();

    explicit Config(const void* lock);
    static Config& it();

    // The key's value with its macros expanded, or the default when the table has no such key.
    // Loads config.xml first until a load has succeeded.
    QString value(const QString& key, const QString& defaultValue = QString());
    void setEmployee(bool on);

    const QList<Definition>& definitions() const { return _definitions; }
    bool isLoaded() const { return _loaded; }
    QString filePath() const;

private:
    bool load();
    void applyOverride(const QString& name, const QString& value);
    QString expand(const QString& key, const QString& text) const;
    qsizetype indexOf(const QString& key) const;

    QList<Definition> _definitions;
    QList<QString> _values;
    bool _loaded = false;
    bool _employee = false;
};
