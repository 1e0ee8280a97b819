// db-dump FILE: prints an encrypted database of the app (user.db or content.db) as SQL text,
// its schema and then every row, for people who need to look inside one. It changes nothing:
// the file is copied, with the write-ahead log (or journal) a killed app leaves beside
// user.db, into a private temporary folder, and the copy is read with the log played back
// (reading a file in log mode in place would make files beside it).
#include "model/DatabaseBase.h"

#include "ConsoleTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const char* const SIDE_FILES[] = {"-wal", "-journal"};

class DumpedFile : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    bool open() { return openDatabase(); }

protected:
    // As the app holds user.db: the log's index in memory, no -shm file beside the copy.
    QStringList openingSettings() const override { return {QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")}; }
};

// The file and what stands beside it, copied into `folder`; the copy's path, or "" on failure.
QString copyWithSideFiles(const QString& file, const QString& folder)
{
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy))
        return QString();
    for (const char* suffix : SIDE_FILES) {
        const QString side = file + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !QFile::copy(side, copy + QLatin1String(suffix)))
            return QString();
    }
    return copy;
}

// Doubles inner quotes so that SQL reads the name as one identifier, even with spaces or keywords
// in it: a"b becomes "a""b".
QString quotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Turns a value into SQL text by its stored type. Null is tested first, as the type branches would
// otherwise print it as a value. Text doubles its single quotes: it's becomes 'it''s'.
QString literal(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        // 17 significant digits are enough to read back the same double; 0.1 prints as
        // 0.10000000000000001.
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + QLatin1Char('\'');
    default:
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

void out(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startConsoleTool();
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: db-dump FILE\n");
        return 2;
    }
    const QString file = QFileInfo(args[1]).absoluteFilePath();
    QTemporaryDir folder;  // made 0700
    const QString copy = QFileInfo(file).isFile() && folder.isValid() ? copyWithSideFiles(file, folder.path())
                                                                      : QString();
    DumpedFile db(copy);
    if (copy.isEmpty() || !db.open()) {
        std::fprintf(stderr, "db-dump: cannot open %s\n", qPrintable(args[1]));
        return 1;
    }
    const auto schema = db.commonPlainQuery(
        QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
    if (!schema)
        return 1;
    out(QStringLiteral("-- ") + QFileInfo(args[1]).fileName());
    out(QStringLiteral("BEGIN TRANSACTION;"));
    QStringList tables;
    bool hasSequence = false;
    for (const SqlRow& row : schema->rows) {
        const QString name = row.toString(QStringLiteral("name"));
        if (row.toString(QStringLiteral("type")) == QLatin1String("table") && name != QLatin1String("sqlite_sequence"))
            tables << name;
        if (name == QLatin1String("sqlite_sequence")) {
            hasSequence = true;
            continue;  // the engine makes it itself
        }
        out(row.toString(QStringLiteral("sql")) + QLatin1Char(';'));
    }
    if (hasSequence)
        tables << QStringLiteral("sqlite_sequence");
    for (const QString& table : tables) {
        const auto rows = db.commonPlainQuery(QStringLiteral("SELECT * FROM ") + quotedName(table)
                                              + QStringLiteral(" ORDER BY rowid"));
        if (!rows)
            return 1;
        for (const SqlRow& row : rows->rows) {
            QStringList values;
            for (int i = 0; i < row.size(); ++i)
                values << literal(row.value(i));
            out(QStringLiteral("INSERT INTO ") + quotedName(table) + QStringLiteral(" VALUES(")
                + values.join(QLatin1Char(',')) + QStringLiteral(");"));
        }
    }
    out(QStringLiteral("COMMIT;"));
    return 0;
}
