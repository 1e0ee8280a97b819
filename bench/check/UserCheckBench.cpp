// The engine's quick check of user.db, run at every opening, on three files: the sample's
// (its question copy, no study), the same with a study of 3,000 answers, and one over content a
// hundred times the sample's size with 5,000 answers. Each round times the check alone on a
// fresh connection of its own and the whole opening of the file (key, settings, check,
// edition); the summary gives the medians.
//
//   bench_check [rounds]        (21 by default)
#include "BareConnection.h"
#include "ConsoleTool.h"
#include "ContentWriter.h"
#include "Identities.h"
#include "SyntheticGuide.h"
#include "Timing.h"
#include "model/DatabaseBase.h"
#include "model/SqlConnection.h"
#include "model/Transaction.h"
#include "suite/AppPaths.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_MC";

// Answered rows of one study, as a session of that many questions leaves them.
void answer(int count)
{
    UserDB& db = UserDB::it();
    must(db.commonPreparedQuery(
               SqlStatement(QStringLiteral("INSERT INTO session (app_type, start_time) VALUES ('jrvosket', 0)")))
             .has_value(),
         "session");
    const auto session = db.commonPlainQuery(QStringLiteral("SELECT max(id) FROM session"));
    must(session && session->hasRows(), "session id");
    const int id = session->first().value(0).toInt();
    Transaction transaction(db);
    SqlStatement insert(QStringLiteral(
        "INSERT INTO question_set (session_id, question_id, ordinal, last_update, total_seconds, answer_id)"
        " VALUES (:session, :question, :ordinal, 1700000000000, 12, :answer)"));
    for (int i = 0; i < count; ++i) {
        insert.bind(":session", id).bind(":question", 1000 + i).bind(":ordinal", i).bind(":answer", 4000 + i);
        must(db.commonPreparedQuery(insert).has_value(), "answer");
    }
    transaction.commit();
}

// The user database's place is fixed once it is first used: each size's file is kept in a
// folder of its own and moved into place for its turn.
QString g_storage;

void move(const QString& from, const QString& to)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        const QString source = QDir(from).filePath(UserDB::fileNameOnDisk() + suffix);
        if (QFile::exists(source))
            must(QFile::rename(source, QDir(to).filePath(UserDB::fileNameOnDisk() + suffix)), "cannot move the file");
    }
}

struct Size {
    const char* name;
    QString folder;  // where its file is kept
    int answers;
    std::vector<double> check, open;
    qint64 bytes = 0;
};

// A user.db in the size's folder over the content, with its answers.
void build(Size& size, const QString& content, const QString& installed)
{
    ContentDB::it().close();
    QFile::remove(installed);
    must(QFile::copy(content, installed), "cannot copy the content into place");
    UserDB::it().install(SKU, APP);
    ContentDB::it().open(SKU, APP);
    QuestionReference::refresh();
    if (size.answers > 0)
        answer(size.answers);
    UserDB::it().close();
    size.bytes = QFileInfo(QDir(g_storage).filePath(UserDB::fileNameOnDisk())).size();
    move(g_storage, size.folder);
}

void measure(Size& size)
{
    move(size.folder, g_storage);
    const QString file = QDir(g_storage).filePath(UserDB::fileNameOnDisk());
    {
        SqlConnection c;
        QString error;
        if (!c.open(file, SqlConnection::Mode::ReadWrite, KeySource::key(), &error))
            throw std::runtime_error(("open: " + error).toStdString());
        for (const char* s :
             {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 2048", "PRAGMA kdf_iter = 64000"})
            if (!c.exec(QString::fromLatin1(s), &error))
                throw std::runtime_error(("settings: " + error).toStdString());
        // The key is derived at the first read: not the check's cost.
        must(c.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), &error), "probe");
        QElapsedTimer clock;
        clock.start();
        const auto r = c.execute(SqlStatement(QStringLiteral("PRAGMA quick_check")), &error);
        const double t = ms(clock);
        must(r && r->hasRows() && r->first().value(0).toString() == QLatin1String("ok"), "check");
        size.check.push_back(t);
    }
    QElapsedTimer clock;
    clock.start();
    UserDB::it().open(SKU, APP);
    size.open.push_back(ms(clock));
    UserDB::it().close();
    move(g_storage, size.folder);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startConsoleTool();
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    registerIdentities();
    const QString install = QDir(root.path()).filePath(QStringLiteral("install"));
    QDir().mkpath(install);
    AppPaths::setInstallFolder(install);
    const QString installed = QDir(install).filePath(ContentDB::fileNameOnDisk());
    g_storage = QDir(root.path()).filePath(QStringLiteral("storage"));
    QDir().mkpath(g_storage);
    AppPaths::setStorageFolder(g_storage);
    auto folder = [&](const char* name) {
        const QString f = QDir(root.path()).filePath(QLatin1String(name));
        QDir().mkpath(f);
        return f;
    };
    std::vector<Size> sizes{{"sample", folder("sample"), 0, {}, {}},
                            {"sample + 3,000 answers", folder("answers"), 3000, {}, {}},
                            {"100 x sample + 5,000", folder("large"), 5000, {}, {}}};
    try {
        const QString sample =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../content/DOV/jrvosket/content.db"));
        must(QFile::exists(sample), "no sample content; build the target content first");
        const QString large = QDir(root.path()).filePath(QStringLiteral("large.db"));
        // The sample's 12 chapters hold about 41 questions each; a hundred times as many.
        ContentWriter::write(SyntheticGuide::make(12, 1367), large, SKU, APP);
        build(sizes[0], sample, installed);
        build(sizes[1], sample, installed);
        build(sizes[2], large, installed);
        ContentDB::it().close();
        for (int r = 0; r < rounds + 1; ++r) {
            for (Size& size : sizes) {
                measure(size);
                if (r == 0) {  // the first round only warms up
                    size.check.clear();
                    size.open.clear();
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_check: %s\n", e.what());
        return 1;
    }
    std::printf("\n%d rounds; medians in ms\n", rounds);
    std::printf("%-24s %10s %12s %14s %8s\n", "user.db", "KiB", "quick check", "whole opening", "share");
    for (const Size& size : sizes) {
        const double check = median(size.check), open = median(size.open);
        std::printf("%-24s %10.0f %12.3f %14.3f %7.1f%%\n", size.name, size.bytes / 1024.0, check, open,
                    open > 0 ? 100 * check / open : 0.0);
    }
    return 0;
}
