#pragma once
#include <QString>
#include <stdexcept>

// Raised by the transaction operations when the engine refuses BEGIN, COMMIT, ROLLBACK or a
// savepoint, or when there is no connection; the query operations never raise.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
