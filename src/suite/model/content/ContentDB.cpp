/*
 * Opens the content file, checks it against the expected edition and app, and caches the question
 * spans by type. A connection may be prepared ahead on a worker thread; open() then adopts it
 * instead of opening the file itself. The cache outlives close() and is dropped in open() when the
 * file's fingerprint differs or the opening fails.
 */
#include "suite/model/content/ContentDB.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/AppPaths.h"
#include "suite/model/content/QuestionFingerprint.h"

#include <QDir>
#include <QFileInfo>

namespace {
const struct SingletonLock {
} lock;

const QString SELECT_REGISTRATION = QStringLiteral("SELECT reg_value FROM registration WHERE reg_key = :key");
}  // namespace

ContentDB::ContentDB(const void* key) : DatabaseBase(QDir(AppPaths::installFolder()).filePath(fileNameOnDisk()))
{
    requireSingletonLock(key, &lock, "ContentDB");
}

ContentDB& ContentDB::it()
{
    return SingleInstance<ContentDB>::get([] { return new ContentDB(&lock); });
}

void ContentDB::open(const QString& sku, const QString& app)
{
    // Taking the result empties the future, so a further open() goes to the file directly.
    const bool opened = _background.valid() ? adoptDatabase(_background.get()) : openDatabase(Access::ReadOnly);
    if (!opened) {
        _spans.clear();
        throw AppError(QStringLiteral("ContentDB:open"), AppErrorIdentity::OPEN_DATABASE_FAILED,
                       {QFileInfo(filePath()).absoluteFilePath()});
    }
    try {
        validateDatabase(sku, app);
    } catch (...) {
        // The file may not be the one the spans came from, so they go along with the connection
        // before the error is passed on.
        _spans.clear();
        dispose();
        throw;
    }
    // Spans read for the same questions stay; any others go.
    const QString print = storedFingerprint();
    // Two empty prints do not count as a match: nothing would show that the questions are the
    // same.
    if (print.isEmpty() || print != _spansPrint)
        _spans.clear();
    _spansPrint = print;
}

QString ContentDB::storedFingerprint()
{
    const auto stored = commonPreparedQuery(
        SqlStatement(SELECT_REGISTRATION, {{":key", QuestionFingerprint::registrationKey()}}));
    return stored && stored->rowCount() == 1 ? stored->first().toString(QStringLiteral("reg_value")) : QString();
}

const QuestionSpans* ContentDB::questionSpans(int typeId)
{
    if (!isOpen())
        return nullptr;
    auto found = _spans.find(typeId);
    if (found == _spans.end()) {
        const auto result = commonPreparedQuery(SqlStatement(QuestionSpans::query(), {{":type", typeId}}));
        // A failed read is not cached, so the next call tries again.
        if (!result)
            return nullptr;
        found = _spans.emplace(typeId, QuestionSpans::fromRows(*result)).first;
    }
    return &found->second;
}

void ContentDB::validateDatabase(const QString& sku, const QString& app)
{
    validateEditionRows(QStringLiteral("ContentDB:validateDatabase"), SELECT_REGISTRATION, QStringLiteral("reg_value"),
                        sku, app);
}

void ContentDB::close()
{
    dispose();
}

void ContentDB::openInBackground()
{
    if (_background.valid() || isOpen())
        return;
    // The path is copied into the task, so the worker reads no member of this object.
    _background = std::async(std::launch::async, [path = filePath()] { return prepareConnection(path, true); });
}

void ContentDB::dropBackgroundOpen()
{
    if (_background.valid())
        _background.get();
}
