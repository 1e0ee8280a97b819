#pragma once
#include "model/DatabaseBase.h"

#include <future>

// The study material, content.db in the app's install folder, read in place and never
// written (it is opened read-only). Open while a study session is current. The content
// records (ChapterData, QuestionData, ...) query ContentDB::it().
class ContentDB : public DatabaseBase {
public:
    explicit ContentDB(const void* lock);
    static ContentDB& it();

    static QString fileNameOnDisk() { return QStringLiteral("content.db"); }

    // Opens the file and checks its edition and app. Raises AppError:
    // OPEN_DATABASE_FAILED (also for a missing file or a wrong key), MISSING_SKU,
    // MISMATCHED_SKU, MISSING_APP, MISMATCHED_APP; after a failed check it is closed.
    void open(const QString& sku, const QString& app);
    void close();

    // Starts opening the file on a worker thread, so that its key is derived while the start
    // goes on (user.db is opened on a worker of its own); the next open() takes that
    // connection, waiting for it if need be.
    // Nothing else of this object is touched off the main thread.
    void openInBackground();
    // Waits for an open started in the background and drops its connection unused.
    void dropBackgroundOpen();

private:
    void validateDatabase(const QString& sku, const QString& app);

    std::future<Prepared> _background;
};
