#pragma once
#include "NamedIdentity.h"

#include <QList>

// Toolbar buttons and the caption keys of the screens' own buttons; the name is the resource key of the caption.
class JRVSuiteButtonIdentity : public NamedIdentity {
public:
    static const JRVSuiteButtonIdentity* CLOSE;
    static const JRVSuiteButtonIdentity* APPLY;
    static const JRVSuiteButtonIdentity* SUBMIT;
    static const JRVSuiteButtonIdentity* CONTACT_US;
    static const JRVSuiteButtonIdentity* HELP;
    static const JRVSuiteButtonIdentity* START;
    static const JRVSuiteButtonIdentity* ABOUT;
    static const JRVSuiteButtonIdentity* SETUP;
    static const JRVSuiteButtonIdentity* STUDY;
    static const JRVSuiteButtonIdentity* PREVIOUS;
    static const JRVSuiteButtonIdentity* NEXT;
    static const JRVSuiteButtonIdentity* FLIP;
    static const JRVSuiteButtonIdentity* GOOD;
    static const JRVSuiteButtonIdentity* BAD;
    static const JRVSuiteButtonIdentity* CHECKMARK;
    static const JRVSuiteButtonIdentity* RED_X;
    static const JRVSuiteButtonIdentity* CHOICE_A;
    static const JRVSuiteButtonIdentity* CHOICE_B;
    static const JRVSuiteButtonIdentity* CHOICE_C;
    static const JRVSuiteButtonIdentity* CHOICE_D;
    static const JRVSuiteButtonIdentity* QUIT;
    static const JRVSuiteButtonIdentity* CONTINUE;
    static const JRVSuiteButtonIdentity* SEEN;
    static const JRVSuiteButtonIdentity* UNSEEN;
    static const JRVSuiteButtonIdentity* CORRECT;
    static const JRVSuiteButtonIdentity* INCORRECT;
    static const JRVSuiteButtonIdentity* ALL;
    static const JRVSuiteButtonIdentity* IN_ORDER;
    static const JRVSuiteButtonIdentity* SHUFFLED;
    static const JRVSuiteButtonIdentity* RANDOM;
    static const JRVSuiteButtonIdentity* REVIEW_INCORRECT;
    static const JRVSuiteButtonIdentity* REVIEW_ALL;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteButtonIdentity*>& all();

private:
    explicit JRVSuiteButtonIdentity(const QString& name) : NamedIdentity(name) {}
};
