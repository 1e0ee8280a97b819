#include "suite/model/content/ContentDB.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/AppPaths.h"

#include <QDir>

namespace {
const struct SingletonLock {
} lock;

const QString SELECT_REGISTRATION = QStringLiteral("SELECT reg_value FROM registration WHERE reg_key = :key");
} // namespace

ContentDB::ContentDB(const void* key) : DatabaseBase(QDir(AppPaths::installFolder()).filePath(fileNameOnDisk()))
{
    requireSingletonLock(key, &lock, "ContentDB");
}

ContentDB& ContentDB::it()
{
    static ContentDB* instance = new ContentDB(&lock);
    return *instance;
}

void ContentDB::open(const QString& sku, const QString& app)
{
    if (!openDatabase(Access::ReadOnly))
        throw AppError(QStringLiteral("ContentDB:open"), AppErrorIdentity::OPEN_DATABASE_FAILED);
    try {
        validateDatabase(sku, app);
    } catch (...) {
        dispose();
        throw;
    }
}

void ContentDB::validateDatabase(const QString& sku, const QString& app)
{
    const QString location = QStringLiteral("ContentDB:validateDatabase");
    auto read = [this](const QString& key) -> std::optional<QString> {
        const auto r = commonPreparedQuery(SqlStatement(SELECT_REGISTRATION, {{":key", key}}));
        if (!r || r->rowCount() != 1)
            return std::nullopt;
        return r->first().toString(QStringLiteral("reg_value"));
    };
    const auto storedSku = read(QStringLiteral("SKU"));
    if (!storedSku)
        throw AppError(location, AppErrorIdentity::MISSING_SKU);
    if (*storedSku != sku)
        throw AppError(location, AppErrorIdentity::MISMATCHED_SKU);
    const auto storedApp = read(QStringLiteral("App"));
    if (!storedApp)
        throw AppError(location, AppErrorIdentity::MISSING_APP);
    if (*storedApp != app)
        throw AppError(location, AppErrorIdentity::MISMATCHED_APP);
}

void ContentDB::close()
{
    dispose();
}
