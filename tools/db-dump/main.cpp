// db-dump FILE: prints an encrypted database of the app (user.db or content.db) as SQL text,
// its schema and then every row, for people who need to look inside one. Read-only.
#include "model/DatabaseBase.h"

#include "ConsoleTool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {
// Opens the base class's database with the access fixed to ReadOnly, so main has no mode to
// choose.
class DumpedFile : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    bool open() { return openDatabase(Access::ReadOnly); }
};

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
    // The program name is args[0], so two entries mean one file. A file whose name starts with a
    // dash can be given as ./-name.
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: db-dump FILE\n");
        return 2;
    }
    DumpedFile db(QFileInfo(args[1]).absoluteFilePath());
    if (!db.open()) {
        std::fprintf(stderr, "db-dump: cannot open %s\n", qPrintable(args[1]));
        return 1;
    }
    // Indexes that SQLite makes for UNIQUE or PRIMARY KEY have a null sql and are left out; their
    // table's own statement brings them back.
    const auto schema = db.commonPlainQuery(
        QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
    if (!schema)
        return 1;
    out(QStringLiteral("-- ") + QFileInfo(args[1]).fileName());
    // If a row query fails later, the text ends without COMMIT, so replaying it does not keep half
    // the data.
    out(QStringLiteral("BEGIN TRANSACTION;"));
    QStringList tables;
    bool hasSequence = false;
    for (const SqlRow& row : schema->rows) {
        const QString name = row.toString(QStringLiteral("name"));
        if (row.toString(QStringLiteral("type")) == QLatin1String("table") && name != QLatin1String("sqlite_sequence"))
            tables << name;
        // SQLite reserves names starting with sqlite_, so a CREATE statement for this table would
        // be refused on replay.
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
            // The INSERT names no columns, so the values must keep the order of SELECT *: 1, it's
            // and null give VALUES(1,'it''s',NULL).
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
