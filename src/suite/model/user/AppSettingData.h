#pragma once
#include <QString>

#include <optional>

// One stored setting, a row of table app_setting. Built only by its factories; a new value
// is written through at once.
class AppSettingData {
public:
    // Only for the factories; any other caller gets an AccessError.
    AppSettingData(const void* lock, QString key, QString data);

    // The row of that key; MISSING_DATABASE_RECORD unless exactly one row.
    static AppSettingData fetch(const QString& key);
    // The row of that key, or none when no row holds it; MISSING_DATABASE_RECORD (or the
    // database's own error) at "AppSettingData:find" when it cannot be read.
    static std::optional<AppSettingData> find(const QString& key);
    // Inserts the row; FAILED_DATABASE_INSERT when it cannot.
    static AppSettingData add(const QString& key, const QString& value);
    // Deletes the row; FAILED_DATABASE_DELETE when there was none.
    static void remove(const QString& key);
    // The row of that key holds the value afterwards: inserted, replaced, or left alone when it
    // holds the value already (then nothing is written). One statement; FAILED_DATABASE_INSERT
    // at "AppSettingData:add" when it cannot run.
    static void store(const QString& key, const QString& value);

    const QString& key() const { return _key; }
    const QString& data() const { return _data; }
    // Updates the row's value (no row updated is no failure); FAILED_DATABASE_UPDATE when
    // the statement does not run.
    void setData(const QString& value);

    // Text of "data.appSetting", read once.
    static const QString& dataName();

private:
    QString _key;
    QString _data;
};
