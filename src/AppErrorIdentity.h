#pragma once
#include "NamedIdentity.h"

// The resource keys of the application's error messages; no registry.
#define JRV_APP_ERROR_IDENTITIES(X)                                            \
    X(CONTENT_DB_MISSING, "error.contentDBMissing")                            \
    X(FAILED_COPY_CONTENT_DB, "error.failedCopyContentDB")                     \
    X(FAILED_CREATE_USER_DB, "error.failedCreateUserDB")                       \
    X(OPEN_DATABASE_FAILED, "error.openDatabaseFailed")                        \
    X(CREATE_DATABASE_FAILED, "error.createDatabaseFailed")                    \
    X(MISSING_SKU, "error.missingSKU")                                         \
    X(MISSING_APP, "error.missingAPP")                                         \
    X(MISMATCHED_SKU, "error.mismatchedSKU")                                   \
    X(MISMATCHED_APP, "error.mismatchedAPP")                                   \
    X(MISSING_CONTENT_VERSION, "error.missingContentVersion")                  \
    X(MISSING_USER_VERSION, "error.missingUserVersion")                        \
    X(MISSING_ACRONYM_ENTRY, "error.missingAcronymEntry")                      \
    X(MISSING_CHAPTER_ENTRY, "error.missingChapterEntry")                      \
    X(MISSING_QUESTION_ENTRY, "error.missingQuestionEntry")                    \
    X(MISSING_QUESTION_TYPE_ENTRY, "error.missingQuestionTypeEntry")           \
    X(MISSING_ANSWER_ENTRY, "error.missingAnswerEntry")                        \
    X(MISSING_DATABASE_RECORD, "error.missingDatabaseRecord")                  \
    X(FAILED_DATABASE_UPDATE, "error.failedDatabaseUpdate")                    \
    X(FAILED_DATABASE_INSERT, "error.failedDatabaseInsert")                    \
    X(FAILED_DATABASE_DELETE, "error.failedDatabaseDelete")                    \
    X(SECOND_PROGRAM_INSTANCE, "error.secondProgramInstance")                  \
    X(PROBLEMS_ENCOUNTERED, "error.problemsEncountered")                       \
    X(NO_INTERNET_CONNECTION, "error.noInternetConnection")                    \
    /* what the engine reports of user.db itself; each names the file ({0}) */ \
    X(USER_DB_NOT_WRITABLE, "error.userDBNotWritable")                         \
    X(USER_DB_FULL, "error.userDBFull")                                        \
    X(USER_DB_DAMAGED, "error.userDBDamaged")                                  \
    /* the storage folder ({0}) cannot be made or written */                   \
    X(STORAGE_FOLDER_UNUSABLE, "error.storageFolderUnusable")                  \
    /* its file system ({0}) has no space left */                              \
    X(STORAGE_FULL, "error.storageFull")                                       \
    /* the guard file ({0}) cannot be made or opened */                        \
    X(GUARD_UNUSABLE, "error.guardUnusable")                                   \
    /* user.db ({0}) is a link to a missing file ({1}) */                      \
    X(USER_DB_DANGLING_LINK, "error.userDBDanglingLink")                       \
    /* user.db's log or journal ({0}) is not a file */                         \
    X(USER_DB_JOURNAL_BLOCKED, "error.userDBJournalBlocked")

class AppErrorIdentity : public NamedIdentity {
public:
    // Takes the same list as the registration in the source file; the two must stay matched, so
    // that each constant declared here is also created there.
    JRV_IDENTITY_CONSTANTS(AppErrorIdentity, JRV_APP_ERROR_IDENTITIES);

private:
    // Private, so other code cannot make a second object for a listed key. AppError hands out the
    // pointer it was given, and a handler that compares it with a constant relies on there being
    // one object for each error.
    explicit AppErrorIdentity(const QString& name) : NamedIdentity(name) {}
};
