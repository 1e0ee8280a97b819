#pragma once
class DatabaseBase;

// Scoped transaction for every multi-row change:
//
//   Transaction t(UserDB::it());   // BEGIN, or a SAVEPOINT inside a caller's transaction
//   ... statements; throw on a failure ...
//   t.commit();                    // COMMIT / RELEASE; raises DatabaseError if refused
//
// Leaving the scope without commit() (an exception of any kind, an early return) rolls
// back. A refused commit is rolled back before the error is raised. Guards nest: an inner
// guard's rollback undoes only its own savepoint. Construction and commit() raise
// DatabaseError; the destructor never raises (a failed rollback is logged).
class Transaction {
public:
    explicit Transaction(DatabaseBase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Undo now rather than at scope exit; raises DatabaseError if the engine refuses.
    void rollback();
    bool isActive() const;

private:
    DatabaseBase& _db;
    int _level;
    unsigned long long _serial;
    bool _done = false;
};
