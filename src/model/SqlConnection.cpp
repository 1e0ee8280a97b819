#include "model/SqlConnection.h"

#ifndef SQLITE_HAS_CODEC
#error "SQLITE_HAS_CODEC must be defined: the databases are encrypted"
#endif
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <memory>

namespace {
struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

QString engineMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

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
        return sqlite3_bind_blob64(s, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(s, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
            == SQLITE_OK;
    }
    }
}

QVariant columnValue(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                          sqlite3_column_bytes(s, i)));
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
} // namespace

SqlConnection::~SqlConnection()
{
    close();
}

SqlConnection::SqlConnection(SqlConnection&& other) noexcept : _db(other._db)
{
    other._db = nullptr;
}

SqlConnection& SqlConnection::operator=(SqlConnection&& other) noexcept
{
    if (this != &other) {
        close();
        _db = other._db;
        other._db = nullptr;
    }
    return *this;
}

bool SqlConnection::open(const QString& path, Mode mode, const QByteArray& key, QString* error)
{
    close();
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    else if (mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        setError(error, engineMessage(db, rc));
        sqlite3_close(db); // the engine hands out a handle even when it fails
        return false;
    }
    _db = db;
    if (!key.isEmpty()) {
        const int krc = sqlite3_key(_db, key.constData(), int(key.size()));
        if (krc != SQLITE_OK) {
            setError(error, engineMessage(_db, krc));
            close();
            return false;
        }
    }
    return true;
}

bool SqlConnection::close(QString* error)
{
    if (!_db)
        return true;
    sqlite3* db = _db;
    _db = nullptr;
    const int rc = sqlite3_close(db);
    if (rc == SQLITE_OK)
        return true;
    setError(error, engineMessage(db, rc));
    sqlite3_close_v2(db); // let the engine finish closing once nothing holds it
    return false;
}

bool SqlConnection::autocommit() const
{
    return !_db || sqlite3_get_autocommit(_db) != 0;
}

bool SqlConnection::exec(const QString& sql, QString* error)
{
    return execute(SqlStatement(sql), error).has_value();
}

std::optional<QueryResult> SqlConnection::execute(const SqlStatement& statement, QString* error)
{
    if (!_db) {
        setError(error, QStringLiteral("No connection to database"));
        return std::nullopt;
    }
    const QByteArray text = statement.sql().toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(_db, text.constData(), int(text.size()), &raw, &tail);
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK) {
        setError(error, engineMessage(_db, rc));
        return std::nullopt;
    }
    if (!stmt) {
        setError(error, QStringLiteral("The specified query is empty."));
        return std::nullopt;
    }
    // Whatever follows the first statement must be blanks or comments only.
    const char* end = text.constData() + text.size();
    if (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const int trc = sqlite3_prepare_v2(_db, tail, int(end - tail), &next, nullptr);
        StatementPtr nextStmt(next);
        if (trc != SQLITE_OK || nextStmt) {
            setError(error, QStringLiteral("Only one statement may be run at a time: ") + QString::fromUtf8(tail).trimmed());
            return std::nullopt;
        }
    }

    // Bind by name; an unknown name or a parameter left without a value is a fault.
    const int count = sqlite3_bind_parameter_count(stmt.get());
    std::vector<bool> bound(size_t(count) + 1, false);
    for (const auto& [name, value] : statement.parameters()) {
        const int index = sqlite3_bind_parameter_index(stmt.get(), name.toUtf8().constData());
        if (index == 0) {
            setError(error, QStringLiteral("Unknown parameter ") + name);
            return std::nullopt;
        }
        if (!bindValue(stmt.get(), index, value)) {
            setError(error, engineMessage(_db, SQLITE_ERROR));
            return std::nullopt;
        }
        bound[size_t(index)] = true;
    }
    for (int i = 1; i <= count; ++i) {
        if (!bound[size_t(i)]) {
            const char* name = sqlite3_bind_parameter_name(stmt.get(), i);
            setError(error, QStringLiteral("No value for parameter ") + (name ? QString::fromUtf8(name) : QString::number(i)));
            return std::nullopt;
        }
    }

    QueryResult result;
    const int columns = sqlite3_column_count(stmt.get());
    std::shared_ptr<QStringList> names;
    if (columns > 0) {
        names = std::make_shared<QStringList>();
        for (int i = 0; i < columns; ++i)
            names->append(QString::fromUtf8(sqlite3_column_name(stmt.get(), i)));
    }
    const int totalBefore = sqlite3_total_changes(_db);
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        QVector<QVariant> values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values.append(columnValue(stmt.get(), i));
        result.rows.emplace_back(names, std::move(values));
    }
    if (rc != SQLITE_DONE) {
        setError(error, engineMessage(_db, rc));
        return std::nullopt;
    }
    // sqlite3_changes() keeps the count of an earlier write across a SELECT; the difference
    // of the running total belongs to this statement alone.
    result.changes = columns > 0 ? 0 : qint64(sqlite3_total_changes(_db) - totalBefore);
    result.lastInsertId = qint64(sqlite3_last_insert_rowid(_db));
    return result;
}
