#pragma once
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/DatabaseBase.h"
#include "suite/AppPaths.h"
#include "suite/model/content/ContentSchema.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// Encrypted content.db files for the record tests, written from SQL with the app's own key.
namespace ContentFixture {

class Writer : public DatabaseBase {
public:
    using DatabaseBase::createDatabase;
    using DatabaseBase::DatabaseBase;
    using DatabaseBase::dispose;
    using DatabaseBase::openDatabase;
};

// Chapters: 1 (RN, SA, MC), 2 (SA, MC), 3 (MC edge rows, testable 0), 4 (RN only).
inline QStringList standardRows(const QString& sku = QStringLiteral("DOV"),
                                const QString& app = QStringLiteral("android_MC"))
{
    return {
        QStringLiteral("INSERT INTO registration VALUES ('SKU', '%1'), ('App', '%2')").arg(sku, app),
        "INSERT INTO question_type VALUES (1, 'ReviewNotes', 'RN', 'Notes'), (2, 'Single-Answer', 'SA', 'Cards'), "
        "(3, 'Multiple-Choice', 'MC', 'Choices')",
        "INSERT INTO chapter VALUES (1, '1', 'Alpha', 56), (2, '2A', 'Beta', 24), (3, '3', 'Gamma', 0), "
        "(4, '4', 'Notes only', 8)",
        "INSERT INTO question VALUES "
        "(101, 1, 1, '1', '1-1', '<p>note 1</p>', 1), (102, 4, 2, '1', '', '<p>note 2</p>', 1),"
        "(201, 1, 1, '1', '1-2', '<p>card 1</p>', 2), (202, 2, 2, '1', '2-1', '<p>card 2</p>', 2),"
        "(301, 1, 1, '1', '1-3', '<p>mc 1</p>', 3), (302, 2, 2, '1', '2-2', '<p>mc 2</p>', 3),"
        "(303, 3, 3, '1', '3-1', '<p>no solution</p>', 3), (304, 3, 4, '2', '3-2', '<p>two solutions</p>', 3),"
        "(305, 3, 5, '3', '3-3', '<p>no answers</p>', 3), (306, 3, 1, '4', '3-4', '<p>unknown type</p>', 9)",
        // Answers stored out of ordinal order; the card and note rows carry rows to be ignored.
        "INSERT INTO answer VALUES (3013, 301, 2, 'C'), (3011, 301, 0, 'A'), (3014, 301, 3, 'D'), (3012, 301, 1, 'B'),"
        "(3021, 302, 0, 'yes'), (3022, 302, 1, 'no'), (3031, 303, 0, 'a'), (3032, 303, 1, 'b'),"
        "(3041, 304, 0, 'a'), (3042, 304, 1, 'b'), (3061, 306, 0, 'a'),"
        "(2012, 201, 1, 'second'), (2011, 201, 0, 'back of card 1'), (2021, 202, 0, 'back of card 2'),"
        "(1011, 101, 0, 'ignored')",
        "INSERT INTO solution VALUES (301, 3013), (302, 3022), (304, 3041), (304, 3042), (201, 2011), (101, 1011)",
        "INSERT INTO acros VALUES (1, 'ABC', 'Alpha Bravo Charlie; Another'), (2, 'abc', 'lower'), (3, 'XYZ', 'x;;z'),"
        "(4, 'PPE', 'Personal protective equipment'), (5, 'ABC', 'later wins')",
    };
}

inline QString installFolder()
{
    return QDir(AppPaths::storageFolder()).filePath(QStringLiteral("install"));
}

// Writes installFolder()/content.db (replacing it) from the schema and the rows.
inline void write(const QStringList& rows, const QString& path = QDir(installFolder()).filePath("content.db"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    Writer w(path);
    ASSERT_TRUE(w.createDatabase());
    for (const QString& sql : ContentSchema::statements() + rows)
        ASSERT_TRUE(w.commonPlainQuery(sql)) << sql.toStdString();
    w.dispose();
}

// Points the install folder at the fixture; call before the first ContentDB::it().
inline void install(const QStringList& rows = standardRows())
{
    write(rows);
    AppPaths::setInstallFolder(installFolder());
}

inline QString textOf(const AppErrorIdentity* identity, const QStringList& args = {})
{
    return Resource::it().getString(identity->name(), args);
}

// Runs f and checks that it raises the AppError with that context, key and arguments.
inline void expectError(const std::function<void()>& f, const QString& context, const AppErrorIdentity* identity,
                        const QStringList& args = {})
{
    try {
        f();
        ADD_FAILURE() << "no AppError, expected " << identity->name().toStdString();
    } catch (const AppError& e) {
        EXPECT_EQ(e.context(), context);
        EXPECT_EQ(e.identity(), identity);
        EXPECT_EQ(e.message(), textOf(identity, args)) << "expected " << identity->name().toStdString();
        EXPECT_EQ(e.errorId(), 0);
    }
}
}  // namespace ContentFixture
