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
    std::optional<QuestionSpans> spans;
    bool opened = false;
    if (_background.valid()) {
        Background background = _background.get();
        spans = std::move(background.spans);
        opened = adoptDatabase(std::move(background.prepared));
    } else {
        opened = openDatabase(Access::ReadOnly);
    }
    if (!opened) {
        _spans.reset();
        throw AppError(QStringLiteral("ContentDB:open"), AppErrorIdentity::OPEN_DATABASE_FAILED,
                       {QFileInfo(filePath()).absoluteFilePath()});
    }
    try {
        validateDatabase(sku, app);
    } catch (...) {
        _spans.reset();
        dispose();
        throw;
    }
    // Spans read for the same questions stay; any others go.
    const QString print = storedFingerprint();
    if (spans)
        _spans = std::move(spans);
    else if (print.isEmpty() || print != _spansPrint)
        _spans.reset();
    _spansPrint = print;
}

QString ContentDB::storedFingerprint()
{
    const auto stored = commonPreparedQuery(
        SqlStatement(SELECT_REGISTRATION, {{":key", QuestionFingerprint::registrationKey()}}));
    return stored && stored->rowCount() == 1 ? stored->first().toString(QStringLiteral("reg_value")) : QString();
}

const QuestionSpans* ContentDB::questionSpans()
{
    if (!isOpen())
        return nullptr;
    if (!_spans) {
        const auto result = commonPlainQuery(QuestionSpans::query());
        if (!result)
            return nullptr;
        _spans = QuestionSpans::fromRows(*result);
    }
    return &*_spans;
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
    _background = std::async(std::launch::async, [path = filePath()] {
        Background background{prepareConnection(path, true), std::nullopt};
        if (background.prepared.ok) {
            // Off the main thread, on the connection it is about to hand over; a failure is left
            // for the first call, which logs it.
            QString error;
            if (const auto result = background.prepared.connection.execute(SqlStatement(QuestionSpans::query()),
                                                                           &error))
                background.spans = QuestionSpans::fromRows(*result);
        }
        return background;
    });
}

void ContentDB::dropBackgroundOpen()
{
    if (_background.valid())
        _background.get();
}
