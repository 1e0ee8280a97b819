#pragma once
#include "model/DatabaseBase.h"

#include <QDateTime>
#include <functional>
#include <future>

// The user's own database, user.db in the storage folder: settings, the saved navigation
// stack, sessions with their question sets, answer orders and question states, and the
// question reference copy. One instance; the records run their queries on UserDB::it().
//
// install() builds a missing file under a temporary name, schema and seed rows in one
// transaction, and renames it into place only after commit and close: an interrupted
// install leaves no user.db. A user.db that fails its checks stays as it is; one that is
// damaged can be set aside (setAside) so that the next install starts afresh.
class UserDB : public DatabaseBase {
public:
    explicit UserDB(const void* lock);
    ~UserDB() override;
    static UserDB& it();

    static QString fileNameOnDisk() { return QStringLiteral("user.db"); }

    // Creates the file when it is missing (readable and writable by its owner alone), then
    // opens and validates it. Raises AppError: CREATE_DATABASE_FAILED, FAILED_CREATE_USER_DB,
    // and those of open(). After openInBackground with the same edition and app it takes that
    // opening instead, waiting for it if need be, and raises what it raised.
    void install(const QString& sku, const QString& app);
    // Starts open() of an existing file on a worker thread (its key derivation and every check
    // of the file, all before anything is written), so that it runs while the main thread
    // builds the window; nothing when there is no file or a connection is held. Nothing else
    // of this object may be used until install() has taken it (or closeAtExit has waited
    // for it); the connection is then the main thread's alone.
    void openInBackground(const QString& sku, const QString& app);
    // Opens the existing file, checks that it is whole (the engine's quick check, every table
    // of the schema) and that it can be written, and checks its edition and app. Raises
    // AppError: USER_DB_DANGLING_LINK, USER_DB_JOURNAL_BLOCKED (both before opening),
    // USER_DB_DAMAGED (an empty file, one that is no database, pages that fail the check, a
    // missing table),
    // USER_DB_NOT_WRITABLE, OPEN_DATABASE_FAILED, MISSING_SKU, MISMATCHED_SKU, MISSING_APP,
    // MISMATCHED_APP; after a failed check the database is closed and the file unchanged.
    void open(const QString& sku, const QString& app);
    // Moves user.db aside with its write-ahead log and an earlier version's journal, closing
    // the connection first, under a name with the time ("user-20240501-153012.db" with
    // "user-20240501-153012.db-wal", then "-2" and so on when an earlier kept file has that
    // name): the next install starts afresh.
    // Gives the new path of the file, or "" when it could not be moved (nothing moved then).
    QString setAside();
    // Deletes the file and installs afresh (no part of the app calls it).
    void reinstall(const QString& sku, const QString& app);
    void close();
    // At the app's end: closes the file when it is open, which writes the log back into it and
    // removes the log, so that the next start has none to play back.
    static void closeAtExit();

    // For tests: called after each install statement with its index; throwing from it
    // stands for an install interrupted at that point. Gives the hook it replaced.
    static std::function<void(int step)> setInstallStepHook(std::function<void(int step)> hook);
    // For tests: the time setAside() names the file by. Gives the clock it replaced.
    static std::function<QDateTime()> setClock(std::function<QDateTime()> clock);
    // For tests: the most pages the file may grow to, on the held connection and on the
    // next ones (SQLite's page-count limit; 0 for none): a write that needs one more page
    // fails as on a full disk. Gives the limit it replaced.
    static int setPageLimit(int pages);
    // The number of pages the file holds now.
    int pageCount();

    const AppErrorIdentity* faultError(StorageFault fault) const override;

protected:
    QStringList openingSettings() const override;

private:
    // open() with the raw key of the file (none: the build's key is derived).
    void openWith(const QString& sku, const QString& app, const QByteArray& raw);
    void checkWhole(const QString& location);
    // Raises when user.db is a link to nothing or the place of its log or journal is taken by
    // a folder.
    void checkPlaces(const QString& location);
    // Once the log is in use: removes the spent journal an earlier version left.
    void dropColdJournal(const QString& location);
    // Removes a log or journal that stands where no user.db is; false when one stays.
    bool dropOrphanedSideFiles(const QString& location);
    // Raises USER_DB_DAMAGED when a table of the schema is missing.
    void checkSchema(const QString& location);
    void validateDatabase(const QString& sku, const QString& app);
    void applyPageLimit();
    // Waits for an opening started by openInBackground: true when it was for this edition and
    // app (what it raised is raised here), false when there was none or it was for another
    // (closed again then).
    bool takeBackgroundOpen(const QString& sku, const QString& app);

    QString _backgroundSku;
    QString _backgroundApp;
    std::future<void> _background;
};
