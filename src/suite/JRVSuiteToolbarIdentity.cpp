#include "JRVSuiteToolbarIdentity.h"

const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::LABEL_ONLY_TOP = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::COUNTERS_TOP = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::MC_BUTTONS_TOP = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::FE_BUTTONS_TOP = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::SPLASH_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::HELP_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::CLOSE_ONLY_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::SETUP_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::CHAPTER_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::BREAKDOWN_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::RN_STUDY_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::SA_QUESTION_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::SA_ANSWER_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::MC_QUESTION_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::MC_ANSWER_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::MC_ANSWER_BOTTOM_REVIEW = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::FE_QUESTION_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::FE_ANSWER_BOTTOM = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::FE_ANSWER_BOTTOM_REVIEW = nullptr;
const JRVSuiteToolbarIdentity* JRVSuiteToolbarIdentity::ABOUT_BOTTOM = nullptr;

namespace {
QList<const JRVSuiteToolbarIdentity*> allConstants;
}

void JRVSuiteToolbarIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteToolbarIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    LABEL_ONLY_TOP = make("labelOnlyTop");
    COUNTERS_TOP = make("countersTop");
    MC_BUTTONS_TOP = make("mcButtonsTop");
    FE_BUTTONS_TOP = make("feButtonsTop");
    SPLASH_BOTTOM = make("splashBottom");
    HELP_BOTTOM = make("helpBottom");
    CLOSE_ONLY_BOTTOM = make("closeOnlyBottom");
    SETUP_BOTTOM = make("setupBottom");
    CHAPTER_BOTTOM = make("chapterBottom");
    BREAKDOWN_BOTTOM = make("breakdownBottom");
    RN_STUDY_BOTTOM = make("rnStudyBottom");
    SA_QUESTION_BOTTOM = make("saQuestionBottom");
    SA_ANSWER_BOTTOM = make("saAnswerBottom");
    MC_QUESTION_BOTTOM = make("mcQuestionBottom");
    MC_ANSWER_BOTTOM = make("mcAnswerBottom");
    MC_ANSWER_BOTTOM_REVIEW = make("mcAnswerBottomReview");
    FE_QUESTION_BOTTOM = make("feQuestionBottom");
    FE_ANSWER_BOTTOM = make("feAnswerBottom");
    FE_ANSWER_BOTTOM_REVIEW = make("feAnswerBottomReview");
    ABOUT_BOTTOM = make("aboutBottom");
}

const QList<const JRVSuiteToolbarIdentity*>& JRVSuiteToolbarIdentity::all()
{
    return allConstants;
}
