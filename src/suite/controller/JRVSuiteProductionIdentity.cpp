/*
 * Creates the keys under which the controller's productions are stored and looked up. The static
 * pointers start as null; registerAll gives each one its own heap object and records it in a
 * file-local list, which all() exposes. JRVSuite hashes productions by key address, so
 * registration has to run before a table is built from these constants. Nothing here deletes the
 * objects, which keeps their addresses valid for the rest of the run.
 */
#include "JRVSuiteProductionIdentity.h"

// Null is a constant initialiser, so these pointers already read as null before any static
// constructor runs. Code that copies one before registerAll keeps that null, because the later
// assignment changes only the pointer defined here.
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::CLOSE_APP = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::CLOSE_SETUP = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_START = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_CH_CLOSE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_CH_SELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_CH_UNSELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_PAGE_BACKWARD = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_PAGE_FORWARD = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_WHATS_NEXT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_FINISH_STUDY = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::RN_QUIT_SUMMARY = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_START = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_CH_CLOSE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_CH_SELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_CH_UNSELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_SHUFFLE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_SORT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_PREVIOUS_QUESTION = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_CLOSE_ANSWER = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_FLIP_ALTERNATE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_WHATS_NEXT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FC_QUIT_SUMMARY = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_START = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_CH_CLOSE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_CH_SELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_CH_UNSELECT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_SHUFFLE = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_SORT = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_CLOSE_QUESTION = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_ANSWER_QUESTION = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_CLOSE_ANSWER = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_AFTER_ANSWERED = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_AFTER_REVIEWED = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_PREVIOUS_REVIEWED = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_BEGIN_REVIEW = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::MC_QUIT_SUMMARY = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_START = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_CLOSE_QUESTION = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_ANSWER_QUESTION = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_CLOSE_ANSWER = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_AFTER_ANSWERED = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_AFTER_REVIEWED = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_BEGIN_REVIEW = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_QUIT_SUMMARY = nullptr;
const JRVSuiteProductionIdentity* JRVSuiteProductionIdentity::FE_PREVIOUS_REVIEWED = nullptr;

namespace {
// Holds the keys in creation order, so CLOSE_APP is at index 0 and FE_PREVIOUS_REVIEWED at index
// 44. Whether it is empty also tells registerAll if it has run. The unnamed namespace keeps it
// apart from the list of the same name for the state identities.
QList<const JRVSuiteProductionIdentity*> allConstants;
}

// Fills the pointers defined above, with one make call per constant. A new key needs its
// definition and its make call here as well as its row in the header: without the make call it
// stays null and is absent from all().
void JRVSuiteProductionIdentity::registerAll()
{
    // A repeated call must change nothing. New objects would have new addresses, and a hash filled
    // with the earlier pointers would no longer find its productions through the constants.
    if (!allConstants.isEmpty())
        return;
    // Creating and listing are one step, so a constant assigned through make also appears in
    // all(). The lambda sits inside a member function, which lets it reach the private
    // constructor.
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteProductionIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    // The keys of the RN, FC, MC and FE groups are created whatever app type is running, so a
    // non-null key doesn't mean that JRVSuite has a production registered under it.
    CLOSE_APP = make("close app");
    CLOSE_SETUP = make("close setup");
    RN_START = make("RN start");
    RN_CH_CLOSE = make("RN chapter close");
    RN_CH_SELECT = make("RN chapter select");
    RN_CH_UNSELECT = make("RN chapter unselect");
    RN_PAGE_BACKWARD = make("RN page backward");
    RN_PAGE_FORWARD = make("RN page forward");
    RN_WHATS_NEXT = make("RN what is next");
    RN_FINISH_STUDY = make("RN finish study");
    RN_QUIT_SUMMARY = make("RN quit summary");
    FC_START = make("FC start");
    FC_CH_CLOSE = make("FC chapter close");
    FC_CH_SELECT = make("FC chapter select");
    FC_CH_UNSELECT = make("FC chapter unselect");
    FC_SHUFFLE = make("FC shuffle");
    FC_SORT = make("FC sort");
    FC_PREVIOUS_QUESTION = make("FC previous question");
    FC_CLOSE_ANSWER = make("FC close answer");
    FC_FLIP_ALTERNATE = make("FC flip alternate");
    FC_WHATS_NEXT = make("FC what is next");
    FC_QUIT_SUMMARY = make("FC quit summary");
    MC_START = make("MC start");
    MC_CH_CLOSE = make("MC chapter close");
    MC_CH_SELECT = make("MC chapter select");
    MC_CH_UNSELECT = make("MC chapter unselect");
    MC_SHUFFLE = make("MC shuffle");
    MC_SORT = make("MC sort");
    MC_CLOSE_QUESTION = make("MC close question");
    MC_ANSWER_QUESTION = make("MC answer question");
    MC_CLOSE_ANSWER = make("MC close answer");
    MC_AFTER_ANSWERED = make("MC after answered");
    MC_AFTER_REVIEWED = make("MC after reviewed");
    MC_PREVIOUS_REVIEWED = make("MC previous reviewed");
    MC_BEGIN_REVIEW = make("MC begin review");
    MC_QUIT_SUMMARY = make("MC quit summary");
    FE_START = make("FE start");
    FE_CLOSE_QUESTION = make("FE close question");
    FE_ANSWER_QUESTION = make("FE answer question");
    FE_CLOSE_ANSWER = make("FE close answer");
    FE_AFTER_ANSWERED = make("FE after answered");
    FE_AFTER_REVIEWED = make("FE after reviewed");
    FE_BEGIN_REVIEW = make("FE begin review");
    FE_QUIT_SUMMARY = make("FE quit summary");
    FE_PREVIOUS_REVIEWED = make("FE previous reviewed");
}

// Gives the list itself, not a copy. It is empty until registerAll has run; a reference taken
// before that shows the 45 keys afterwards.
const QList<const JRVSuiteProductionIdentity*>& JRVSuiteProductionIdentity::all()
{
    return allConstants;
}
