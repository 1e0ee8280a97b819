#pragma once
#include "model/DatabaseBase.h"
#include "suite/model/content/QuestionSpans.h"

#include <future>
#include <unordered_map>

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

    // The questions of the type in each chapter, read at the first call for the type and held
    // across closing and opening again while the file carries the same question fingerprint (a
    // file without one is read again after each open). nullptr when closed or when they cannot
    // be read (logged).
    const QuestionSpans* questionSpans(int typeId);
    // Forgets them, so that the next call reads them again (for a benchmark of that read).
    void forgetQuestionSpans() { _spans.clear(); }
    // The question fingerprint its builder stored in the file; empty for a file without one.
    QString storedFingerprint();

private:
    void validateDatabase(const QString& sku, const QString& app);

    std::future<Prepared> _background;
    // By question type id; a map whose entries stay in place, so what questionSpans gave stays valid.
    std::unordered_map<int, QuestionSpans> _spans;
    // The question fingerprint of the file the spans were read from; empty: none.
    QString _spansPrint;
};
