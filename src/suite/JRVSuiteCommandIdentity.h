#pragma once
#include "CommandIdentity.h"

#include <QList>

// The application's commands: the keys of the navigation tables and the inputs that the
// shell, the screens and the productions submit. Their names are stored in the saved
// navigation stack, so they never change.
class JRVSuiteCommandIdentity : public CommandIdentity {
public:
    static const JRVSuiteCommandIdentity* ABOUT;
    static const JRVSuiteCommandIdentity* HELP;
    static const JRVSuiteCommandIdentity* CONTACT;
    static const JRVSuiteCommandIdentity* SETUP;
    static const JRVSuiteCommandIdentity* START;
    static const JRVSuiteCommandIdentity* START_RN;
    static const JRVSuiteCommandIdentity* START_FC;
    static const JRVSuiteCommandIdentity* START_MC;
    static const JRVSuiteCommandIdentity* START_FE;
    static const JRVSuiteCommandIdentity* SELECT;
    static const JRVSuiteCommandIdentity* UNSELECT;
    static const JRVSuiteCommandIdentity* SHUFFLE;
    static const JRVSuiteCommandIdentity* SORT;
    static const JRVSuiteCommandIdentity* ANSWER_Q;
    static const JRVSuiteCommandIdentity* GOOD_PILE;
    static const JRVSuiteCommandIdentity* BAD_PILE;
    static const JRVSuiteCommandIdentity* FAKE_NEXT;
    static const JRVSuiteCommandIdentity* FAKE_REVIEW;
    static const JRVSuiteCommandIdentity* NEXT;
    static const JRVSuiteCommandIdentity* NEXT_REVIEW;
    static const JRVSuiteCommandIdentity* NEXT_ALT;
    static const JRVSuiteCommandIdentity* PAGE_BWD;
    static const JRVSuiteCommandIdentity* PAGE_FWD;
    static const JRVSuiteCommandIdentity* PREV;
    static const JRVSuiteCommandIdentity* PREV_BAD;
    static const JRVSuiteCommandIdentity* PREV_GOOD;
    static const JRVSuiteCommandIdentity* PREV_ALT;
    static const JRVSuiteCommandIdentity* CLOSE;
    static const JRVSuiteCommandIdentity* CLOSING;
    static const JRVSuiteCommandIdentity* DONE;
    static const JRVSuiteCommandIdentity* QUIT;
    static const JRVSuiteCommandIdentity* QUIT_RN;
    static const JRVSuiteCommandIdentity* QUIT_FC;
    static const JRVSuiteCommandIdentity* QUIT_MC;
    static const JRVSuiteCommandIdentity* QUIT_FE;

    // Creates the constants once, after CommandIdentity's; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteCommandIdentity*>& all();

private:
    explicit JRVSuiteCommandIdentity(const QString& name) : CommandIdentity(name) {}
};
