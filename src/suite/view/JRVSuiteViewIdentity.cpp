/*
 * Defines the screen keys and creates their objects. Each constant is a null pointer until
 * registerAll() runs; it then points to a named object that is also held in one shared list, which
 * all() exposes. Registration must therefore come before any code that reads a constant or walks
 * the list.
 */
#include "JRVSuiteViewIdentity.h"

// These null values are set before any run-time initialisation, so a table that copies a constant
// too early keeps null even after registerAll() has filled the constant itself.
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::NONE = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::CONTACT_US = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::SUITE_SPLASH = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::SUITE_HELP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::SUITE_ABOUT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::SUITE_APP_SELECT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_SPLASH = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_HELP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_ABOUT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_SETUP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_CHAPTER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_BREAKDOWN = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_ODD_NOTE = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_EVEN_NOTE = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_OUTER_VIEW = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::RN_SUMMARY = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_SPLASH = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_HELP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_ABOUT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_SETUP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_CHAPTER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_BREAKDOWN = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_QUESTION = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_ANSWER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_OUTER_VIEW = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FC_SUMMARY = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_SPLASH = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_HELP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_ABOUT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_SETUP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_CHAPTER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_BREAKDOWN = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_QUESTION = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_ANSWER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_OUTER_VIEW = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::MC_SUMMARY = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_SPLASH = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_HELP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_ABOUT = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_SETUP = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_QUESTION = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_ANSWER = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_OUTER_VIEW = nullptr;
const JRVSuiteViewIdentity* JRVSuiteViewIdentity::FE_SUMMARY = nullptr;

namespace {
// Holds the keys in creation order and also serves as the mark that registration has been done.
QList<const JRVSuiteViewIdentity*> allConstants;
}

// Creates one object per constant and stores its address there. The objects are not deleted here,
// so the pointers in the constants and in the list stay usable after the call.
void JRVSuiteViewIdentity::registerAll()
{
    // A second call leaves the constants alone. Without this check it would create new objects, so
    // pointers taken earlier would no longer equal the constants, and the list would hold each
    // name twice.
    if (!allConstants.isEmpty())
        return;
    // The lambda may call the private constructor because it sits inside a member function. It
    // appends before returning, so a key made through it cannot be left out of the list.
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteViewIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    // NONE becomes a real object named "None", so after registration it is not the same as a null
    // pointer. It takes index 0 in the list, which puts RN_SPLASH at index 6.
    NONE = make("None");
    CONTACT_US = make("Contact Us");
    SUITE_SPLASH = make("Suite Splash");
    SUITE_HELP = make("Suite Help");
    SUITE_ABOUT = make("Suite About");
    SUITE_APP_SELECT = make("Suite App Select");
    RN_SPLASH = make("RN Splash");
    RN_HELP = make("RN Help");
    RN_ABOUT = make("RN About");
    RN_SETUP = make("RN Setup");
    RN_CHAPTER = make("RN Chapter");
    RN_BREAKDOWN = make("RN Breakdown");
    RN_ODD_NOTE = make("RN Odd Note");
    RN_EVEN_NOTE = make("RN Even Note");
    RN_OUTER_VIEW = make("RN Outer View");
    RN_SUMMARY = make("RN Summary");
    FC_SPLASH = make("FC Splash");
    FC_HELP = make("FC Help");
    FC_ABOUT = make("FC About");
    FC_SETUP = make("FC Setup");
    FC_CHAPTER = make("FC Chapter");
    FC_BREAKDOWN = make("FC Breakdown");
    FC_QUESTION = make("FC Question");
    FC_ANSWER = make("FC Answer");
    FC_OUTER_VIEW = make("FC Outer View");
    FC_SUMMARY = make("FC Summary");
    MC_SPLASH = make("MC Splash");
    MC_HELP = make("MC Help");
    MC_ABOUT = make("MC About");
    MC_SETUP = make("MC Setup");
    MC_CHAPTER = make("MC Chapter");
    MC_BREAKDOWN = make("MC Breakdown");
    // MCOuterView's constructor reads this key and MC_ANSWER to pair them with their states, so
    // registration must come before that screen is built.
    MC_QUESTION = make("MC Question");
    MC_ANSWER = make("MC Answer");
    MC_OUTER_VIEW = make("MC Outer View");
    MC_SUMMARY = make("MC Summary");
    // The FE group has no chapter or breakdown key, unlike the three groups before it.
    FE_SPLASH = make("FE Splash");
    FE_HELP = make("FE Help");
    FE_ABOUT = make("FE About");
    FE_SETUP = make("FE Setup");
    FE_QUESTION = make("FE Question");
    FE_ANSWER = make("FE Answer");
    FE_OUTER_VIEW = make("FE Outer View");
    FE_SUMMARY = make("FE Summary");
}

// Returns the shared list itself, not a copy; it is empty until registerAll() has run.
const QList<const JRVSuiteViewIdentity*>& JRVSuiteViewIdentity::all()
{
    return allConstants;
}
