#pragma once
#include "AppError.h"
#include "Resource.h"
#include "model/SqlStatement.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <ostream>

class AppErrorIdentity;

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isNull() ? std::string("NULL") : value.toString().toStdString());
}
class JRVSuiteApplicationIdentity;

// Encrypted user.db and content.db on temporary folders, for the progress records:
// content built from SQL through the project's own database code, the user database
// installed, the content opened and the question reference copy filled.
class StudyFixture : public ::testing::Test {
protected:
    static constexpr const char* SKU = "DOV";
    static constexpr const char* APP = "android_MC";

    // Builds content.db in a temporary install folder: the content schema, the registration
    // rows, the three question types and the given statements; then opens both databases.
    void openWith(const QStringList& contentStatements);

    // Statements for `count` multiple-choice questions firstId, firstId + 1, ... in a new
    // chapter: answers id * 10 + 0..3 (ordinal 0..3, text "Answer j"), solution id * 10 + 1.
    static QStringList mcChapter(int chapterId, int firstId, int count, int testable = 0);
    // Questions of another type in an existing chapter, with an answer (id * 10) and a solution
    // row (id * 10 + 1) that the readers of non-multiple-choice questions must ignore.
    static QStringList otherQuestions(int chapterId, int firstId, int count, int typeId);
    // The shared small guide:
    //   chapter 2: MC 201-203, flash cards 251-252, note 271
    //   chapter 5: MC 501-504, flash card 551, notes 571-572
    //   chapter 7: MC edge cases 701-707 (answer texts, no solution, no answers)
    //   chapter 9: note 991 only
    static QStringList standardContent();
    void openStandard() { openWith(standardContent()); }

    int newSession(const JRVSuiteApplicationIdentity* app);

    // Runs SQL on user.db; the test fails when it does not run.
    void userSql(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters = {});
    // The first column of every row.
    QList<QVariant> userColumn(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters = {});
    int userCount(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters = {});
    // Stores a question's state row directly.
    void storeState(int questionId, const QString& letter);

    QTemporaryDir installDir;
};

// The message an AppError of that key and arguments carries.
QString appErrorMessage(const AppErrorIdentity* identity, const QStringList& arguments);

// Runs the call and checks that it raises exactly that AppError (location, key, arguments).
void expectAppError(const std::function<void()>& call, const QString& context, const AppErrorIdentity* identity,
                    const QStringList& arguments);
// Runs the call and checks that it raises a plain error (not AppError) with that message.
void expectPlainError(const std::function<void()>& call, const QString& message);
