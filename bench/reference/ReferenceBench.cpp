// The check that the user database's question copy still matches content.db, run at every
// opening of the content, on the sample guide and on a synthetic guide with a hundred times
// its questions; and the first copy of each. The two sizes take turns, round by round, on one
// user.db (each turn brings its own content.db into the install folder and copies it, not
// timed, before its checks are timed); the summary gives the medians.
//
//   bench_reference [rounds]        (9 rounds of 200 checks each)
#include "ConsoleTool.h"
#include "ContentWriter.h"
#include "Identities.h"
#include "SyntheticGuide.h"
#include "Timing.h"
#include "suite/AppPaths.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_MC";
constexpr int CHECKS = 200;

struct Size {
    const char* name;
    QString file;  // the content.db of this size, kept beside the install folder
    int questions = 0;
    std::vector<double> check, copy;
};

// Brings the size's content into the install folder and opens it with its copy made; gives the
// time of that first copy.
double bringIn(const Size& size, const QString& installed)
{
    ContentDB::it().close();
    QFile::remove(installed);
    if (!QFile::copy(size.file, installed))
        throw std::runtime_error("cannot copy the content into place");
    ContentDB::it().open(SKU, APP);
    QElapsedTimer clock;
    clock.start();
    if (!QuestionReference::refreshIfStale())
        throw std::runtime_error("the copy of the other size was taken for this one");
    return ms(clock);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startConsoleTool();
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    QTemporaryDir storage, install, sizes;
    if (!storage.isValid() || !install.isValid() || !sizes.isValid())
        return 2;
    AppPaths::setStorageFolder(storage.path());
    AppPaths::setInstallFolder(install.path());
    registerIdentities();
    const QString installed = QDir(install.path()).filePath(ContentDB::fileNameOnDisk());

    // The sample: its chapters and its number of questions of each type.
    const QString sample =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../content/DOV/jrvosket/content.db"));
    Size small{"sample", QDir(sizes.path()).filePath(QStringLiteral("sample.db")), 0, {}, {}};
    Size large{"100 x sample", QDir(sizes.path()).filePath(QStringLiteral("large.db")), 0, {}, {}};
    try {
        if (!QFile::copy(sample, small.file))
            throw std::runtime_error("no sample content; build the target content first");
        // The sample's 12 chapters hold about 41 questions each; a hundred times as many.
        large.questions = ContentWriter::write(SyntheticGuide::make(12, 1367), large.file, SKU, APP).questions;
        UserDB::it().install(SKU, APP);
        for (int r = 0; r < rounds + 1; ++r) {
            for (Size* size : {&small, &large}) {
                const double copy = bringIn(*size, installed);
                for (int i = 0; i < CHECKS; ++i) {
                    QElapsedTimer clock;
                    clock.start();
                    if (QuestionReference::refreshIfStale())
                        throw std::runtime_error("a current copy was rebuilt");
                    if (r > 0)
                        size->check.push_back(ms(clock));
                }
                if (r > 0)
                    size->copy.push_back(copy);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_reference: %s\n", e.what());
        return 1;
    }
    std::printf("\n%d rounds, %d checks a round; medians in ms\n", rounds, CHECKS);
    std::printf("%-14s %12s %12s\n", "content", "check", "first copy");
    for (const Size* size : {&small, &large})
        std::printf("%-14s %12.4f %12.2f\n", size->name, median(size->check), median(size->copy));
    std::printf("check at 100 x / at the sample: %.2f (goal: the same within noise)\n",
                median(large.check) / median(small.check));
    std::printf("(the large content holds %d questions)\n", large.questions);
    return 0;
}
