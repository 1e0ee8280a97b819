/*
 * Gives each navigation state a constant, pairing it with the text it is saved under. The
 * transition tables use pointers to these constants as hash keys and as shift targets, so a
 * running state is told apart by its address and a saved one by its name. The names must therefore
 * be unique as well as stable. A new state needs an entry in this list and a map in
 * JRVSuiteTransitionTables; NONE is the one entry that those tables give no map.
 */
#pragma once
#include "controller/StateIdentity.h"

// The navigation states of every table group. Their names are stored in the saved navigation
// stack and looked up through StateIdentity::lookup, so they never change.
#define JRV_SUITE_STATE_IDENTITIES(X)          \
    X(NONE, "None")                            \
    X(CONTACT_US, "Contact Us")                \
    X(SUITE_SPLASH, "Suite Splash")            \
    X(SUITE_HELP, "Suite Help")                \
    X(SUITE_ABOUT, "Suite About")              \
    X(SUITE_APP_SELECT, "Suite App Select")    \
    X(RN_SPLASH, "RN Splash")                  \
    X(RN_HELP, "RN Help")                      \
    X(RN_ABOUT, "RN About")                    \
    X(RN_SETUP, "RN Setup")                    \
    X(RN_CH_NONE, "RN Chapter None")           \
    X(RN_CH_SOME, "RN Chapter Some")           \
    X(RN_CH_2_BD, "RN Chapter to Breakdown")   \
    X(RN_BREAKDOWN, "RN Breakdown")            \
    X(RN_BD_2_CARD, "RN Breakdown to Card")    \
    X(RN_ODD_NOTE, "RN Odd Note")              \
    X(RN_EVEN_NOTE, "RN Even Note")            \
    X(RN_END_OF_STUDY, "RN End of Study")      \
    X(RN_SUMMARY, "RN Summary")                \
    X(FC_SPLASH, "FC Splash")                  \
    X(FC_HELP, "FC Help")                      \
    X(FC_ABOUT, "FC About")                    \
    X(FC_SETUP, "FC Setup")                    \
    X(FC_CH_NONE, "FC Chapter None")           \
    X(FC_CH_SOME, "FC Chapter Some")           \
    X(FC_CH_2_BD, "FC Chapter to Breakdown")   \
    X(FC_BD_ORDERED, "FC Breakdown Ordered")   \
    X(FC_BD_SHUFFLED, "FC Breakdown Shuffled") \
    X(FC_BD_2_CARD, "FC Breakdown to Card")    \
    X(FC_QUESTION, "FC Question")              \
    X(FC_ANSWER, "FC Answer")                  \
    X(FC_GOOD_PILE, "FC Good Pile")            \
    X(FC_BAD_PILE, "FC Bad Pile")              \
    X(FC_SUMMARY, "FC Summary")                \
    X(MC_SPLASH, "MC Splash")                  \
    X(MC_HELP, "MC Help")                      \
    X(MC_ABOUT, "MC About")                    \
    X(MC_SETUP, "MC Setup")                    \
    X(MC_CH_NONE, "MC Chapter None")           \
    X(MC_CH_SOME, "MC Chapter Some")           \
    X(MC_CH_2_BD, "MC Chapter to Breakdown")   \
    X(MC_BD_ORDERED, "MC Breakdown Ordered")   \
    X(MC_BD_SHUFFLED, "MC Breakdown Shuffled") \
    X(MC_BD_2_CARD, "MC Breakdown to Card")    \
    X(MC_QUESTION, "MC Question")              \
    X(MC_ANSWER, "MC Answer")                  \
    X(MC_ANSWERED, "MC Answered Question")     \
    X(MC_REVIEW, "MC Review Answer")           \
    X(MC_SUMMARY, "MC Summary")                \
    X(MC_SUMMARY_2_CARD, "MC Summary to Card") \
    X(FE_SPLASH, "FE Splash")                  \
    X(FE_HELP, "FE Help")                      \
    X(FE_ABOUT, "FE About")                    \
    X(FE_SETUP, "FE Setup")                    \
    X(FE_SPLASH_2_CARD, "FE Splash to Card")   \
    X(FE_QUESTION, "FE Question")              \
    X(FE_ANSWER, "FE Answer")                  \
    X(FE_ANSWERED, "FE Answered Question")     \
    X(FE_REVIEW, "FE Review Answer")           \
    X(FE_SUMMARY, "FE Summary")                \
    X(FE_SUMMARY_2_CARD, "FE Summary to Card")

// States with _2_ in their constant are stopovers between two screens: their tables hold an
// AUTO_FORWARD row to move on and an AUTO_REVERSE row to back out.
class JRVSuiteStateIdentity : public StateIdentity {
public:
    // Handing over the whole list keeps a constant and its saved name in a single entry, so the
    // two cannot drift apart.
    JRV_IDENTITY_CONSTANTS(JRVSuiteStateIdentity, JRV_SUITE_STATE_IDENTITIES);

private:
    // Private, so other code cannot build a state. A second object with the same name would have
    // another address, and a Registry lookup with it would find nothing.
    explicit JRVSuiteStateIdentity(const QString& name) : StateIdentity(name) {}
};
