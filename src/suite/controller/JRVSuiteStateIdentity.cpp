/*
 * Creates the keys that name the navigation states, from the suite's own screens to those of the
 * RN, FC, MC and FE groups. The static pointers are null until registerAll assigns them, and all()
 * then lists them in creation order. JRVSuite keeps its transition maps and its set of session
 * states by key address, so these constants have to be registered before those tables are filled.
 * The objects stay alive until the program ends.
 */
#include "JRVSuiteStateIdentity.h"

// NONE is a null pointer only until registerAll runs. Afterwards it is a real object with the text
// "None", so a test against nullptr and a test against NONE give different answers.
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::NONE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::CONTACT_US = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::SUITE_SPLASH = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::SUITE_HELP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::SUITE_ABOUT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::SUITE_APP_SELECT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_SPLASH = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_HELP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_ABOUT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_SETUP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_CH_NONE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_CH_SOME = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_CH_2_BD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_BREAKDOWN = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_BD_2_CARD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_ODD_NOTE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_EVEN_NOTE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_END_OF_STUDY = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::RN_SUMMARY = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_SPLASH = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_HELP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_ABOUT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_SETUP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_CH_NONE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_CH_SOME = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_CH_2_BD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_BD_ORDERED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_BD_SHUFFLED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_BD_2_CARD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_QUESTION = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_ANSWER = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_GOOD_PILE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_BAD_PILE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FC_SUMMARY = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_SPLASH = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_HELP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_ABOUT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_SETUP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_CH_NONE = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_CH_SOME = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_CH_2_BD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_BD_ORDERED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_BD_SHUFFLED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_BD_2_CARD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_QUESTION = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_ANSWER = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_ANSWERED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_REVIEW = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_SUMMARY = nullptr;
// MC_BD_2_CARD and MC_SUMMARY_2_CARD are separate keys although both lead to a card by name, so
// each can have its own entry in a table keyed by state.
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::MC_SUMMARY_2_CARD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_SPLASH = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_HELP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_ABOUT = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_SETUP = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_SPLASH_2_CARD = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_QUESTION = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_ANSWER = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_ANSWERED = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_REVIEW = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_SUMMARY = nullptr;
const JRVSuiteStateIdentity* JRVSuiteStateIdentity::FE_SUMMARY_2_CARD = nullptr;

namespace {
// Keeps the states in the order of the make calls: NONE is at index 0, RN_SPLASH at 6, FC_SPLASH
// at 19, MC_SPLASH at 34 and FE_SPLASH at 50. Inserting a state in the middle shifts the index of
// those after it, so hold on to the pointer and not the position.
QList<const JRVSuiteStateIdentity*> allConstants;
}

// Assigns each of the 61 state constants a new object. It must finish before State rows or
// transition maps are built: with the constants still null, entries meant for different states
// would share one null key and overwrite each other in a hash.
void JRVSuiteStateIdentity::registerAll()
{
    // The first make call leaves the list non-empty, so later calls return here. That keeps the
    // existing addresses, on which tables already built from these constants depend.
    if (!allConstants.isEmpty())
        return;
    // Captures nothing, since the list has namespace scope. It returns the same pointer that it
    // appended, so the constant and its entry in all() are one object.
    auto make = [](const char* name) {
        // The names are plain ASCII, so decoding them as Latin-1 keeps every character as written.
        auto* identity = new JRVSuiteStateIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    // Created first and listed like the others, so code that walks all() meets NONE too and has to
    // skip it if it wants only the remaining 60 states.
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
    RN_CH_NONE = make("RN Chapter None");
    RN_CH_SOME = make("RN Chapter Some");
    // The text spells out what the constant shortens: CH becomes "Chapter", 2 becomes "to" and BD
    // becomes "Breakdown". A search for the constant's name won't find the text, or the reverse.
    RN_CH_2_BD = make("RN Chapter to Breakdown");
    RN_BREAKDOWN = make("RN Breakdown");
    RN_BD_2_CARD = make("RN Breakdown to Card");
    RN_ODD_NOTE = make("RN Odd Note");
    RN_EVEN_NOTE = make("RN Even Note");
    RN_END_OF_STUDY = make("RN End of Study");
    RN_SUMMARY = make("RN Summary");
    FC_SPLASH = make("FC Splash");
    FC_HELP = make("FC Help");
    FC_ABOUT = make("FC About");
    FC_SETUP = make("FC Setup");
    FC_CH_NONE = make("FC Chapter None");
    FC_CH_SOME = make("FC Chapter Some");
    FC_CH_2_BD = make("FC Chapter to Breakdown");
    FC_BD_ORDERED = make("FC Breakdown Ordered");
    FC_BD_SHUFFLED = make("FC Breakdown Shuffled");
    FC_BD_2_CARD = make("FC Breakdown to Card");
    FC_QUESTION = make("FC Question");
    FC_ANSWER = make("FC Answer");
    FC_GOOD_PILE = make("FC Good Pile");
    FC_BAD_PILE = make("FC Bad Pile");
    FC_SUMMARY = make("FC Summary");
    MC_SPLASH = make("MC Splash");
    MC_HELP = make("MC Help");
    MC_ABOUT = make("MC About");
    MC_SETUP = make("MC Setup");
    MC_CH_NONE = make("MC Chapter None");
    MC_CH_SOME = make("MC Chapter Some");
    MC_CH_2_BD = make("MC Chapter to Breakdown");
    MC_BD_ORDERED = make("MC Breakdown Ordered");
    MC_BD_SHUFFLED = make("MC Breakdown Shuffled");
    MC_BD_2_CARD = make("MC Breakdown to Card");
    MC_QUESTION = make("MC Question");
    MC_ANSWER = make("MC Answer");
    // The text isn't always a plain rewording of the constant: MC_ANSWERED is "MC Answered
    // Question" and MC_REVIEW is "MC Review Answer". FE_ANSWERED and FE_REVIEW follow the same
    // pattern.
    MC_ANSWERED = make("MC Answered Question");
    MC_REVIEW = make("MC Review Answer");
    MC_SUMMARY = make("MC Summary");
    MC_SUMMARY_2_CARD = make("MC Summary to Card");
    // This group has no chapter or breakdown states; FE_SPLASH_2_CARD stands where the FC and MC
    // groups have those. Code that handles the groups alike can't count on a matching constant in
    // each.
    FE_SPLASH = make("FE Splash");
    FE_HELP = make("FE Help");
    FE_ABOUT = make("FE About");
    FE_SETUP = make("FE Setup");
    FE_SPLASH_2_CARD = make("FE Splash to Card");
    FE_QUESTION = make("FE Question");
    FE_ANSWER = make("FE Answer");
    FE_ANSWERED = make("FE Answered Question");
    FE_REVIEW = make("FE Review Answer");
    FE_SUMMARY = make("FE Summary");
    FE_SUMMARY_2_CARD = make("FE Summary to Card");
}

// Returns a reference to the live list, which is empty before registerAll and holds 61 entries
// after it. Callers can read the list but not change it, and they don't own the objects it points
// to.
const QList<const JRVSuiteStateIdentity*>& JRVSuiteStateIdentity::all()
{
    return allConstants;
}
