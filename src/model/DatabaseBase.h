#pragma once
#include "AppError.h"
#include "model/QueryResult.h"
#include "model/SqlConnection.h"
#include "model/SqlStatement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AppErrorIdentity;

// One encrypted database file and at most one connection to it.
//
// Query operations never raise: a failure is logged at error level under
// "TvxDatabase:executePreparedQuery" and gives no value. A run that matched nothing gives a
// result without rows. Transactions raise DatabaseError; use the Transaction guard
// (model/Transaction.h) rather than the begin, commit and rollback calls directly.
//
// Every create and open derives the 16-byte key from the build's seed and multiplier and
// hands it to the engine only (or the engine's key derived from it, see rawKey); it is never
// logged, shown or kept. Page size 2048 and
// automatic compaction off are set before the first read, and a probe read proves the key
// (a wrong key or a file that is not a database fails the open, not a later query).
//
// What the engine says of the file when a statement fails is kept (lastFault): it cannot be
// written, there is no space left, or it is damaged. A file found damaged refuses every
// further write on that connection. A step (beginStep to commitStep or endStep) is one
// transaction: its writes reach the file in one commit or not at all, and once a write has
// failed no further write of the step runs.
class DatabaseBase {
public:
    explicit DatabaseBase(QString filePath);
    virtual ~DatabaseBase();
    DatabaseBase(const DatabaseBase&) = delete;
    DatabaseBase& operator=(const DatabaseBase&) = delete;

    // Runs SQL text without parameters (as commonPreparedQuery).
    std::optional<QueryResult> commonPlainQuery(const QString& sql);
    // Runs one statement with its named parameters on this database's connection.
    std::optional<QueryResult> commonPreparedQuery(const SqlStatement& statement);

    // BEGIN / COMMIT / ROLLBACK at the outer level; inside an open transaction they become
    // SAVEPOINT / RELEASE / ROLLBACK TO, so a record can store its rows alone or inside a
    // caller's transaction. A commit the engine refuses is rolled back before the error is
    // raised, so no failure leaves a transaction open.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    // Open transaction levels: 0 none, 1 a transaction, 2 and more savepoints inside it.
    int transactionDepth() const { return _depth; }
    // Changes whenever the connection is replaced or closed, and is never the same for two
    // connections of the process: a guard begun on an earlier connection has nothing left to
    // commit or roll back, and what was cached for one connection is known stale.
    quint64 connectionSerial() const { return _serial; }
    // Runs on the held connection of statements that write the table (lower case), and of
    // those that may have undone written rows (SqlConnection::writesTo, undoCount): rows read
    // from the table are still as the file holds them while these and the serial stay the same.
    quint64 writesTo(const QString& table) const { return _connection.writesTo(table); }
    quint64 undoCount() const { return _connection.undoCount(); }

    // The storage fault of the last statement run here; None when it ran, or failed for
    // another reason. A write refused after an earlier failure carries that failure's fault.
    StorageFault lastFault() const { return _lastFault; }
    // The engine's text of the last failure.
    const QString& lastFailure() const { return _lastFailure; }
    // True once a statement of the held connection found the file damaged.
    bool isDamaged() const { return _damaged; }
    // Told once per connection when a statement finds the file damaged while it is in use
    // (not while it is being opened: opening raises). Gives the listener it replaced.
    using DamageListener = std::function<void()>;
    DamageListener setDamageListener(DamageListener listener);

    // One step of the app: opens the step's transaction (the records' own transactions
    // become savepoints inside it), and every write from here on stops at the first that
    // fails. A BEGIN the engine refuses is logged; the step's writes then commit one by one.
    void beginStep();
    // Commits the step's transaction when one is open; raises DatabaseError when the engine
    // refuses, with the step rolled back. The step itself goes on until endStep().
    void commitStep();
    // Undoes every write of the step; never raises (a refused rollback is logged).
    void rollbackStep();
    // Ends the step, committing what it wrote when its transaction is still open (a refused
    // commit is logged and rolled back: call commitStep() first to learn of it). Never raises.
    void endStep();
    // True while the step's transaction is open on the held connection.
    bool isStepOpen() const;
    // True when a write of the current step failed (or was refused after one did).
    bool stepWriteFailed() const { return _stepWriteFailed; }
    // The fault of the step's first failed write, else of the last statement.
    StorageFault stepFault() const { return _stepWriteFailed ? _refusalFault : _lastFault; }
    // Calls of beginStep and endStep so far: what shows that each input begins and ends one step.
    int stepsBegun() const { return _stepsBegun; }
    int stepsEnded() const { return _stepsEnded; }

    // The error a record raises after its statement here failed or found nothing: the
    // database's own error for a storage fault the engine reported (see faultError), else
    // the record's error. The record's arguments (its kind and key) and the engine's text go
    // to the error's detail, for the log line only.
    AppError failure(const QString& location, const AppErrorIdentity* identity, const QStringList& arguments) const;

    // The identity of the error a record raises for a storage fault of this database, which
    // names the file; nullptr keeps the record's own error.
    virtual const AppErrorIdentity* faultError(StorageFault fault) const;

    bool isOpen() const { return _connection.isOpen(); }
    const QString& filePath() const { return _filePath; }

    // A connection to a file opened and proven with the build's key (the key derivation is the
    // slow part of an open) by prepareConnection, which touches no database object and logs
    // nothing, so that it can run on a worker thread while the main thread opens another file.
    // The connection is then used from one thread at a time only: adoptDatabase hands it over.
    struct Prepared {
        SqlConnection connection;
        bool ok = false;
        bool missing = false;
        int errorCode = 0;
        QString error;
    };
    static Prepared prepareConnection(const QString& filePath, bool readOnly);

    // The engine's key for a file whose salt (its first 16 bytes) is `salt`, derived here from
    // the build's key in the raw form the engine takes ("x'<key><salt>'"): the engine then
    // derives nothing, and the file is the same as one keyed by the passphrase. It opens the
    // file as long as it is held: wipe it (wipeKey) once done.
    static QByteArray rawKey(const QByteArray& salt);
    static void wipeKey(QByteArray& key);
    // A salt for a new file, from the system's secure random source.
    static QByteArray newSalt();
    QString fileName() const;
    QString fileUrl() const;

protected:
    enum class Access { ReadWrite, ReadOnly };

    // Make a new file (fails when it exists) / open an existing one; true when a validated
    // connection is held. Both log as the base's operations do. With a raw key (rawKey) the
    // engine takes it in place of deriving the build's key.
    bool createDatabase(const QByteArray& raw = {});
    bool openDatabase(Access access = Access::ReadWrite, const QByteArray& raw = {});
    // openDatabase with a connection prepared for this file; logs as openDatabase does.
    bool adoptDatabase(Prepared prepared);
    // Close the held connection (a warning when there is none). Keeping the files leaves a
    // write-ahead log unwritten into the file (see SqlConnection::closeKeepingFiles).
    enum class Close { WriteBack, KeepFiles };
    void dispose(Close how = Close::WriteBack);

    // Checks the rows "SKU" and "App" that both databases carry: `lookup` selects the value
    // column `valueColumn` for the bound ":key". Raises the missing or mismatched error at
    // `location`; a row that is absent, repeated or unreadable counts as missing.
    void validateEditionRows(const QString& location, const QString& lookup, const QString& valueColumn,
                             const QString& sku, const QString& app);
    static QByteArray generateKey(const QByteArray& seed);
    static int hexToInt(int n);
    // While on, damage a statement finds is only raised, not told to the listener: opening
    // and its checks raise their own errors.
    void setOpening(bool opening) { _opening = opening; }
    // True when the held connection could only open the file for reading.
    bool isReadOnly() const { return _connection.isReadOnly(); }
    // Settings of this file's connections, run before the common ones and before anything
    // reads the file (what the first read decides, such as how the file is locked).
    virtual QStringList openingSettings() const { return {}; }

    const QByteArray _theSeed;

private:
    bool connect(SqlConnection::Mode mode, QString* error, const QByteArray& raw);
    void startConnection();
    // `settingsFirst` run before the common settings (the file's own openingSettings).
    static bool establish(SqlConnection& connection, const QString& filePath, SqlConnection::Mode mode,
                          const QByteArray& key, const QStringList& settingsFirst, QString* error);
    void noteFailure(const QString& message, bool write);
    void runTransactionStatement(const QString& location, const QString& sql);
    void closeConnection(Close how = Close::WriteBack);
    static quint64 nextSerial();

    const QString _filePath;
    SqlConnection _connection;
    int _depth = 0;
    quint64 _serial = 0;
    StorageFault _lastFault = StorageFault::None;
    QString _lastFailure;
    bool _damaged = false;
    bool _opening = false;
    bool _inStep = false;
    // The connection the step's transaction was begun on; 0 when the step has none.
    quint64 _stepSerial = 0;
    bool _stepWriteFailed = false;
    int _stepsBegun = 0;
    int _stepsEnded = 0;
    StorageFault _refusalFault = StorageFault::None;
    DamageListener _damageListener;
};
