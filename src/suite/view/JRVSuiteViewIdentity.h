/*
 * Declares the set of screen keys from a single table of constant and display name pairs. The
 * table is handed to JRV_IDENTITY_CONSTANTS inside the class, while the source file spells out the
 * definitions and the registration by hand. A new key thus needs an entry here, a null definition
 * there and a make() line with the same name.
 */
#pragma once
#include "controller/ViewIdentity.h"

// The keys under which the controller registers its screen classes. Kept in the core library:
// the tables name screens by these keys while the view code binds their factories.
#define JRV_SUITE_VIEW_IDENTITIES(X)        \
    X(NONE, "None")                         \
    X(CONTACT_US, "Contact Us")             \
    X(SUITE_SPLASH, "Suite Splash")         \
    X(SUITE_HELP, "Suite Help")             \
    X(SUITE_ABOUT, "Suite About")           \
    X(SUITE_APP_SELECT, "Suite App Select") \
    X(RN_SPLASH, "RN Splash")               \
    X(RN_HELP, "RN Help")                   \
    X(RN_ABOUT, "RN About")                 \
    X(RN_SETUP, "RN Setup")                 \
    X(RN_CHAPTER, "RN Chapter")             \
    X(RN_BREAKDOWN, "RN Breakdown")         \
    X(RN_ODD_NOTE, "RN Odd Note")           \
    X(RN_EVEN_NOTE, "RN Even Note")         \
    X(RN_OUTER_VIEW, "RN Outer View")       \
    X(RN_SUMMARY, "RN Summary")             \
    X(FC_SPLASH, "FC Splash")               \
    X(FC_HELP, "FC Help")                   \
    X(FC_ABOUT, "FC About")                 \
    X(FC_SETUP, "FC Setup")                 \
    X(FC_CHAPTER, "FC Chapter")             \
    X(FC_BREAKDOWN, "FC Breakdown")         \
    X(FC_QUESTION, "FC Question")           \
    X(FC_ANSWER, "FC Answer")               \
    X(FC_OUTER_VIEW, "FC Outer View")       \
    X(FC_SUMMARY, "FC Summary")             \
    X(MC_SPLASH, "MC Splash")               \
    X(MC_HELP, "MC Help")                   \
    X(MC_ABOUT, "MC About")                 \
    X(MC_SETUP, "MC Setup")                 \
    X(MC_CHAPTER, "MC Chapter")             \
    X(MC_BREAKDOWN, "MC Breakdown")         \
    X(MC_QUESTION, "MC Question")           \
    X(MC_ANSWER, "MC Answer")               \
    X(MC_OUTER_VIEW, "MC Outer View")       \
    X(MC_SUMMARY, "MC Summary")             \
    X(FE_SPLASH, "FE Splash")               \
    X(FE_HELP, "FE Help")                   \
    X(FE_ABOUT, "FE About")                 \
    X(FE_SETUP, "FE Setup")                 \
    X(FE_QUESTION, "FE Question")           \
    X(FE_ANSWER, "FE Answer")               \
    X(FE_OUTER_VIEW, "FE Outer View")       \
    X(FE_SUMMARY, "FE Summary")

// A key is a shared object reached through a static pointer, null until registerAll() has run.
class JRVSuiteViewIdentity : public ViewIdentity {
public:
    // Declares the static members that the source file defines, among them registerAll() and
    // all(). Passing the table as a macro argument lets the other macro expand each X entry in its
    // own way.
    JRV_IDENTITY_CONSTANTS(JRVSuiteViewIdentity, JRV_SUITE_VIEW_IDENTITIES);

private:
    // Private, so that outside code cannot make a second object with the name of an existing key.
    explicit JRVSuiteViewIdentity(const QString& name) : ViewIdentity(name) {}
};
