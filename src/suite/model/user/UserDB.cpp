#include "suite/model/user/UserDB.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Log.h"
#include "Resource.h"
#include "model/DatabaseError.h"
#include "model/Transaction.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
const struct SingletonLock {
} lock;

// The whole user.db format, in creation order.
const char* const SCHEMA[] = {
    "CREATE TABLE version (schema INTEGER NOT NULL)",
    "CREATE TABLE app_setting (setting_key TEXT PRIMARY KEY, setting_value TEXT)",
    "CREATE TABLE app_state (id INTEGER PRIMARY KEY AUTOINCREMENT, ordinal INTEGER, state VARCHAR(50), "
    "command VARCHAR(50))",
    "CREATE TABLE chapter_set (session_id INTEGER NOT NULL, chapter_id INTEGER NOT NULL, ordinal INTEGER, "
    "PRIMARY KEY (session_id, chapter_id))",
    "CREATE TABLE answer_order (session_id INTEGER NOT NULL, question_id INTEGER NOT NULL, "
    "answer_id INTEGER NOT NULL, ordinal INTEGER, PRIMARY KEY (session_id, question_id, answer_id))",
    "CREATE TABLE session (id INTEGER PRIMARY KEY AUTOINCREMENT, app_type VARCHAR(50), start_time NUMERIC, "
    "finish_time NUMERIC DEFAULT 0)",
    "CREATE TABLE question_set (session_id INTEGER NOT NULL, question_id INTEGER NOT NULL, ordinal INTEGER, "
    "last_update NUMERIC, total_seconds INTEGER DEFAULT 0, answer_id INTEGER NOT NULL, "
    "PRIMARY KEY (session_id, question_id))",
    "CREATE TABLE question_history (session_id INTEGER NOT NULL, question_id INTEGER NOT NULL, ordinal INTEGER, "
    "last_update NUMERIC, total_seconds INTEGER, answer_id INTEGER NOT NULL, PRIMARY KEY (session_id, question_id))",
    "CREATE TABLE metadata (id INTEGER PRIMARY KEY AUTOINCREMENT, tag_name TEXT)",
    "CREATE TABLE question_metadata (question_id INTEGER NOT NULL, metadata_id INTEGER NOT NULL, data_value TEXT, "
    "PRIMARY KEY (question_id, metadata_id))",
    "CREATE TABLE question_reference (question_id INTEGER PRIMARY KEY, chapter_id INTEGER NOT NULL, "
    "question_type_id INTEGER NOT NULL)",
    "INSERT INTO version (schema) VALUES (1)",
    "INSERT INTO metadata (tag_name) VALUES ('State')",
};
const QString INSERT_SETTING = QStringLiteral(
    "INSERT INTO app_setting (setting_key, setting_value) VALUES (:key, :value)");
const QString SELECT_SETTING = QStringLiteral("SELECT setting_value FROM app_setting WHERE setting_key = :key");

// How the app's one connection commits: a commit appends the step's pages to the write-ahead
// log user.db-wal and syncs that one file, and nothing acknowledged is lost on power loss. The
// connection holds the file locked from its first read, so the log's index lives in the
// process's memory (no -shm file) and the log stays open between commits. Only one process
// ever uses user.db (the guard), so the held lock keeps nobody out. The log is written back
// into user.db every thousand pages, and whole on a clean close, which removes it; a kill
// leaves it, and the next opening plays it back. After a large transaction it is cut back.
const char* const LOCKING = "PRAGMA locking_mode = EXCLUSIVE";
const char* const COMMIT_SETTINGS[] = {
    "PRAGMA synchronous = FULL",
    "PRAGMA journal_mode = WAL",
    "PRAGMA journal_size_limit = 1048576",
};

// The files beside user.db that belong to it by name: the write-ahead log, and the rollback
// journal that earlier versions kept (played back by the first read when a commit was cut).
const char* const SIDE_FILES[] = {"-wal", "-journal"};

std::function<void(int)>& stepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

std::function<QDateTime()>& keepClock()
{
    static std::function<QDateTime()> now;
    return now;
}

int& pageLimit()
{
    static int pages = 0;
    return pages;
}

// The first lines the quick check gives for a damaged file are logged; the rest say the same.
constexpr int REPORTED_CHECK_LINES = 5;

// The new file while it is being built; it becomes user.db only when complete.
class UserDBBuilder : public DatabaseBase {
public:
    using DatabaseBase::createDatabase;
    using DatabaseBase::DatabaseBase;
    using DatabaseBase::dispose;
};

// The tables the schema makes, by name.
QSet<QString> schemaTables()
{
    const QLatin1String create("CREATE TABLE ");
    QSet<QString> tables;
    for (const char* sql : SCHEMA) {
        const QString text = QString::fromLatin1(sql);
        if (text.startsWith(create))
            tables.insert(text.mid(create.size()).section(QLatin1Char(' '), 0, 0));
    }
    return tables;
}

// The files made while it lives are their owner's alone (the log and the journal the engine
// makes later take the mode of their database file).
class PrivateFilesScope {
public:
#ifdef Q_OS_WIN
    PrivateFilesScope() = default;
#else
    PrivateFilesScope() : _previous(::umask(077)) {}
    ~PrivateFilesScope()
    {
        ::umask(_previous);
    }

private:
    mode_t _previous;
#endif
};

QString userDbPath()
{
    return QDir(AppPaths::storageFolder()).filePath(UserDB::fileNameOnDisk());
}
}  // namespace

UserDB::UserDB(const void* key) : DatabaseBase(userDbPath())
{
    requireSingletonLock(key, &lock, "UserDB");
}

UserDB::~UserDB()
{
    // The worker uses this object until it is done.
    if (_background.valid())
        _background.wait();
}

UserDB& UserDB::it()
{
    return SingleInstance<UserDB>::get([] { return new UserDB(&lock); });
}

std::function<void(int step)> UserDB::setInstallStepHook(std::function<void(int step)> hook)
{
    return TestReset::exchange(stepHook(), std::move(hook));
}

void UserDB::openInBackground(const QString& sku, const QString& app)
{
    if (_background.valid() || isOpen() || !QFileInfo::exists(filePath()))
        return;
    // Made here, not on the worker: what the opening logs and the texts of what it raises.
    Log::it();
    Resource::it();
    _backgroundSku = sku;
    _backgroundApp = app;
    _background = std::async(std::launch::async, [this, sku, app] { open(sku, app); });
}

bool UserDB::takeBackgroundOpen(const QString& sku, const QString& app)
{
    if (!_background.valid())
        return false;
    std::future<void> opening = std::move(_background);
    if (sku == _backgroundSku && app == _backgroundApp) {
        opening.get();
        return true;
    }
    try {
        opening.get();
    } catch (...) {
        // Opened for another edition or app: what it found is found again by the opening asked for.
    }
    if (isOpen())
        dispose(Close::KeepFiles);
    return false;
}

void UserDB::install(const QString& sku, const QString& app)
{
    if (takeBackgroundOpen(sku, app))
        return;
    const QString location = QStringLiteral("UserDB:install");
    checkPlaces(location);
    if (!QFileInfo::exists(filePath())) {
        // Left over from an install that was cut short; it never held the user's data.
        const QString building = filePath() + QStringLiteral(".new");
        if (QFileInfo::exists(building) && !QFile::remove(building)) {
            Log::it().error(location, QStringLiteral("Cannot remove the unfinished ") + QFileInfo(building).fileName());
            throw AppError(location, AppErrorIdentity::CREATE_DATABASE_FAILED);
        }
        if (!dropOrphanedSideFiles(location))
            throw AppError(location, AppErrorIdentity::CREATE_DATABASE_FAILED);
        UserDBBuilder builder(building);
        // The key is derived once, here, for the new file and for its opening under its own
        // name: the engine takes it raw both times.
        QByteArray raw = rawKey(newSalt());
        const std::unique_ptr<QByteArray, void (*)(QByteArray*)> wiped(&raw, [](QByteArray* key) { wipeKey(*key); });
        bool created = false;
        if (raw.isEmpty()) {
            Log::it().error(location, QStringLiteral("Cannot derive the key of the new database"));
        } else {
            const PrivateFilesScope privateFiles;
            created = builder.createDatabase(raw);
        }
        if (!created)
            throw AppError(location, AppErrorIdentity::CREATE_DATABASE_FAILED);
        // An unfinished new file is thrown away, never rolled back from disk: its journal can
        // stay in memory. The commit still syncs the file before it is renamed into place.
        builder.commonPlainQuery(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        try {
            Transaction t(builder);
            int step = 0;
            auto run = [&](const SqlStatement& st) {
                if (!builder.commonPreparedQuery(st))
                    throw AppError(location, AppErrorIdentity::FAILED_CREATE_USER_DB);
                if (stepHook())
                    stepHook()(step);
                ++step;
            };
            for (const char* sql : SCHEMA)
                run(SqlStatement(QString::fromLatin1(sql)));
            run(SqlStatement(INSERT_SETTING, {{":key", QStringLiteral("SKU")}, {":value", sku}}));
            run(SqlStatement(INSERT_SETTING, {{":key", QStringLiteral("App")}, {":value", app}}));
            t.commit();
        } catch (const DatabaseError&) {
            builder.dispose();
            QFile::remove(building);
            throw AppError(location, AppErrorIdentity::FAILED_CREATE_USER_DB);
        } catch (...) {
            builder.dispose();
            QFile::remove(building);
            throw;
        }
        builder.dispose();
        if (!QFile::rename(building, filePath())) {
            Log::it().error(location, QStringLiteral("Cannot move the new database into place: ") + fileUrl());
            QFile::remove(building);
            throw AppError(location, AppErrorIdentity::CREATE_DATABASE_FAILED);
        }
        openWith(sku, app, raw);
        return;
    }
    open(sku, app);
}

QStringList UserDB::openingSettings() const
{
    return {QString::fromLatin1(LOCKING)};
}

void UserDB::open(const QString& sku, const QString& app)
{
    openWith(sku, app, {});
}

void UserDB::openWith(const QString& sku, const QString& app, const QByteArray& raw)
{
    const QString location = QStringLiteral("UserDB:open");
    setOpening(true);
    const std::unique_ptr<UserDB, void (*)(UserDB*)> opened(this, [](UserDB* db) { db->setOpening(false); });
    const QStringList file{QFileInfo(filePath()).absoluteFilePath()};
    checkPlaces(location);
    const QFileInfo info(filePath());
    // Never made so: an install renames only a complete file into place.
    if (info.isFile() && info.size() == 0) {
        Log::it().error(location, QStringLiteral("The database is an empty file: ") + fileUrl());
        throw AppError(location, AppErrorIdentity::USER_DB_DAMAGED, file);
    }
    if (!openDatabase(Access::ReadWrite, raw)) {
        const StorageFault fault = lastFault();
        // A file in log mode that can only be read cannot even be locked for the first read.
        const bool readOnly = fault == StorageFault::CannotWrite && info.isFile() && !info.isWritable();
        if (readOnly)
            Log::it().error(location, QStringLiteral("The database can only be read: ") + fileUrl());
        throw AppError(location,
                       fault == StorageFault::Damaged ? AppErrorIdentity::USER_DB_DAMAGED
                       : readOnly                     ? AppErrorIdentity::USER_DB_NOT_WRITABLE
                                                      : AppErrorIdentity::OPEN_DATABASE_FAILED,
                       file);
    }
    try {
        checkWhole(location);
        checkSchema(location);
        if (isReadOnly()) {
            Log::it().error(location, QStringLiteral("The database can only be read: ") + fileUrl());
            throw AppError(location, AppErrorIdentity::USER_DB_NOT_WRITABLE, file);
        }
        // Refused only by a file the checks below refuse as well; commits stay safe without them.
        for (const char* setting : COMMIT_SETTINGS)
            commonPlainQuery(QString::fromLatin1(setting));
        dropColdJournal(location);
        applyPageLimit();
        validateDatabase(sku, app);
    } catch (...) {
        // A file that failed its checks stays as it was, its log included.
        dispose(Close::KeepFiles);
        throw;
    }
}

void UserDB::checkWhole(const QString& location)
{
    // Reads every page in use: a damaged page is found now, before anything is built on it.
    const auto check = commonPlainQuery(QStringLiteral("PRAGMA quick_check"));
    const QStringList file{QFileInfo(filePath()).absoluteFilePath()};
    if (!check)
        throw failure(location, AppErrorIdentity::OPEN_DATABASE_FAILED, file);
    if (check->hasRows() && check->first().value(0).toString() == QLatin1String("ok"))
        return;
    QStringList findings;
    for (const SqlRow& row : check->rows) {
        if (findings.size() == REPORTED_CHECK_LINES)
            break;
        findings << row.value(0).toString();
    }
    Log::it().error(location, QStringLiteral("The database is damaged: ") + findings.join(QStringLiteral("; ")));
    throw AppError(location, AppErrorIdentity::USER_DB_DAMAGED, file);
}

void UserDB::checkPlaces(const QString& location)
{
    // Neither is a fault of the file: it is neither damaged nor set aside, only named.
    const QFileInfo info(filePath());
    if (info.isSymLink() && !info.exists()) {
        Log::it().error(location, QStringLiteral("The database is a link to nothing: ") + info.symLinkTarget());
        throw AppError(location, AppErrorIdentity::USER_DB_DANGLING_LINK,
                       {info.absoluteFilePath(), QDir::toNativeSeparators(info.symLinkTarget())});
    }
    // The engine would take the file for damaged when it cannot open its log or journal.
    for (const char* suffix : SIDE_FILES) {
        const QFileInfo side(filePath() + QLatin1String(suffix));
        if (side.exists() && !side.isFile()) {
            Log::it().error(location, QStringLiteral("The journal's place is taken by something that is not a file: ")
                                          + side.absoluteFilePath());
            throw AppError(location, AppErrorIdentity::USER_DB_JOURNAL_BLOCKED, {side.absoluteFilePath()});
        }
    }
}

void UserDB::dropColdJournal(const QString& location)
{
    // The first read played back a journal a cut commit left, so what is left of one is only
    // its spent header; with the log in use nothing reads it again.
    const auto mode = commonPlainQuery(QStringLiteral("PRAGMA journal_mode"));
    if (!mode || !mode->hasRows() || mode->first().value(0).toString().toLower() != QLatin1String("wal")) {
        Log::it().warning(location, QStringLiteral("The database does not keep a write-ahead log: ") + fileUrl());
        return;
    }
    const QString journal = filePath() + QStringLiteral("-journal");
    if (QFileInfo(journal).isFile() && !QFile::remove(journal))
        Log::it().warning(location, QStringLiteral("Cannot remove the spent journal ") + journal);
}

bool UserDB::dropOrphanedSideFiles(const QString& location)
{
    // Without their database they can be played into nothing but a file that is not theirs.
    for (const char* suffix : SIDE_FILES) {
        const QString side = filePath() + QLatin1String(suffix);
        if (!QFileInfo::exists(side))
            continue;
        if (!QFile::remove(side)) {
            Log::it().error(location,
                            QStringLiteral("Cannot remove ") + side + QStringLiteral(", left without its database"));
            return false;
        }
        Log::it().warning(location, QStringLiteral("Removed ") + side + QStringLiteral(", left without its database"));
    }
    return true;
}

void UserDB::checkSchema(const QString& location)
{
    // A file that lacks a table fails every step that needs it: it cannot be used, like a damaged one.
    const auto tables = commonPlainQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    const QStringList file{QFileInfo(filePath()).absoluteFilePath()};
    if (!tables)
        throw failure(location, AppErrorIdentity::OPEN_DATABASE_FAILED, file);
    QSet<QString> missing = schemaTables();
    for (const SqlRow& row : tables->rows)
        missing.remove(row.value(0).toString());
    if (missing.isEmpty())
        return;
    QStringList names(missing.begin(), missing.end());
    names.sort();
    Log::it().error(location, QStringLiteral("The database lacks the tables ") + names.join(QStringLiteral(", ")));
    throw AppError(location, AppErrorIdentity::USER_DB_DAMAGED, file);
}

const AppErrorIdentity* UserDB::faultError(StorageFault fault) const
{
    switch (fault) {
    case StorageFault::CannotWrite:
        return AppErrorIdentity::USER_DB_NOT_WRITABLE;
    case StorageFault::Full:
        return AppErrorIdentity::USER_DB_FULL;
    case StorageFault::Damaged:
        return AppErrorIdentity::USER_DB_DAMAGED;
    case StorageFault::None:
        break;
    }
    return nullptr;
}

QString UserDB::setAside()
{
    const QString location = QStringLiteral("UserDB:setAside");
    if (isOpen())
        dispose(Close::KeepFiles);
    const QFileInfo current(filePath());
    const QDateTime now = keepClock() ? keepClock()() : QDateTime::currentDateTime();
    const QString stem = current.completeBaseName() + QLatin1Char('-')
                         + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The log and the journal belong to their file by name: none may meet an earlier kept one.
    auto taken = [](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const char* suffix : SIDE_FILES)
            if (QFileInfo::exists(name + QLatin1String(suffix)))
                return true;
        return false;
    };
    QString kept;
    for (int n = 1;; ++n) {
        const QString name = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QLatin1Char('.')
                             + current.suffix();
        kept = current.dir().filePath(name);
        if (!taken(kept))
            break;
    }
    if (!QFile::rename(filePath(), kept)) {
        Log::it().error(location, QStringLiteral("Cannot move ") + fileUrl() + QStringLiteral(" to ") + kept);
        return QString();
    }
    // They go with their file: left behind, they would be played into the new one.
    QStringList moved;
    for (const char* suffix : SIDE_FILES) {
        const QString side = filePath() + QLatin1String(suffix);
        if (!QFileInfo::exists(side))
            continue;
        if (!QFile::rename(side, kept + QLatin1String(suffix))) {
            Log::it().error(location, QStringLiteral("Cannot move ") + side + QStringLiteral(", the file stays"));
            for (const QString& back : std::as_const(moved))
                QFile::rename(kept + back, filePath() + back);
            QFile::rename(kept, filePath());
            return QString();
        }
        moved << QLatin1String(suffix);
    }
    Log::it().warning(location, QStringLiteral("The damaged database is kept as ") + kept);
    return kept;
}

std::function<QDateTime()> UserDB::setClock(std::function<QDateTime()> now)
{
    return TestReset::exchange(keepClock(), std::move(now));
}

int UserDB::setPageLimit(int pages)
{
    const int replaced = TestReset::exchange(pageLimit(), pages);
    if (SingleInstance<UserDB>::exists() && it().isOpen()) {
        // The engine's own limit comes back with 0: far more than any storage holds.
        it().commonPlainQuery(QStringLiteral("PRAGMA max_page_count = %1").arg(pages > 0 ? pages : 1073741823));
    }
    return replaced;
}

void UserDB::applyPageLimit()
{
    if (pageLimit() > 0)
        commonPlainQuery(QStringLiteral("PRAGMA max_page_count = %1").arg(pageLimit()));
}

int UserDB::pageCount()
{
    const auto r = commonPlainQuery(QStringLiteral("PRAGMA page_count"));
    return r && r->hasRows() ? r->first().value(0).toInt() : 0;
}

void UserDB::validateDatabase(const QString& sku, const QString& app)
{
    validateEditionRows(QStringLiteral("UserDB:validateDatabase"), SELECT_SETTING, QStringLiteral("setting_value"), sku,
                        app);
}

void UserDB::reinstall(const QString& sku, const QString& app)
{
    if (QFileInfo::exists(filePath())) {
        if (isOpen())
            dispose();
        QFile::remove(filePath());
    }
    install(sku, app);  // which removes what was beside the file
}

void UserDB::close()
{
    dispose();
}

void UserDB::closeAtExit()
{
    if (!SingleInstance<UserDB>::exists())
        return;
    UserDB& db = it();
    // An opening still under way on its worker ends first; nobody asked for what it found.
    if (db._background.valid()) {
        try {
            db._background.get();
        } catch (...) {
        }
    }
    if (db.isOpen())
        db.close();
}
