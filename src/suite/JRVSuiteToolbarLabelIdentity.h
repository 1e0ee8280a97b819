#pragma once
#include "NamedIdentity.h"

// Resource keys of the screen titles shown in the top toolbar.
#define JRV_SUITE_TOOLBAR_LABEL_IDENTITIES(X)     \
    X(HELP, "toolbar.help")                       \
    X(CONTACT, "toolbar.contact")                 \
    X(ABOUT, "toolbar.about")                     \
    X(SUITE_APP_SELECT, "toolbar.suiteAppSelect") \
    X(CHAPTERS_NONE, "toolbar.chaptersNone")      \
    X(CHAPTERS_SOME, "toolbar.chaptersSome")      \
    X(SETUP, "toolbar.setup")                     \
    X(BREAKDOWN, "toolbar.breakdown")             \
    X(STUDY, "toolbar.study")                     \
    X(INSTRUCTIONS, "toolbar.instructions")

class JRVSuiteToolbarLabelIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteToolbarLabelIdentity, JRV_SUITE_TOOLBAR_LABEL_IDENTITIES);

private:
    explicit JRVSuiteToolbarLabelIdentity(const QString& name) : NamedIdentity(name) {}
};
