#pragma once
#include "model/QueryResult.h"
#include "model/SqlConnection.h"
#include "model/SqlStatement.h"

#include <QByteArray>
#include <QString>
#include <optional>

// One encrypted database file and at most one connection to it.
//
// Query operations never raise: a failure is logged at error level under
// "TvxDatabase:executePreparedQuery" and gives no value. A run that matched nothing gives a
// result without rows. Transactions raise DatabaseError; use the Transaction guard
// (model/Transaction.h) rather than the begin, commit and rollback calls directly.
//
// Every create and open derives the 16-byte key from the build's seed and multiplier and
// hands it to the engine only; it is never logged, shown or kept. Page size 2048 and
// automatic compaction off are set before the first read, and a probe read proves the key
// (a wrong key or a file that is not a database fails the open, not a later query).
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

    bool isOpen() const { return _connection.isOpen(); }
    const QString& filePath() const { return _filePath; }
    QString fileName() const;
    QString fileUrl() const;

protected:
    enum class Access { ReadWrite, ReadOnly };

    // Make a new file (fails when it exists) / open an existing one; true when a validated
    // connection is held. Both log as the base's operations do.
    bool createDatabase();
    bool openDatabase(Access access = Access::ReadWrite);
    // Close the held connection (a warning when there is none).
    void dispose();

    // Checks the rows "SKU" and "App" that both databases carry: `lookup` selects the value
    // column `valueColumn` for the bound ":key". Raises the missing or mismatched error at
    // `location`; a row that is absent, repeated or unreadable counts as missing.
    void validateEditionRows(const QString& location, const QString& lookup, const QString& valueColumn,
                             const QString& sku, const QString& app);
    static QByteArray generateKey(const QByteArray& seed);
    static int hexToInt(int n);

    const QByteArray _theSeed;

private:
    bool connect(SqlConnection::Mode mode, QString* error);
    void runTransactionStatement(const QString& location, const QString& sql);
    void closeConnection();
    static quint64 nextSerial();

    const QString _filePath;
    SqlConnection _connection;
    int _depth = 0;
    quint64 _serial = 0;
};
