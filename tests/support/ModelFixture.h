#pragma once
// The app model and study models on the sample content built with the project (both
// editions, every app type) and a freshly installed user.db in the test's storage folder.
#include "TestPaths.h"
#include "model/SqlStatement.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace ModelFixture {

// build/content/<sku>/<appType>: the sample guide for that edition and app.
inline QString sampleContentFolder(const QString& sku, const QString& appType)
{
    return QDir::cleanPath(TestPaths::shareDir() + QStringLiteral("/../content/") + sku + QLatin1Char('/') + appType);
}

// The process is the app `appType` of edition `sku`: configuration, its install folder on
// the sample content, and user.db installed. Call once, before anything opens a database.
inline void startApp(const QString& appType, const QString& sku = QStringLiteral("DOV"))
{
    Config::setBuiltInDefaults(appType, sku);
    const QString folder = sampleContentFolder(sku, appType);
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/content.db"))) << folder.toStdString();
    AppPaths::setInstallFolder(folder);
    ASSERT_NE(AppModel::it().databaseType(), nullptr);
    UserDB::it().install(sku, AppModel::it().databaseType()->name());
}

// Every row of the query, its columns joined with "|" (NULL for a null value).
inline QStringList rowsOf(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters = {})
{
    QStringList out;
    const auto r = UserDB::it().commonPreparedQuery(SqlStatement(sql, parameters));
    if (!r)
        return {QStringLiteral("<failed>")};
    for (const SqlRow& row : r->rows) {
        QStringList cells;
        for (int i = 0; i < row.size(); ++i)
            cells << (row.value(i).isNull() ? QStringLiteral("NULL") : row.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

inline void runSql(const QString& sql)
{
    ASSERT_TRUE(UserDB::it().commonPlainQuery(sql)) << sql.toStdString();
}

// The "model*" rows of app_setting, "key=value" by key.
inline QStringList modelSettings()
{
    QStringList out;
    for (const QString& row :
         rowsOf(QStringLiteral("SELECT setting_key, setting_value FROM app_setting WHERE setting_key LIKE 'model%'"
                               " ORDER BY setting_key")))
        out << QString(row).replace(QLatin1Char('|'), QLatin1Char('='));
    return out;
}
}  // namespace ModelFixture
