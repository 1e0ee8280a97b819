#include "JRVSuiteToolbarStateIdentity.h"

const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::BLANK = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::SPLASH = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::HELP = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::CONTACT = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::ABOUT = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::APP_SELECT = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::CHAPTERS = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::SETUP = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::BREAKDOWN = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::RN_STUDY = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::SA_QUESTION = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::SA_ANSWER = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::MC_QUESTION = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::MC_ANSWER = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::FE_QUESTION = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::FE_ANSWER_REVIEW = nullptr;
const JRVSuiteToolbarStateIdentity* JRVSuiteToolbarStateIdentity::FE_ANSWER = nullptr;

namespace {
QList<const JRVSuiteToolbarStateIdentity*> allConstants;
}

void JRVSuiteToolbarStateIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteToolbarStateIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    BLANK = make("blank");
    SPLASH = make("splash");
    HELP = make("help");
    CONTACT = make("contact");
    ABOUT = make("about");
    APP_SELECT = make("appSelect");
    CHAPTERS = make("chapters");
    SETUP = make("setup");
    BREAKDOWN = make("breakdown");
    RN_STUDY = make("rnStudy");
    SA_QUESTION = make("saQuestion");
    SA_ANSWER = make("saAnswer");
    MC_QUESTION = make("mcQuestion");
    MC_ANSWER = make("mcAnswer");
    MC_ANSWER_REVIEW = make("mcAnswerReview");
    FE_QUESTION = make("feQuestion");
    FE_ANSWER_REVIEW = make("feAnswerReview");
    FE_ANSWER = make("feAnswer");
}

const QList<const JRVSuiteToolbarStateIdentity*>& JRVSuiteToolbarStateIdentity::all()
{
    return allConstants;
}
