/*
 * Ties a scope to one level of the database's transaction nesting. The constructor begins a level
 * and notes its depth and the connection's serial; ending it later requires both to still match,
 * so a stale guard never touches a newer connection or another level.
 */
#include "model/Transaction.h"

#include "Log.h"
#include "model/DatabaseBase.h"
#include "model/DatabaseError.h"

Transaction::Transaction(DatabaseBase& db) : _db(db), _level(db.transactionDepth() + 1), _serial(db.connectionSerial())
{
    _db.beginTransaction();
    _level = _db.transactionDepth();
}

Transaction::~Transaction()
{
    if (!isActive())
        return;
    // Destructors are noexcept by default, so an exception leaving here would end the program.
    try {
        _db.rollbackTransaction();
    } catch (const std::exception& e) {
        Log::it().error(QStringLiteral("Transaction:rollback"), QString::fromUtf8(e.what()));
    }
}

bool Transaction::isActive() const
{
    // Gone when committed or rolled back, when the connection changed, or when an
    // enclosing level was already unwound.
    return !_done && _db.isOpen() && _db.connectionSerial() == _serial && _db.transactionDepth() == _level;
}

void Transaction::commit()
{
    if (!isActive()) {
        _done = true;
        throw DatabaseError(QStringLiteral("The transaction is no longer open"));
    }
    // Set before the call, since commitTransaction may throw and the destructor must not then roll
    // back again.
    _done = true;
    _db.commitTransaction();
}

void Transaction::rollback()
{
    if (!isActive()) {
        _done = true;
        return;
    }
    _done = true;
    _db.rollbackTransaction();
}
