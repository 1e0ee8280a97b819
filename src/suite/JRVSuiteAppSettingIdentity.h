/*
 * Pairs each setting's C++ constant with the text kept for it. A constant such as FONT_SIZE may be
 * renamed in code as long as its text stays "fontSize".
 */
#pragma once
#include "NamedIdentity.h"

// Keys of the settings stored in the user database (values are text; Booleans "true"/"false").
// The names are stored, so they must never change. No registry.
#define JRV_SUITE_APP_SETTING_IDENTITIES(X)                      \
    X(FONT_FAMILY, "fontFamily")                                 \
    X(FONT_SIZE, "fontSize")                                     \
    X(IMMEDIATE_ANSWER, "immediateAnswer")                       \
    X(QUESTION_SET_SORT_ORDER, "questionSetSortOrder")           \
    X(RN_INSTRUCTIONS_SHOWN, "rnInstructionsShown")              \
    X(FC_INSTRUCTIONS_SHOWN, "fcInstructionsShown")              \
    X(MC_REVIEW_INSTRUCTIONS_SHOWN, "mcReviewInstructionsShown") \
    X(MC_STUDY_INSTRUCTIONS_SHOWN, "mcStudyInstructionsShown")   \
    X(FE_REVIEW_INSTRUCTIONS_SHOWN, "feReviewInstructionsShown") \
    X(FE_STUDY_INSTRUCTIONS_SHOWN, "feStudyInstructionsShown")   \
    X(MODEL_SESSION, "modelSession")                             \
    X(MODEL_APP_TYPE, "modelAppType")                            \
    X(MODEL_QUESTION_INDEX, "modelQuestionIndex")                \
    X(MODEL_REVIEW_TYPE, "modelReviewType")                      \
    X(MODEL_REVIEW_INDEX, "modelReviewIndex")                    \
    X(MODEL_SHOWING_INSTRUCTIONS, "modelShowingInstructions")    \
    X(MODEL_IS_IN_REVIEW, "modelIsInReview")

// The private constructor keeps outside code from making a second object with the same text, which
// would fail a pointer comparison with the constant.
class JRVSuiteAppSettingIdentity : public NamedIdentity {
public:
    // The constants follow the rows of the macro, but the source file has to define and create
    // each one by hand.
    JRV_IDENTITY_CONSTANTS(JRVSuiteAppSettingIdentity, JRV_SUITE_APP_SETTING_IDENTITIES);

private:
    explicit JRVSuiteAppSettingIdentity(const QString& name) : NamedIdentity(name) {}
};
