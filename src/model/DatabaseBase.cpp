#include "model/DatabaseBase.h"

#include "AppError.h"
#include "AppErrorIdentity.h"
#include "BuildSettings.h"
#include "Log.h"
#include "model/DatabaseError.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <atomic>
#include <openssl/evp.h>
#include <utility>

namespace {
const QString QUERY_LOCATION = QStringLiteral("TvxDatabase:executePreparedQuery");

// Settings every connection gets before it reads anything. The cipher settings pin the
// file format so that a later library version reads the same files.
const char* const CONNECTION_SETTINGS[] = {
    "PRAGMA cipher_compatibility = 3",
    "PRAGMA cipher_page_size = 2048",
    "PRAGMA kdf_iter = 64000",
    "PRAGMA auto_vacuum = NONE",
};
// The engine's key derivation: PBKDF2 with HMAC-SHA1 (as kdf_iter above) to a 32-byte key,
// over a 16-byte salt.
constexpr int KDF_ITERATIONS = 64000;
constexpr int RAW_KEY_BYTES = 32;
constexpr int SALT_BYTES = 16;
// A wrong key is not refused by the open itself, only by the first read.
const QString PROBE = QStringLiteral("SELECT count(*) FROM sqlite_master");
const QString CIPHER_VERSION = QStringLiteral("PRAGMA cipher_version");
}  // namespace

quint64 DatabaseBase::nextSerial()
{
    // One count for every database object of the process, so that a serial never comes back
    // (user.db is opened on a worker thread while the main thread may open content.db).
    static std::atomic<quint64> last = 0;
    return ++last;
}

DatabaseBase::DatabaseBase(QString filePath) : _theSeed(BuildSettings::keySeed()), _filePath(std::move(filePath)) {}

DatabaseBase::~DatabaseBase() = default;

QString DatabaseBase::fileName() const
{
    return QFileInfo(_filePath).fileName();
}

QString DatabaseBase::fileUrl() const
{
    return QUrl::fromLocalFile(QFileInfo(_filePath).absoluteFilePath()).toString();
}

std::optional<QueryResult> DatabaseBase::commonPlainQuery(const QString& sql)
{
    return commonPreparedQuery(SqlStatement(sql));
}

std::optional<QueryResult> DatabaseBase::commonPreparedQuery(const SqlStatement& statement)
{
    // Cleared first, so that afterwards the fault speaks of this statement alone. Blank SQL and a
    // missing connection are turned down before the engine is asked and leave it at None.
    _lastFault = StorageFault::None;
    if (statement.sql().trimmed().isEmpty()) {
        _lastFailure = QStringLiteral("The specified query is empty.");
        Log::it().error(QUERY_LOCATION, _lastFailure);
        return std::nullopt;
    }
    if (!_connection.isOpen()) {
        _lastFailure = QStringLiteral("No connection to database");
        Log::it().error(QUERY_LOCATION, _lastFailure);
        return std::nullopt;
    }
    QString error;
    auto result = _connection.execute(statement, &error);
    if (!result) {
        Log::it().error(QUERY_LOCATION, error);
        noteFailure(error, _connection.lastFailureWasWrite());
    }
    return result;
}

// Records one failure and decides whether more writes may follow. Example inside a step: an INSERT
// fails with SQLITE_FULL, so the fault is Full, it is kept in _refusalFault and writes are
// refused. The next INSERT is turned down by the connection with code 0, which alone would read as
// None, so it reports the kept Full instead.
void DatabaseBase::noteFailure(const QString& message, bool write)
{
    _lastFailure = message;
    const int code = _connection.lastErrorCode();
    // A write the connection refused carries the fault of the failure that made it refuse.
    const bool refused = write && code == 0 && (_damaged || _stepWriteFailed);
    _lastFault = refused ? _refusalFault : SqlConnection::faultOf(code);
    // Just the first failed write of a step sets the refusal, so later refused writes cannot
    // overwrite the original cause.
    if (write && _inStep && !_stepWriteFailed) {
        _stepWriteFailed = true;
        _refusalFault = _lastFault;
        _connection.refuseWrites(QStringLiteral("Not written: an earlier change of this step failed"));
    }
    // Comes after the step check because damage outranks it: its message and fault replace those
    // of the step, and _damaged makes beginStep() and endStep() leave the refusal in place. A
    // failed read can trigger it as well as a write. It runs once per connection, so later
    // failures do not call the listener again.
    if (_lastFault == StorageFault::Damaged && !_damaged) {
        // Writing on would only spread the damage.
        _damaged = true;
        _refusalFault = StorageFault::Damaged;
        _connection.refuseWrites(QStringLiteral("Not written: the file is damaged"));
        // A local copy is called, so a listener that replaces itself through setDamageListener()
        // does not destroy the function while it runs. Nobody is told while _opening is set.
        if (const DamageListener listener = _opening ? DamageListener() : _damageListener)
            listener();
    }
}

DatabaseBase::DamageListener DatabaseBase::setDamageListener(DamageListener listener)
{
    return std::exchange(_damageListener, std::move(listener));
}

void DatabaseBase::beginStep()
{
    ++_stepsBegun;
    _inStep = true;
    _stepWriteFailed = false;
    if (!_damaged)
        _connection.allowWrites();
    _stepSerial = 0;
    if (!_connection.isOpen() || (_depth > 0 && !_connection.autocommit()))
        return;
    try {
        beginTransaction();
        _stepSerial = _serial;
    } catch (const DatabaseError&) {
        // Logged where it failed; the records' own transactions still keep each write whole.
    }
}

bool DatabaseBase::isStepOpen() const
{
    return _stepSerial != 0 && _stepSerial == _serial && _connection.isOpen() && _depth > 0
           && !_connection.autocommit();
}

void DatabaseBase::commitStep()
{
    if (!isStepOpen()) {
        _stepSerial = 0;
        return;
    }
    _stepSerial = 0;
    // A savepoint a caller left open is committed with the step: COMMIT ends every level.
    _depth = 1;
    commitTransaction();
}

void DatabaseBase::rollbackStep()
{
    if (!isStepOpen()) {
        _stepSerial = 0;
        return;
    }
    _stepSerial = 0;
    _depth = 1;
    try {
        rollbackTransaction();
    } catch (const DatabaseError&) {
        // Logged where it failed; the engine ends the transaction itself.
    }
}

void DatabaseBase::endStep()
{
    // What a step wrote without being committed or rolled back (an input refused, a history
    // change that saves nothing) is kept: the screen it stopped on shows it.
    ++_stepsEnded;
    try {
        commitStep();
    } catch (const DatabaseError&) {
        // Logged and rolled back where it failed.
    }
    _inStep = false;
    _stepWriteFailed = false;
    if (!_damaged)
        _connection.allowWrites();
}

// The base has no identity of its own for a fault, so failure() falls back on the one its caller
// gave.
const AppErrorIdentity* DatabaseBase::faultError(StorageFault) const
{
    return nullptr;
}

// Prefers the cause to the symptom: if the last statement met a storage fault and faultError() has
// an identity for it, that one is returned with the file path, and the caller's arguments move
// into the detail beside _lastFailure. Call it before running another query, which would reset the
// fault.
AppError DatabaseBase::failure(const QString& location, const AppErrorIdentity* identity,
                               const QStringList& arguments) const
{
    const AppErrorIdentity* own = _lastFault == StorageFault::None ? nullptr : faultError(_lastFault);
    if (!own)
        return AppError(location, identity, arguments);
    AppError error(location, own, {QFileInfo(_filePath).absoluteFilePath()});
    error.setDetail(AppError::describe(arguments) + QStringLiteral(" - ") + _lastFailure);
    return error;
}

void DatabaseBase::startConnection()
{
    // A new connection starts with a clean record: what the last one found is no longer so.
    _lastFault = StorageFault::None;
    _damaged = false;
    _stepWriteFailed = false;
    _refusalFault = StorageFault::None;
    _connection.allowWrites();
}

bool DatabaseBase::establish(SqlConnection& connection, const QString& filePath, SqlConnection::Mode mode,
                             const QByteArray& key, const QStringList& settingsFirst, QString* error)
{
    if (!connection.open(filePath, mode, key, error))
        return false;
    // The file's own first: a setting of the common ones may read the file already.
    QStringList settings = settingsFirst;
    for (const char* setting : CONNECTION_SETTINGS)
        settings << QString::fromLatin1(setting);
    for (const QString& setting : std::as_const(settings)) {
        if (!connection.exec(setting, error))
            return false;
    }
    if (!connection.execute(SqlStatement(PROBE), error))
        return false;
    const auto version = connection.execute(SqlStatement(CIPHER_VERSION), error);
    if (!version || !version->hasRows() || version->first().value(0).toString().isEmpty()) {
        if (error)
            *error = QStringLiteral("The database engine does not encrypt");
        return false;
    }
    return true;
}

bool DatabaseBase::connect(SqlConnection::Mode mode, QString* error, const QByteArray& raw)
{
    startConnection();
    if (!establish(_connection, _filePath, mode, raw.isEmpty() ? generateKey(_theSeed) : raw, openingSettings(),
                   error)) {
        _lastFault = SqlConnection::faultOf(_connection.lastErrorCode());
        return false;
    }
    return true;
}

DatabaseBase::Prepared DatabaseBase::prepareConnection(const QString& filePath, bool readOnly)
{
    Prepared prepared;
    if (!QFileInfo(filePath).isFile()) {
        prepared.missing = true;
        return prepared;
    }
    const auto mode = readOnly ? SqlConnection::Mode::ReadOnly : SqlConnection::Mode::ReadWrite;
    prepared.ok = establish(prepared.connection, filePath, mode, generateKey(BuildSettings::keySeed()), {},
                            &prepared.error);
    if (!prepared.ok) {
        prepared.errorCode = prepared.connection.lastErrorCode();
        prepared.connection.close();
    }
    return prepared;
}

QByteArray DatabaseBase::newSalt()
{
    QByteArray salt(SALT_BYTES, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SALT_BYTES / 4);
    return salt;
}

QByteArray DatabaseBase::rawKey(const QByteArray& salt)
{
    if (salt.size() != SALT_BYTES)
        return {};
    QByteArray passphrase = generateKey(BuildSettings::keySeed());
    QByteArray key(RAW_KEY_BYTES, '\0');
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(passphrase.constData(), int(passphrase.size()),
                                          reinterpret_cast<const unsigned char*>(salt.constData()), SALT_BYTES,
                                          KDF_ITERATIONS, RAW_KEY_BYTES, reinterpret_cast<unsigned char*>(key.data()));
    wipeKey(passphrase);
    if (ok != 1) {
        wipeKey(key);
        return {};
    }
    QByteArray raw = QByteArrayLiteral("x'") + key.toHex() + salt.toHex() + QByteArrayLiteral("'");
    wipeKey(key);
    return raw;
}

void DatabaseBase::wipeKey(QByteArray& key)
{
    key.fill('\0');
    key.clear();
}

bool DatabaseBase::createDatabase(const QByteArray& raw)
{
    const QString location = QStringLiteral("DatabaseBase:createDatabase");
    Log::it().normal(location, QStringLiteral("Creating ") + fileUrl());
    if (QFileInfo::exists(_filePath)) {
        Log::it().error(location, QStringLiteral("The database already exists."));
        return false;
    }
    if (_connection.isOpen())
        dispose();
    QString error;
    _serial = nextSerial();
    if (!connect(SqlConnection::Mode::Create, &error, raw)) {
        Log::it().error(location,
                        QStringLiteral("Failed creating database: ") + fileUrl() + QStringLiteral(" - ") + error);
        if (_connection.isOpen())
            dispose();
        return false;
    }
    return true;
}

bool DatabaseBase::openDatabase(Access access, const QByteArray& raw)
{
    const QString location = QStringLiteral("DatabaseBase:openDatabase");
    Log::it().normal(location, QStringLiteral("Opening ") + fileUrl());
    if (!QFileInfo(_filePath).isFile()) {
        Log::it().error(location, QStringLiteral("The database does not exist."));
        return false;
    }
    if (_connection.isOpen())
        dispose();
    Log::it().debug(location, QStringLiteral("Attempting to open connection to database: ") + fileUrl());
    QString error;
    _serial = nextSerial();
    const auto mode = access == Access::ReadOnly ? SqlConnection::Mode::ReadOnly : SqlConnection::Mode::ReadWrite;
    if (!connect(mode, &error, raw)) {
        Log::it().error(location,
                        QStringLiteral("Failed opening database: ") + fileUrl() + QStringLiteral(" - ") + error);
        if (_connection.isOpen())
            dispose(Close::KeepFiles);
        return false;
    }
    return true;
}

bool DatabaseBase::adoptDatabase(Prepared prepared)
{
    const QString location = QStringLiteral("DatabaseBase:openDatabase");
    Log::it().normal(location, QStringLiteral("Opening ") + fileUrl());
    if (prepared.missing) {
        Log::it().error(location, QStringLiteral("The database does not exist."));
        return false;
    }
    if (_connection.isOpen())
        dispose();
    _serial = nextSerial();
    startConnection();
    if (!prepared.ok) {
        _lastFault = SqlConnection::faultOf(prepared.errorCode);
        Log::it().error(location, QStringLiteral("Failed opening database: ") + fileUrl() + QStringLiteral(" - ")
                                      + prepared.error);
        return false;
    }
    _connection = std::move(prepared.connection);
    return true;
}

void DatabaseBase::dispose(Close how)
{
    const QString location = QStringLiteral("DatabaseBase:dispose");
    if (!_connection.isOpen()) {
        Log::it().warning(location,
                          QStringLiteral("Attempted to dispose of a database that is not open: ") + fileName());
        return;
    }
    Log::it().debug(location, QStringLiteral("Disposing of database ") + fileName());
    // A file found damaged is left as it is: writing the log back could only spread it.
    closeConnection(_damaged ? Close::KeepFiles : how);
}

void DatabaseBase::closeConnection(Close how)
{
    QString error;
    if (!(how == Close::KeepFiles ? _connection.closeKeepingFiles(&error) : _connection.close(&error)))
        Log::it().error(QStringLiteral("DatabaseBase:dispose"), error);
    _depth = 0;
    _serial = nextSerial();
}

void DatabaseBase::runTransactionStatement(const QString& location, const QString& sql)
{
    if (!_connection.isOpen()) {
        Log::it().error(location, QStringLiteral("No connection to database"));
        throw DatabaseError(QStringLiteral("No connection to database"));
    }
    QString error;
    _lastFault = StorageFault::None;
    if (!_connection.exec(sql, &error)) {
        Log::it().error(location, error);
        // A refused COMMIT or RELEASE is a write that did not reach the file.
        noteFailure(error, sql.startsWith(QLatin1String("COMMIT")) || sql.startsWith(QLatin1String("RELEASE")));
        // What the person may read: the file's fault in plain words when the engine named one
        // (the engine's own text is in the log line above).
        const AppErrorIdentity* own = _lastFault == StorageFault::None ? nullptr : faultError(_lastFault);
        throw DatabaseError(own ? AppError(location, own, {QFileInfo(_filePath).absoluteFilePath()}).message() : error);
    }
}

// Level trace: the first call runs BEGIN and goes from 0 to 1, a nested one runs SAVEPOINT
// jrv_level_1 and goes to 2, the next uses jrv_level_2. Ending level n therefore names
// jrv_level_(n-1). The level rises after the statement has succeeded, so a throw leaves it
// unchanged.
void DatabaseBase::beginTransaction()
{
    const QString location = QStringLiteral("DatabaseBase:beginTransaction");
    if (_depth > 0 && _connection.autocommit())
        _depth = 0;  // the engine ended the transaction itself (after an I/O or disk-full error)
    if (_depth == 0)
        runTransactionStatement(location, QStringLiteral("BEGIN"));
    else
        runTransactionStatement(location, QStringLiteral("SAVEPOINT jrv_level_%1").arg(_depth));
    ++_depth;
}

void DatabaseBase::commitTransaction()
{
    const QString location = QStringLiteral("DatabaseBase:commitTransaction");
    // Level 0 lands here too: the engine refuses a COMMIT without a transaction, and the caller
    // gets the DatabaseError.
    if (_depth <= 1) {
        try {
            runTransactionStatement(location, QStringLiteral("COMMIT"));
        } catch (const DatabaseError&) {
            // A refused COMMIT leaves the transaction open; close it before reporting.
            if (_connection.isOpen() && !_connection.autocommit())
                _connection.exec(QStringLiteral("ROLLBACK"));
            _depth = 0;
            throw;
        }
        _depth = 0;
        return;
    }
    const QString savepoint = QStringLiteral("jrv_level_%1").arg(_depth - 1);
    try {
        runTransactionStatement(location, QStringLiteral("RELEASE ") + savepoint);
    } catch (const DatabaseError&) {
        // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow to remove
        // it. Both go straight to the connection, which keeps the recorded failure that of the
        // refused RELEASE. If autocommit is back on, the whole transaction is gone and so are its
        // levels.
        if (_connection.isOpen() && !_connection.autocommit()) {
            _connection.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
            _connection.exec(QStringLiteral("RELEASE ") + savepoint);
            --_depth;
        } else {
            _depth = 0;
        }
        throw;
    }
    --_depth;
}

void DatabaseBase::rollbackTransaction()
{
    const QString location = QStringLiteral("DatabaseBase:rollbackTransaction");
    if (_depth > 0 && _connection.isOpen() && _connection.autocommit()) {
        _depth = 0;  // nothing left to roll back: the engine already did
        return;
    }
    if (_depth <= 1) {
        _depth = 0;
        runTransactionStatement(location, QStringLiteral("ROLLBACK"));
        return;
    }
    const QString savepoint = QStringLiteral("jrv_level_%1").arg(_depth - 1);
    // Lowered before the statements run, so the level is already given up if one of them throws.
    --_depth;
    runTransactionStatement(location, QStringLiteral("ROLLBACK TO ") + savepoint);
    runTransactionStatement(location, QStringLiteral("RELEASE ") + savepoint);
}

// Reads the decimal digits of n as hexadecimal: 65 becomes 0x65, which is 101.
int DatabaseBase::hexToInt(int n)
{
    bool ok = false;
    const int value = QString::number(n).toInt(&ok, 16);
    return ok ? value : 0;
}

// Each key byte mixes a seed byte with its right neighbour, modulo 256. With seed bytes 65 and 66
// and a multiplier of 3 taken for illustration, the first is (101 * 3 + 102) & 0xFF = 405 & 0xFF =
// 149. The last byte has no neighbour and adds 0; seed bytes past the end count as 0, and those
// after the sixteenth are ignored. Changing this arithmetic makes existing files unreadable.
QByteArray DatabaseBase::generateKey(const QByteArray& seed)
{
    const int m = BuildSettings::keyMultiplier();
    QByteArray key(16, '\0');
    for (int i = 0; i < 16; ++i) {
        const int a = i < seed.size() ? hexToInt(uchar(seed.at(i))) : 0;
        const int b = (i + 1 < 16 && i + 1 < seed.size()) ? hexToInt(uchar(seed.at(i + 1))) : 0;
        key[i] = char((a * m + b) & 0xFF);
    }
    return key;
}

// A missing row goes through failure(), since the read may have met a storage fault that explains
// it better; a mismatch is raised directly because the value was read. SKU is checked first, so a
// file wrong in both reports the SKU.
void DatabaseBase::validateEditionRows(const QString& location, const QString& lookup, const QString& valueColumn,
                                       const QString& sku, const QString& app)
{
    auto read = [&](const QString& key) -> std::optional<QString> {
        const auto r = commonPreparedQuery(SqlStatement(lookup, {{":key", key}}));
        if (!r || r->rowCount() != 1)
            return std::nullopt;
        return r->first().toString(valueColumn);
    };
    // The messages name the file: the person has to find it to do something about it.
    const QStringList file{QFileInfo(_filePath).absoluteFilePath()};
    const auto storedSku = read(QStringLiteral("SKU"));
    if (!storedSku)
        throw failure(location, AppErrorIdentity::MISSING_SKU, file);
    if (*storedSku != sku)
        throw AppError(location, AppErrorIdentity::MISMATCHED_SKU, file);
    const auto storedApp = read(QStringLiteral("App"));
    if (!storedApp)
        throw failure(location, AppErrorIdentity::MISSING_APP, file);
    if (*storedApp != app)
        throw AppError(location, AppErrorIdentity::MISMATCHED_APP, file);
}
