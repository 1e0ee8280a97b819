#pragma once
#include "NamedIdentity.h"

// The toolbar states a screen announces; each names one toolbar set of the shell.
#define JRV_SUITE_TOOLBAR_STATE_IDENTITIES(X) \
    X(BLANK, "blank")                         \
    X(SPLASH, "splash")                       \
    X(HELP, "help")                           \
    X(CONTACT, "contact")                     \
    X(ABOUT, "about")                         \
    X(APP_SELECT, "appSelect")                \
    X(CHAPTERS, "chapters")                   \
    X(SETUP, "setup")                         \
    X(BREAKDOWN, "breakdown")                 \
    X(RN_STUDY, "rnStudy")                    \
    X(SA_QUESTION, "saQuestion")              \
    X(SA_ANSWER, "saAnswer")                  \
    X(MC_QUESTION, "mcQuestion")              \
    X(MC_ANSWER, "mcAnswer")                  \
    X(MC_ANSWER_REVIEW, "mcAnswerReview")     \
    X(FE_QUESTION, "feQuestion")              \
    X(FE_ANSWER_REVIEW, "feAnswerReview")     \
    X(FE_ANSWER, "feAnswer")

class JRVSuiteToolbarStateIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteToolbarStateIdentity, JRV_SUITE_TOOLBAR_STATE_IDENTITIES);

private:
    explicit JRVSuiteToolbarStateIdentity(const QString& name) : NamedIdentity(name) {}
};
