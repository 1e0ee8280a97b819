/*
 * Reads and writes settings as key and text value pairs in the user database. find() is the basic
 * read and fetch() builds on it, turning an absent key into an error. add() inserts a new row and
 * returns its record, store() writes a value whether or not the key exists, and setData() updates
 * through a record already held. Database failures are raised through UserDB's failure(), with the
 * key among the details.
 */
#include "suite/model/user/AppSettingData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "suite/model/user/UserDB.h"

namespace {
// The constructor compares against this object's address, which other source files cannot name.
const struct FactoryLock {
} lock;

const QString SELECT_SETTING = QStringLiteral("SELECT setting_value FROM app_setting WHERE setting_key = :key");
const QString INSERT_SETTING = QStringLiteral(
    "INSERT INTO app_setting (setting_key, setting_value) VALUES (:key, :value)");
const QString DELETE_SETTING = QStringLiteral("DELETE FROM app_setting WHERE setting_key = :key");
const QString UPDATE_SETTING = QStringLiteral("UPDATE app_setting SET setting_value = :value WHERE setting_key = :key");
// Insert or replace, unless the row holds the value already: a save that changes nothing
// writes no page. (The engine of this build knows no upsert.)
const QString STORE_SETTING = QStringLiteral(
    "INSERT OR REPLACE INTO app_setting (setting_key, setting_value) SELECT :key, :value"
    " WHERE NOT EXISTS (SELECT 1 FROM app_setting WHERE setting_key = :key AND setting_value IS :value)");
}  // namespace

AppSettingData::AppSettingData(const void* key, QString settingKey, QString data)
    : _key(std::move(settingKey)), _data(std::move(data))
{
    requireFactoryLock(key, &lock, "AppSettingData");
}

const QString& AppSettingData::dataName()
{
    // The text is looked up at the first call and kept, so later calls return the same string.
    static const QString name = Resource::it().getString(QStringLiteral("data.appSetting"));
    return name;
}

AppSettingData AppSettingData::fetch(const QString& key)
{
    // find() itself raises when the read fails, so the error below stands for a key that has no
    // row.
    if (std::optional<AppSettingData> found = find(key))
        return *std::move(found);
    throw UserDB::it().failure(QStringLiteral("AppSettingData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                               {dataName(), key});
}

std::optional<AppSettingData> AppSettingData::find(const QString& key)
{
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_SETTING, {{":key", key}}));
    // Tested first so that an unset key is an ordinary result. What is left for the next check is
    // a failed query or more than one row for the key.
    if (result && result->rowCount() == 0)
        return std::nullopt;
    if (!result || result->rowCount() != 1)
        throw UserDB::it().failure(QStringLiteral("AppSettingData:find"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), key});
    return AppSettingData(&lock, key, result->first().toString(QStringLiteral("setting_value")));
}

AppSettingData AppSettingData::add(const QString& key, const QString& value)
{
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(INSERT_SETTING, {{":key", key}, {":value", value}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("AppSettingData:add"), AppErrorIdentity::FAILED_DATABASE_INSERT,
                                   {dataName(), key + QLatin1Char('=') + value});
    // Built from the arguments, without reading the row back.
    return AppSettingData(&lock, key, value);
}

// Removing a key that has no row raises, so a caller unsure of it should ask find() first.
void AppSettingData::remove(const QString& key)
{
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(DELETE_SETTING, {{":key", key}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("AppSettingData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), key});
}

void AppSettingData::store(const QString& key, const QString& value)
{
    // The number of changed rows is not tested, because zero is a valid outcome. If the row holds
    // "1", storing "1" selects nothing and changes no row, while storing "2" replaces it. IS is
    // used in the statement because, unlike =, it also finds two nulls equal.
    if (!UserDB::it().commonPreparedQuery(SqlStatement(STORE_SETTING, {{":key", key}, {":value", value}})))
        throw UserDB::it().failure(QStringLiteral("AppSettingData:add"), AppErrorIdentity::FAILED_DATABASE_INSERT,
                                   {dataName(), key + QLatin1Char('=') + value});
}

void AppSettingData::setData(const QString& value)
{
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(UPDATE_SETTING, {{":value", value}, {":key", _key}}));
    if (!result)
        throw UserDB::it().failure(QStringLiteral("AppSettingData:set data"), AppErrorIdentity::FAILED_DATABASE_UPDATE,
                                   {dataName(), _key + QLatin1Char('=') + value});
    // Set only after the update went through, so when it raises the record still has its former
    // value.
    _data = value;
}
