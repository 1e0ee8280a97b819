/*
 * Creates one shared object for each stored setting key and keeps them all in a list. The pointers
 * start out null and are filled by registerAll(), which has to run before code reads a constant or
 * copies it into a table, as the study app rows do. One object stands for one key, so pointers can
 * be compared in place of text.
 */
#include "JRVSuiteAppSettingIdentity.h"

namespace {
// A static inside a function is built on the first call, so the list is ready however early it is
// used, even during the static initialisation of another source file.
QList<const JRVSuiteAppSettingIdentity*>& allValues()
{
    static QList<const JRVSuiteAppSettingIdentity*> list;
    return list;
}
} // namespace

// Null until registerAll() runs; a pointer copied before then stays null in the copy, even after
// registration.
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::FONT_FAMILY = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::FONT_SIZE = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::QUESTION_SET_SORT_ORDER = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::FE_REVIEW_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::FE_STUDY_INSTRUCTIONS_SHOWN = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_SESSION = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_APP_TYPE = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_QUESTION_INDEX = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_REVIEW_TYPE = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_REVIEW_INDEX = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_SHOWING_INSTRUCTIONS = nullptr;
const JRVSuiteAppSettingIdentity* JRVSuiteAppSettingIdentity::MODEL_IS_IN_REVIEW = nullptr;

JRVSuiteAppSettingIdentity::JRVSuiteAppSettingIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

// The texts are written out by hand, so a new key needs its macro row, its null definition above
// and its line here; without the line here the constant stays null.
void JRVSuiteAppSettingIdentity::registerAll()
{
    // FONT_FAMILY is assigned first, so it marks the whole set as done. Without this check a
    // second call would create new objects, and pointers handed out earlier would no longer equal
    // the constants.
    if (FONT_FAMILY)
        return;
    FONT_FAMILY = new JRVSuiteAppSettingIdentity(QStringLiteral("fontFamily"));
    FONT_SIZE = new JRVSuiteAppSettingIdentity(QStringLiteral("fontSize"));
    IMMEDIATE_ANSWER = new JRVSuiteAppSettingIdentity(QStringLiteral("immediateAnswer"));
    QUESTION_SET_SORT_ORDER = new JRVSuiteAppSettingIdentity(QStringLiteral("questionSetSortOrder"));
    RN_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("rnInstructionsShown"));
    FC_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("fcInstructionsShown"));
    MC_REVIEW_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("mcReviewInstructionsShown"));
    MC_STUDY_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("mcStudyInstructionsShown"));
    FE_REVIEW_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("feReviewInstructionsShown"));
    FE_STUDY_INSTRUCTIONS_SHOWN = new JRVSuiteAppSettingIdentity(QStringLiteral("feStudyInstructionsShown"));
    MODEL_SESSION = new JRVSuiteAppSettingIdentity(QStringLiteral("modelSession"));
    MODEL_APP_TYPE = new JRVSuiteAppSettingIdentity(QStringLiteral("modelAppType"));
    MODEL_QUESTION_INDEX = new JRVSuiteAppSettingIdentity(QStringLiteral("modelQuestionIndex"));
    MODEL_REVIEW_TYPE = new JRVSuiteAppSettingIdentity(QStringLiteral("modelReviewType"));
    MODEL_REVIEW_INDEX = new JRVSuiteAppSettingIdentity(QStringLiteral("modelReviewIndex"));
    MODEL_SHOWING_INSTRUCTIONS = new JRVSuiteAppSettingIdentity(QStringLiteral("modelShowingInstructions"));
    MODEL_IS_IN_REVIEW = new JRVSuiteAppSettingIdentity(QStringLiteral("modelIsInReview"));
}

// Gives a reference to the live list: empty before registerAll(), 17 keys after it, from
// fontFamily to modelIsInReview.
const QList<const JRVSuiteAppSettingIdentity*>& JRVSuiteAppSettingIdentity::all()
{
    return allValues();
}
