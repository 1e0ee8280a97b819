#pragma once
#include "NamedIdentity.h"

#include <QList>

// The toolbars of the two toolbar areas. FE_BUTTONS_TOP has no toolbar: the final-exam sets use mcButtonsTop.
class JRVSuiteToolbarIdentity : public NamedIdentity {
public:
    static const JRVSuiteToolbarIdentity* LABEL_ONLY_TOP;
    static const JRVSuiteToolbarIdentity* COUNTERS_TOP;
    static const JRVSuiteToolbarIdentity* MC_BUTTONS_TOP;
    static const JRVSuiteToolbarIdentity* FE_BUTTONS_TOP;
    static const JRVSuiteToolbarIdentity* SPLASH_BOTTOM;
    static const JRVSuiteToolbarIdentity* HELP_BOTTOM;
    static const JRVSuiteToolbarIdentity* CLOSE_ONLY_BOTTOM;
    static const JRVSuiteToolbarIdentity* SETUP_BOTTOM;
    static const JRVSuiteToolbarIdentity* CHAPTER_BOTTOM;
    static const JRVSuiteToolbarIdentity* BREAKDOWN_BOTTOM;
    static const JRVSuiteToolbarIdentity* RN_STUDY_BOTTOM;
    static const JRVSuiteToolbarIdentity* SA_QUESTION_BOTTOM;
    static const JRVSuiteToolbarIdentity* SA_ANSWER_BOTTOM;
    static const JRVSuiteToolbarIdentity* MC_QUESTION_BOTTOM;
    static const JRVSuiteToolbarIdentity* MC_ANSWER_BOTTOM;
    static const JRVSuiteToolbarIdentity* MC_ANSWER_BOTTOM_REVIEW;
    static const JRVSuiteToolbarIdentity* FE_QUESTION_BOTTOM;
    static const JRVSuiteToolbarIdentity* FE_ANSWER_BOTTOM;
    static const JRVSuiteToolbarIdentity* FE_ANSWER_BOTTOM_REVIEW;
    static const JRVSuiteToolbarIdentity* ABOUT_BOTTOM;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteToolbarIdentity*>& all();

private:
    explicit JRVSuiteToolbarIdentity(const QString& name) : NamedIdentity(name) {}
};
