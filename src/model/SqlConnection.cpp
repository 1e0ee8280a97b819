/*
 * Runs SQL text on one SQLCipher handle and turns each outcome into a QueryResult or an error text
 * with a code. A statement passes through execute, which takes its compiled form from a cache
 * keyed by the exact SQL text, binds by name, steps it to the end and leaves it reset for the next
 * run. While a text is first compiled, the engine's authorizer records which tables it writes and
 * whether it rolls back; execute adds that to the connection's counters at each run. Closing
 * finalizes the cached statements first, since the engine refuses to close a handle that still has
 * some.
 */
#include "model/SqlConnection.h"

#ifndef SQLITE_HAS_CODEC
#error "SQLITE_HAS_CODEC must be defined: the databases are encrypted"
#endif
#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {
struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// With a handle this reads the text of its latest failure, so it must be called before another
// engine call on that handle replaces it. Without one, only the general text for the code is
// available.
QString engineMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// The variant's own type chooses the storage class. Under Qt 6 a variant that holds a null QString
// is not itself null, so it is bound as empty text and not as SQL NULL.
bool bindValue(sqlite3_stmt* s, int index, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(s, index) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(s, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(s, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // The local array dies on return, long before the statement is stepped, so
        // SQLITE_TRANSIENT makes the engine take its own copy. The text case below needs the same.
        return sqlite3_bind_blob64(s, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(s, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
               == SQLITE_OK;
    }
    }
}

// Type and value belong to the row the statement stands on and must be read before the next step.
// Lengths are passed explicitly, so text and blobs keep embedded zero bytes; SQL NULL becomes an
// invalid QVariant.
QVariant columnValue(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)));
    default:
        return QVariant();
    }
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The engine's authorizer, asked about every action of a statement while it is compiled:
// notes the tables the statement writes and whether it rolls back. It allows everything.
int noteAction(void* context, int action, const char* first, const char* second, const char*, const char*)
{
    auto* compiling = static_cast<SqlConnection::Compiling*>(context);
    // Active only during the first compilation in compiled(). The check of trailing text, and the
    // engine compiling a statement again during a step, also come through here and must not alter
    // what was noted.
    if (!compiling || !compiling->active)
        return SQLITE_OK;
    const char* table = nullptr;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
        table = first;
        break;
    // For ALTER TABLE the engine passes the database name first and the table second, unlike the
    // actions above.
    case SQLITE_ALTER_TABLE:
        table = second;
        break;
    // A savepoint reports its operation in the same argument, so ROLLBACK TO counts as undoing
    // just as a full ROLLBACK does.
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        if (first && qstricmp(first, "ROLLBACK") == 0)
            compiling->undoes = true;
        break;
    default:
        break;
    }
    if (table) {
        const QString name = QString::fromUtf8(table).toLower();
        if (!compiling->writes.contains(name))
            compiling->writes.append(name);
    }
    return SQLITE_OK;
}
}  // namespace

SqlConnection::~SqlConnection()
{
    close();
}

// The handle's authorizer holds the address of the Compiling object, which stays the same because
// only the pointer to it moves. The source is left without a handle, so its destructor closes
// nothing.
SqlConnection::SqlConnection(SqlConnection&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _statements(std::move(other._statements)), _uses(other._uses),
      _lastCode(other._lastCode), _lastWasWrite(other._lastWasWrite), _refusal(std::move(other._refusal)),
      _writes(std::move(other._writes)), _undos(other._undos), _compiling(std::move(other._compiling))
{
    other._statements.clear();
}

SqlConnection& SqlConnection::operator=(SqlConnection&& other) noexcept
{
    if (this != &other) {
        // The old handle must be closed while its own statements and Compiling object are still
        // here; the assignments below replace both.
        close();
        _db = std::exchange(other._db, nullptr);
        _statements = std::move(other._statements);
        other._statements.clear();
        _uses = other._uses;
        _lastCode = other._lastCode;
        _lastWasWrite = other._lastWasWrite;
        _refusal = std::move(other._refusal);
        _writes = std::move(other._writes);
        _undos = other._undos;
        _compiling = std::move(other._compiling);
    }
    return *this;
}

// Replaces any connection already held, and a failure leaves none. Success does not prove the key,
// because sqlite3_key does not read the file: a wrong key shows only at the first read.
bool SqlConnection::open(const QString& path, Mode mode, const QByteArray& key, QString* error)
{
    close();
    // Without the create flag a missing file is an error and no empty one is made. Create mode
    // also accepts an existing file, so a caller that wants a new one has to check first.
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    else if (mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    _lastWasWrite = false;
    if (rc != SQLITE_OK) {
        _lastCode = db ? sqlite3_extended_errcode(db) : rc;
        setError(error, engineMessage(db, rc));
        sqlite3_close(db);  // the engine hands out a handle even when it fails
        return false;
    }
    _db = db;
    sqlite3_extended_result_codes(_db, 1);
    // Set once, before anything is compiled: setting it later would expire every statement.
    if (!_compiling)
        _compiling = std::make_unique<Compiling>();
    sqlite3_set_authorizer(_db, noteAction, _compiling.get());
    // The key has to be given before anything reads the file; an empty key skips this step.
    if (!key.isEmpty()) {
        const int krc = sqlite3_key(_db, key.constData(), int(key.size()));
        if (krc != SQLITE_OK) {
            _lastCode = krc;
            setError(error, engineMessage(_db, krc));
            close();
            return false;
        }
    }
    return true;
}

void SqlConnection::dropStatements()
{
    for (const Compiled& c : std::as_const(_statements))
        sqlite3_finalize(c.statement);
    _statements.clear();
}

// Gives true when there was nothing to close. Even when the engine refuses, the object no longer
// holds the handle. The use, write and undo counters and the refusal text are not reset here.
bool SqlConnection::close(QString* error)
{
    if (!_db)
        return true;
    dropStatements();
    sqlite3* db = _db;
    _db = nullptr;
    const int rc = sqlite3_close(db);
    if (rc == SQLITE_OK)
        return true;
    setError(error, engineMessage(db, rc));
    sqlite3_close_v2(db);  // let the engine finish closing once nothing holds it
    return false;
}

namespace {
// Stands in for the file layer's write method; the error makes the engine give up the write-back.
// refuseTruncate does the same for changes of the file's length.
int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64)
{
    return SQLITE_READONLY;
}
int refuseTruncate(sqlite3_file*, sqlite3_int64)
{
    return SQLITE_READONLY;
}

// The file layer's methods with writes refused, one copy for each layer seen.
const sqlite3_io_methods* withoutWrites(const sqlite3_io_methods* methods)
{
    // Connections close on more than one thread (user.db's opening runs on a worker).
    static std::mutex guard;
    const std::lock_guard<std::mutex> held(guard);
    // Copies live as long as the process, because open file objects point at them. They are held
    // by pointer so that their addresses stay put when the hash grows.
    static QHash<const sqlite3_io_methods*, std::shared_ptr<sqlite3_io_methods>> copies;
    std::shared_ptr<sqlite3_io_methods>& copy = copies[methods];
    if (!copy) {
        copy = std::make_shared<sqlite3_io_methods>(*methods);
        copy->xWrite = refuseWrite;
        copy->xTruncate = refuseTruncate;
    }
    return copy.get();
}
}  // namespace

bool SqlConnection::closeKeepingFiles(QString* error)
{
    // The engine writes the log back on closing, and has no switch for that in this version:
    // the database file's methods are swapped for ones that refuse writes, so the write-back
    // fails before its first page, and a log that was not written back is kept.
    sqlite3_file* file = nullptr;
    // The swap touches only this connection's object for the main database file; locking and
    // closing keep their usual methods. Without a connection it is skipped and close() gives true.
    if (_db && sqlite3_file_control(_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file
        && file->pMethods)
        file->pMethods = withoutWrites(file->pMethods);
    return close(error);
}

// No connection counts as no open transaction. The engine can roll a transaction back by itself
// after some errors, such as a full disk, so this may turn true without a ROLLBACK having been
// run.
bool SqlConnection::autocommit() const
{
    return !_db || sqlite3_get_autocommit(_db) != 0;
}

StorageFault SqlConnection::faultOf(int code)
{
    // These extended codes are picked out before the mask below hides them.
    // SQLITE_IOERR_SHORT_READ is 522, and 522 & 0xFF is 10, plain SQLITE_IOERR, which would be
    // reported as CannotWrite instead of Damaged.
    switch (code) {
    case SQLITE_IOERR_NOMEM:
        return StorageFault::None;
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
        return StorageFault::Damaged;
    default:
        break;
    }
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::Damaged;
    case SQLITE_FULL:
        return StorageFault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return StorageFault::CannotWrite;
    default:
        return StorageFault::None;
    }
}

// Can be true after a read-write open as well: the engine falls back to reading when the system
// write-protects the file.
bool SqlConnection::isReadOnly() const
{
    return _db && sqlite3_db_readonly(_db, "main") == 1;
}

bool SqlConnection::exec(const QString& sql, QString* error)
{
    return execute(SqlStatement(sql), error).has_value();
}

// Needs an open handle, which execute checks. The pointer leads into the cache and holds only
// until an entry is next added or removed, so it must not be kept beyond one run.
SqlConnection::Compiled* SqlConnection::compiled(const QString& sql, QString* error)
{
    const auto found = _statements.find(sql);
    if (found != _statements.end()) {
        found->lastUse = ++_uses;
        return &found.value();
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    *_compiling = Compiling{true, {}, false};
    const int rc = sqlite3_prepare_v2(_db, text.constData(), int(text.size()), &raw, &tail);
    _compiling->active = false;
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK) {
        _lastCode = sqlite3_extended_errcode(_db);
        setError(error, engineMessage(_db, rc));
        return nullptr;
    }
    // Text made of blanks or comments compiles without error but yields no statement. _lastCode
    // stays 0, so this is no storage fault.
    if (!stmt) {
        setError(error, QStringLiteral("The specified query is empty."));
        return nullptr;
    }
    // Whatever follows the first statement must be blanks or comments only.
    const char* end = text.constData() + text.size();
    // The rest is compiled but never run. For "SELECT 1; SELECT 2" it yields a statement and the
    // whole text is refused; for "SELECT 1; -- done" it yields nothing and passes.
    if (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const int trc = sqlite3_prepare_v2(_db, tail, int(end - tail), &next, nullptr);
        StatementPtr nextStmt(next);
        if (trc != SQLITE_OK || nextStmt) {
            setError(error,
                     QStringLiteral("Only one statement may be run at a time: ") + QString::fromUtf8(tail).trimmed());
            return nullptr;
        }
    }
    // Makes room only once the new text has compiled, so a faulty one evicts nothing. The entry
    // with the lowest use number goes: of 7, 3 and 9, the one with 3.
    if (_statements.size() >= CACHE_LIMIT) {
        auto oldest = _statements.begin();
        for (auto it = _statements.begin(); it != _statements.end(); ++it)
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        sqlite3_finalize(oldest->statement);
        _statements.erase(oldest);
    }
    Compiled c;
    const int columns = sqlite3_column_count(stmt.get());
    if (columns > 0) {
        auto names = std::make_shared<QStringList>();
        for (int i = 0; i < columns; ++i)
            names->append(QString::fromUtf8(sqlite3_column_name(stmt.get(), i)));
        c.columns = std::move(names);
    }
    // From here the cache owns the statement; eviction or dropStatements finalizes it.
    c.statement = stmt.release();
    c.lastUse = ++_uses;
    c.writes = std::move(_compiling->writes);
    c.undoes = _compiling->undoes;
    return &_statements.insert(sql, c).value();
}

// A refusal, an unknown name or a missing value ends the run before the first step, with _lastCode
// still 0 and no counter changed.
std::optional<QueryResult> SqlConnection::execute(const SqlStatement& statement, QString* error)
{
    _lastCode = 0;
    _lastWasWrite = false;
    if (!_db) {
        setError(error, QStringLiteral("No connection to database"));
        return std::nullopt;
    }
    Compiled* c = compiled(statement.sql(), error);
    if (!c)
        return std::nullopt;
    sqlite3_stmt* stmt = c->statement;
    _lastWasWrite = sqlite3_stmt_readonly(stmt) == 0;
    // The engine reports COMMIT, ROLLBACK and savepoint statements as read-only, so a transaction
    // can still be ended while writes are refused.
    if (_lastWasWrite && !_refusal.isEmpty()) {
        setError(error, _refusal);
        return std::nullopt;
    }
    // Whatever happens below, the statement goes back reset and unbound, ready for its next run.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> ready(stmt, [](sqlite3_stmt* s) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    });

    // Bind by name; an unknown name or a parameter left without a value is a fault.
    const int count = sqlite3_bind_parameter_count(stmt);
    // Parameter indexes start at 1 and 0 means not found, so two parameters take three slots with
    // the first unused.
    std::vector<bool> bound(size_t(count) + 1, false);
    for (const auto& [name, value] : statement.parameters()) {
        const int index = sqlite3_bind_parameter_index(stmt, name.toUtf8().constData());
        if (index == 0) {
            setError(error, QStringLiteral("Unknown parameter ") + name);
            return std::nullopt;
        }
        if (!bindValue(stmt, index, value)) {
            setError(error, engineMessage(_db, SQLITE_ERROR));
            return std::nullopt;
        }
        bound[size_t(index)] = true;
    }
    // The engine would silently treat an unbound parameter as NULL. A plain "?" has no name to
    // bind by, so it ends up here and is reported by its number.
    for (int i = 1; i <= count; ++i) {
        if (!bound[size_t(i)]) {
            const char* name = sqlite3_bind_parameter_name(stmt, i);
            setError(error,
                     QStringLiteral("No value for parameter ") + (name ? QString::fromUtf8(name) : QString::number(i)));
            return std::nullopt;
        }
    }

    QueryResult result;
    const int columns = sqlite3_column_count(stmt);
    if (columns > 0 && (!c->columns || c->columns->size() != columns)) {
        // Compiled again by the engine after a change of the schema.
        auto names = std::make_shared<QStringList>();
        for (int i = 0; i < columns; ++i)
            names->append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        // A new list is made and the old one left alone, because rows given out earlier were built
        // with it.
        c->columns = std::move(names);
    }
    // Counted before the first step, so a run that fails midway or matches no row counts too.
    // Readers of the counters may see a change too many, but not miss one.
    for (const QString& table : std::as_const(c->writes))
        ++_writes[table];
    if (c->undoes)
        ++_undos;
    const int totalBefore = sqlite3_total_changes(_db);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVector<QVariant> values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values.append(columnValue(stmt, i));
        result.rows.emplace_back(c->columns, std::move(values));
    }
    // Rows read so far are dropped. The failure counts as an undo because the engine may have
    // taken back the statement's writes, or the whole transaction.
    if (rc != SQLITE_DONE) {
        ++_undos;
        _lastCode = sqlite3_extended_errcode(_db);
        setError(error, engineMessage(_db, rc));
        return std::nullopt;
    }
    // sqlite3_changes() keeps the count of an earlier write across a SELECT; the difference
    // of the running total belongs to this statement alone.
    result.changes = columns > 0 ? 0 : qint64(sqlite3_total_changes(_db) - totalBefore);
    result.lastInsertId = qint64(sqlite3_last_insert_rowid(_db));
    return result;
}
