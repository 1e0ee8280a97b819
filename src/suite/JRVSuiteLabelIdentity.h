#pragma once
#include "NamedIdentity.h"

// Toolbar label ids (the component ids a screen is asked about) and the about-screen line names.
#define JRV_SUITE_LABEL_IDENTITIES(X)         \
    X(TOP_LABEL, "topLabel")                  \
    X(GOOD_PILE, "lblGoodPile")               \
    X(BAD_PILE, "lblBadPile")                 \
    X(ABOUT_DEVELOPED_BY, "aboutDevelopedBy") \
    X(ABOUT_COMPANY_NAME, "aboutCompanyName") \
    X(ABOUT_COPYRIGHT, "aboutCopyright")      \
    X(ABOUT_BUILD, "aboutBuild")              \
    X(CORRECT_COUNTER, "lblCorrectCounter")   \
    X(INCORRECT_COUNTER, "lblIncorrectCounter")

class JRVSuiteLabelIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteLabelIdentity, JRV_SUITE_LABEL_IDENTITIES);

private:
    explicit JRVSuiteLabelIdentity(const QString& name) : NamedIdentity(name) {}
};
