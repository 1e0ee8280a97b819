/*
 * Defines the toolbar ids as named constants, all generated from one list that pairs each constant
 * with its text. The class and its registration in the source file both expand that list, so the
 * two cannot drift apart.
 */
#pragma once
#include "NamedIdentity.h"

// The toolbars of the two toolbar areas. FE_BUTTONS_TOP has no toolbar: the final-exam sets use mcButtonsTop.
#define JRV_SUITE_TOOLBAR_IDENTITIES(X)                \
    X(LABEL_ONLY_TOP, "labelOnlyTop")                  \
    X(COUNTERS_TOP, "countersTop")                     \
    X(MC_BUTTONS_TOP, "mcButtonsTop")                  \
    X(FE_BUTTONS_TOP, "feButtonsTop")                  \
    X(SPLASH_BOTTOM, "splashBottom")                   \
    X(HELP_BOTTOM, "helpBottom")                       \
    X(CLOSE_ONLY_BOTTOM, "closeOnlyBottom")            \
    X(SETUP_BOTTOM, "setupBottom")                     \
    X(CHAPTER_BOTTOM, "chapterBottom")                 \
    X(BREAKDOWN_BOTTOM, "breakdownBottom")             \
    X(RN_STUDY_BOTTOM, "rnStudyBottom")                \
    X(SA_QUESTION_BOTTOM, "saQuestionBottom")          \
    X(SA_ANSWER_BOTTOM, "saAnswerBottom")              \
    X(MC_QUESTION_BOTTOM, "mcQuestionBottom")          \
    X(MC_ANSWER_BOTTOM, "mcAnswerBottom")              \
    X(MC_ANSWER_BOTTOM_REVIEW, "mcAnswerBottomReview") \
    X(FE_QUESTION_BOTTOM, "feQuestionBottom")          \
    X(FE_ANSWER_BOTTOM, "feAnswerBottom")              \
    X(FE_ANSWER_BOTTOM_REVIEW, "feAnswerBottomReview") \
    X(ABOUT_BOTTOM, "aboutBottom")

// Declares no lookup() of its own, so code refers to a toolbar through its constant and not by
// searching for its text.
class JRVSuiteToolbarIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteToolbarIdentity, JRV_SUITE_TOOLBAR_IDENTITIES);

private:
    // Private, so outside code cannot make a second object with the same name.
    explicit JRVSuiteToolbarIdentity(const QString& name) : NamedIdentity(name) {}
};
