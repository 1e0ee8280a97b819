#include "AppErrorIdentity.h"

namespace {
QList<const AppErrorIdentity*>& allValues()
{
    static QList<const AppErrorIdentity*> list;
    return list;
}
} // namespace

const AppErrorIdentity* AppErrorIdentity::CONTENT_DB_MISSING = nullptr;
const AppErrorIdentity* AppErrorIdentity::FAILED_COPY_CONTENT_DB = nullptr;
const AppErrorIdentity* AppErrorIdentity::FAILED_CREATE_USER_DB = nullptr;
const AppErrorIdentity* AppErrorIdentity::OPEN_DATABASE_FAILED = nullptr;
const AppErrorIdentity* AppErrorIdentity::CREATE_DATABASE_FAILED = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_SKU = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_APP = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISMATCHED_SKU = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISMATCHED_APP = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_CONTENT_VERSION = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_USER_VERSION = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_ACRONYM_ENTRY = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_CHAPTER_ENTRY = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_QUESTION_ENTRY = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_ANSWER_ENTRY = nullptr;
const AppErrorIdentity* AppErrorIdentity::MISSING_DATABASE_RECORD = nullptr;
const AppErrorIdentity* AppErrorIdentity::FAILED_DATABASE_UPDATE = nullptr;
const AppErrorIdentity* AppErrorIdentity::FAILED_DATABASE_INSERT = nullptr;
const AppErrorIdentity* AppErrorIdentity::FAILED_DATABASE_DELETE = nullptr;
const AppErrorIdentity* AppErrorIdentity::SECOND_PROGRAM_INSTANCE = nullptr;
const AppErrorIdentity* AppErrorIdentity::PROBLEMS_ENCOUNTERED = nullptr;
const AppErrorIdentity* AppErrorIdentity::NO_INTERNET_CONNECTION = nullptr;
const AppErrorIdentity* AppErrorIdentity::USER_DB_NOT_WRITABLE = nullptr;
const AppErrorIdentity* AppErrorIdentity::USER_DB_FULL = nullptr;
const AppErrorIdentity* AppErrorIdentity::USER_DB_DAMAGED = nullptr;
const AppErrorIdentity* AppErrorIdentity::STORAGE_FOLDER_UNUSABLE = nullptr;

AppErrorIdentity::AppErrorIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void AppErrorIdentity::registerAll()
{
    if (CONTENT_DB_MISSING)
        return;
    CONTENT_DB_MISSING = new AppErrorIdentity(QStringLiteral("error.contentDBMissing"));
    FAILED_COPY_CONTENT_DB = new AppErrorIdentity(QStringLiteral("error.failedCopyContentDB"));
    FAILED_CREATE_USER_DB = new AppErrorIdentity(QStringLiteral("error.failedCreateUserDB"));
    OPEN_DATABASE_FAILED = new AppErrorIdentity(QStringLiteral("error.openDatabaseFailed"));
    CREATE_DATABASE_FAILED = new AppErrorIdentity(QStringLiteral("error.createDatabaseFailed"));
    MISSING_SKU = new AppErrorIdentity(QStringLiteral("error.missingSKU"));
    MISSING_APP = new AppErrorIdentity(QStringLiteral("error.missingAPP"));
    MISMATCHED_SKU = new AppErrorIdentity(QStringLiteral("error.mismatchedSKU"));
    MISMATCHED_APP = new AppErrorIdentity(QStringLiteral("error.mismatchedAPP"));
    MISSING_CONTENT_VERSION = new AppErrorIdentity(QStringLiteral("error.missingContentVersion"));
    MISSING_USER_VERSION = new AppErrorIdentity(QStringLiteral("error.missingUserVersion"));
    MISSING_ACRONYM_ENTRY = new AppErrorIdentity(QStringLiteral("error.missingAcronymEntry"));
    MISSING_CHAPTER_ENTRY = new AppErrorIdentity(QStringLiteral("error.missingChapterEntry"));
    MISSING_QUESTION_ENTRY = new AppErrorIdentity(QStringLiteral("error.missingQuestionEntry"));
    MISSING_QUESTION_TYPE_ENTRY = new AppErrorIdentity(QStringLiteral("error.missingQuestionTypeEntry"));
    MISSING_ANSWER_ENTRY = new AppErrorIdentity(QStringLiteral("error.missingAnswerEntry"));
    MISSING_DATABASE_RECORD = new AppErrorIdentity(QStringLiteral("error.missingDatabaseRecord"));
    FAILED_DATABASE_UPDATE = new AppErrorIdentity(QStringLiteral("error.failedDatabaseUpdate"));
    FAILED_DATABASE_INSERT = new AppErrorIdentity(QStringLiteral("error.failedDatabaseInsert"));
    FAILED_DATABASE_DELETE = new AppErrorIdentity(QStringLiteral("error.failedDatabaseDelete"));
    SECOND_PROGRAM_INSTANCE = new AppErrorIdentity(QStringLiteral("error.secondProgramInstance"));
    PROBLEMS_ENCOUNTERED = new AppErrorIdentity(QStringLiteral("error.problemsEncountered"));
    NO_INTERNET_CONNECTION = new AppErrorIdentity(QStringLiteral("error.noInternetConnection"));
    USER_DB_NOT_WRITABLE = new AppErrorIdentity(QStringLiteral("error.userDBNotWritable"));
    USER_DB_FULL = new AppErrorIdentity(QStringLiteral("error.userDBFull"));
    USER_DB_DAMAGED = new AppErrorIdentity(QStringLiteral("error.userDBDamaged"));
    STORAGE_FOLDER_UNUSABLE = new AppErrorIdentity(QStringLiteral("error.storageFolderUnusable"));
}

const QList<const AppErrorIdentity*>& AppErrorIdentity::all()
{
    return allValues();
}
