#pragma once
#include "NamedIdentity.h"

#include <QList>

// Resource keys of the screen titles shown in the top toolbar.
class JRVSuiteToolbarLabelIdentity : public NamedIdentity {
public:
    static const JRVSuiteToolbarLabelIdentity* HELP;
    static const JRVSuiteToolbarLabelIdentity* CONTACT;
    static const JRVSuiteToolbarLabelIdentity* ABOUT;
    static const JRVSuiteToolbarLabelIdentity* SUITE_APP_SELECT;
    static const JRVSuiteToolbarLabelIdentity* CHAPTERS_NONE;
    static const JRVSuiteToolbarLabelIdentity* CHAPTERS_SOME;
    static const JRVSuiteToolbarLabelIdentity* SETUP;
    static const JRVSuiteToolbarLabelIdentity* BREAKDOWN;
    static const JRVSuiteToolbarLabelIdentity* STUDY;
    static const JRVSuiteToolbarLabelIdentity* INSTRUCTIONS;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteToolbarLabelIdentity*>& all();

private:
    explicit JRVSuiteToolbarLabelIdentity(const QString& name) : NamedIdentity(name) {}
};
