#pragma once
#include "NamedIdentity.h"

#include <QList>

// The toolbar states a screen announces; each names one toolbar set of the shell.
class JRVSuiteToolbarStateIdentity : public NamedIdentity {
public:
    static const JRVSuiteToolbarStateIdentity* BLANK;
    static const JRVSuiteToolbarStateIdentity* SPLASH;
    static const JRVSuiteToolbarStateIdentity* HELP;
    static const JRVSuiteToolbarStateIdentity* CONTACT;
    static const JRVSuiteToolbarStateIdentity* ABOUT;
    static const JRVSuiteToolbarStateIdentity* APP_SELECT;
    static const JRVSuiteToolbarStateIdentity* CHAPTERS;
    static const JRVSuiteToolbarStateIdentity* SETUP;
    static const JRVSuiteToolbarStateIdentity* BREAKDOWN;
    static const JRVSuiteToolbarStateIdentity* RN_STUDY;
    static const JRVSuiteToolbarStateIdentity* SA_QUESTION;
    static const JRVSuiteToolbarStateIdentity* SA_ANSWER;
    static const JRVSuiteToolbarStateIdentity* MC_QUESTION;
    static const JRVSuiteToolbarStateIdentity* MC_ANSWER;
    static const JRVSuiteToolbarStateIdentity* MC_ANSWER_REVIEW;
    static const JRVSuiteToolbarStateIdentity* FE_QUESTION;
    static const JRVSuiteToolbarStateIdentity* FE_ANSWER_REVIEW;
    static const JRVSuiteToolbarStateIdentity* FE_ANSWER;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteToolbarStateIdentity*>& all();

private:
    explicit JRVSuiteToolbarStateIdentity(const QString& name) : NamedIdentity(name) {}
};
