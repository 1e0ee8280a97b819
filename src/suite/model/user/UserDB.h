#pragma once
#include "model/DatabaseBase.h"

#include <functional>

// The user's own database, user.db in the storage folder: settings, the saved navigation
// stack, sessions with their question sets, answer orders and question states, and the
// question reference copy. One instance; the records run their queries on UserDB::it().
//
// install() builds a missing file under a temporary name, schema and seed rows in one
// transaction, and renames it into place only after commit and close: an interrupted
// install leaves no user.db. A user.db that fails its checks stays as it is.
class UserDB : public DatabaseBase {
public:
    explicit UserDB(const void* lock);
    static UserDB& it();

    static QString fileNameOnDisk() { return QStringLiteral("user.db"); }

    // Creates the file when it is missing, then opens and validates it. Raises AppError:
    // CREATE_DATABASE_FAILED, FAILED_CREATE_USER_DB, and those of open().
    void install(const QString& sku, const QString& app);
    // Opens the existing file and checks its edition and app. Raises AppError:
    // OPEN_DATABASE_FAILED, MISSING_SKU, MISMATCHED_SKU, MISSING_APP, MISMATCHED_APP;
    // after a failed check the database is closed and the file unchanged.
    void open(const QString& sku, const QString& app);
    // Deletes the file and installs afresh (no part of the app calls it).
    void reinstall(const QString& sku, const QString& app);
    void close();

    // For tests: called after each install statement with its index; throwing from it
    // stands for an install interrupted at that point. Gives the hook it replaced.
    static std::function<void(int step)> setInstallStepHook(std::function<void(int step)> hook);

private:
    void validateDatabase(const QString& sku, const QString& app);
};
