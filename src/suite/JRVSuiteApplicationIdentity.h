#pragma once
#include "NamedIdentity.h"

class JRVSuiteDatabaseAppIdentity;
class QuestionTypeIdentity;

// The app types; the name is the configured app-type literal and is stored with each session.
// Each names the application name its databases carry and the kind of study material it reads
// (none for the suite, which studies through the study apps).
#define JRV_SUITE_APPLICATION_IDENTITIES(X)                                                                  \
    X(JRV_SUITE, "jrvsuite", JRVSuiteDatabaseAppIdentity::ANDROID_SUITE, nullptr)                            \
    X(JRV_NALVE, "jrvnalve", JRVSuiteDatabaseAppIdentity::ANDROID_RN, QuestionTypeIdentity::REVIEWNOTE)      \
    X(JRV_BRESK, "jrvbresk", JRVSuiteDatabaseAppIdentity::ANDROID_SA, QuestionTypeIdentity::SINGLE_ANSWER)   \
    X(JRV_OSKET, "jrvosket", JRVSuiteDatabaseAppIdentity::ANDROID_MC, QuestionTypeIdentity::MULTIPLE_CHOICE) \
    X(JRV_TEMRIC, "jrvtemric", JRVSuiteDatabaseAppIdentity::ANDROID_MC, QuestionTypeIdentity::MULTIPLE_CHOICE)

class JRVSuiteApplicationIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteApplicationIdentity, JRV_SUITE_APPLICATION_IDENTITIES);

    // The constant registered under the name, or nullptr.
    static const JRVSuiteApplicationIdentity* lookup(const QString& name);

    // The name the user and content databases carry.
    const JRVSuiteDatabaseAppIdentity* database() const { return _database; }
    // None for the suite.
    const QuestionTypeIdentity* questionType() const { return _questionType; }

private:
    JRVSuiteApplicationIdentity(const QString& name, const JRVSuiteDatabaseAppIdentity* database,
                                const QuestionTypeIdentity* questionType);

    const JRVSuiteDatabaseAppIdentity* _database;
    const QuestionTypeIdentity* _questionType;
};
