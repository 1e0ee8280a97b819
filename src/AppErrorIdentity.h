#pragma once
#include "NamedIdentity.h"

#include <QList>

// The resource keys of the application's error messages; no registry.
class AppErrorIdentity : public NamedIdentity {
public:
    static const AppErrorIdentity* CONTENT_DB_MISSING;
    static const AppErrorIdentity* FAILED_COPY_CONTENT_DB;
    static const AppErrorIdentity* FAILED_CREATE_USER_DB;
    static const AppErrorIdentity* OPEN_DATABASE_FAILED;
    static const AppErrorIdentity* CREATE_DATABASE_FAILED;
    static const AppErrorIdentity* MISSING_SKU;
    static const AppErrorIdentity* MISSING_APP;
    static const AppErrorIdentity* MISMATCHED_SKU;
    static const AppErrorIdentity* MISMATCHED_APP;
    static const AppErrorIdentity* MISSING_CONTENT_VERSION;
    static const AppErrorIdentity* MISSING_USER_VERSION;
    static const AppErrorIdentity* MISSING_ACRONYM_ENTRY;
    static const AppErrorIdentity* MISSING_CHAPTER_ENTRY;
    static const AppErrorIdentity* MISSING_QUESTION_ENTRY;
    static const AppErrorIdentity* MISSING_QUESTION_TYPE_ENTRY;
    static const AppErrorIdentity* MISSING_ANSWER_ENTRY;
    static const AppErrorIdentity* MISSING_DATABASE_RECORD;
    static const AppErrorIdentity* FAILED_DATABASE_UPDATE;
    static const AppErrorIdentity* FAILED_DATABASE_INSERT;
    static const AppErrorIdentity* FAILED_DATABASE_DELETE;
    static const AppErrorIdentity* SECOND_PROGRAM_INSTANCE;
    static const AppErrorIdentity* PROBLEMS_ENCOUNTERED;
    static const AppErrorIdentity* NO_INTERNET_CONNECTION;
    // What the engine reports of user.db itself; each message names the file ({0}).
    static const AppErrorIdentity* USER_DB_NOT_WRITABLE;
    static const AppErrorIdentity* USER_DB_FULL;
    static const AppErrorIdentity* USER_DB_DAMAGED;
    // The storage folder ({0}) cannot be made or written.
    static const AppErrorIdentity* STORAGE_FOLDER_UNUSABLE;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const AppErrorIdentity*>& all();

private:
    explicit AppErrorIdentity(const QString& name);
};
