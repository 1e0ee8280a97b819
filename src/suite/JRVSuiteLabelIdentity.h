#pragma once
#include "NamedIdentity.h"

#include <QList>

// Toolbar label ids (the component ids a screen is asked about) and the about-screen line names.
class JRVSuiteLabelIdentity : public NamedIdentity {
public:
    static const JRVSuiteLabelIdentity* TOP_LABEL;
    static const JRVSuiteLabelIdentity* GOOD_PILE;
    static const JRVSuiteLabelIdentity* BAD_PILE;
    static const JRVSuiteLabelIdentity* ABOUT_DEVELOPED_BY;
    static const JRVSuiteLabelIdentity* ABOUT_COMPANY_NAME;
    static const JRVSuiteLabelIdentity* ABOUT_COPYRIGHT;
    static const JRVSuiteLabelIdentity* ABOUT_BUILD;
    static const JRVSuiteLabelIdentity* CORRECT_COUNTER;
    static const JRVSuiteLabelIdentity* INCORRECT_COUNTER;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteLabelIdentity*>& all();

private:
    explicit JRVSuiteLabelIdentity(const QString& name) : NamedIdentity(name) {}
};
