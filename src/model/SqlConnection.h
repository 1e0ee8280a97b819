#pragma once
#include "model/QueryResult.h"
#include "model/SqlStatement.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// What the engine's result code says of the file itself: it cannot be written (a read-only
// file or folder, a storage that refuses or fails writes), there is no space left, or it is
// damaged (not a database, or pages that do not read back as written).
enum class StorageFault { None, CannotWrite, Full, Damaged };

// One connection of the SQLCipher engine; closed when the object goes. Move-only.
// It runs one statement at a time. A statement is compiled once per connection and kept for
// the next run of the same text (reset between runs, so none is ever left running); the
// least recently used ones are dropped beyond a few dozen, and all of them before closing.
class SqlConnection {
public:
    enum class Mode { Create, ReadWrite, ReadOnly };

    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(SqlConnection&& other) noexcept;
    SqlConnection& operator=(SqlConnection&& other) noexcept;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens the file; with a key (the raw bytes, handed to sqlite3_key only) the file is
    // encrypted. On failure the connection stays closed and error holds the engine's text.
    bool open(const QString& path, Mode mode, const QByteArray& key, QString* error);
    // Closes; a refusal of the engine is reported, and the connection is gone either way.
    bool close(QString* error = nullptr);
    // Closes without writing a write-ahead log back into the database file: both files stay
    // byte for byte as they are (for a file found damaged, or one whose checks failed).
    bool closeKeepingFiles(QString* error = nullptr);
    bool isOpen() const { return _db != nullptr; }

    // Runs one statement. Gives no value on failure, with the reason in error: the engine's
    // message, an unbound or unknown parameter, an empty text, or a second statement after
    // the first (never run silently cut).
    std::optional<QueryResult> execute(const SqlStatement& statement, QString* error);
    // Runs SQL text without parameters, throwing nothing; false with the reason on failure.
    bool exec(const QString& sql, QString* error = nullptr);

    // True when no transaction is open (the engine's autocommit mode).
    bool autocommit() const;
    // True when the engine opened the file for reading only (a file or folder that refuses
    // writes, although writing was asked for).
    bool isReadOnly() const;

    // The engine's extended result code of the last failure (of open, execute or exec);
    // 0 when the last failure was this class's own (an unbound parameter, a refused write).
    int lastErrorCode() const { return _lastCode; }
    // The storage fault an extended result code stands for.
    static StorageFault faultOf(int code);
    // True when the statement of the last failure would have changed the file.
    bool lastFailureWasWrite() const { return _lastWasWrite; }
    // While on, a statement that would change the file is not run: it fails with the reason
    // given (transaction control and reads still run).
    void refuseWrites(const QString& reason) { _refusal = reason; }
    void allowWrites() { _refusal.clear(); }
    sqlite3* handle() const { return _db; }

    // Compiled statements held for reuse (for tests and benchmarks).
    int cachedStatementCount() const { return int(_statements.size()); }

    // Runs of statements that write the table (its name in lower case), a trigger's writes
    // included, counted as they start; and runs that may have undone written rows: a rollback,
    // or a statement that failed (after which the engine may have ended the transaction
    // itself). What was read from a table earlier is known to be as the file holds it as long
    // as both stay the same.
    quint64 writesTo(const QString& table) const { return _writes.value(table); }
    quint64 undoCount() const { return _undos; }

    // What the engine's authorizer tells of the statement being compiled.
    struct Compiling {
        bool active = false;
        QStringList writes;
        bool undoes = false;
    };

private:
    struct Compiled {
        sqlite3_stmt* statement = nullptr;
        std::shared_ptr<const QStringList> columns;
        quint64 lastUse = 0;
        QStringList writes;
        bool undoes = false;
    };
    static constexpr int CACHE_LIMIT = 64;

    // The compiled statement of the text, from the cache or made now; nullptr with the reason.
    Compiled* compiled(const QString& sql, QString* error);
    void dropStatements();

    sqlite3* _db = nullptr;
    QHash<QString, Compiled> _statements;
    quint64 _uses = 0;
    int _lastCode = 0;
    bool _lastWasWrite = false;
    QString _refusal;
    QHash<QString, quint64> _writes;
    quint64 _undos = 0;
    // On the heap: the engine holds its address, which must outlive a move of this object.
    std::unique_ptr<Compiling> _compiling;
};
