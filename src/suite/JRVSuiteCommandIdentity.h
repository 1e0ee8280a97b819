#pragma once
#include "CommandIdentity.h"

// The application's commands: the keys of the navigation tables and the inputs that the
// shell, the screens and the productions submit. Their names are stored in the saved
// navigation stack, so they never change. Registered after CommandIdentity's constants, in
// the same name registry. Several are only written into history entries by productions, so
// that the state beneath has the row whose animation a step back should play:
//   answer Q     the final-exam answer step, when it does not show the answer at once
//   fake next    the multiple-choice answer step; close-question steps write it into entries
//   fake review  close-answer steps write it into rewritten entries
//   next review  the summaries' review buttons and the answer steps; also written into entries
//   next / previous alternate, previous bad / good  flash-card rows written into entries
//   closing      the multiple-choice and final-exam begin-review steps
//   done         the review notes' page-forward step, past the last note
#define JRV_SUITE_COMMAND_IDENTITIES(X) \
    X(ABOUT, "about")                   \
    X(HELP, "help")                     \
    X(CONTACT, "contact")               \
    X(SETUP, "setup")                   \
    X(START, "start")                   \
    X(START_RN, "start RN")             \
    X(START_FC, "start FC")             \
    X(START_MC, "start MC")             \
    X(START_FE, "start FE")             \
    X(SELECT, "select")                 \
    X(UNSELECT, "unselect")             \
    X(SHUFFLE, "shuffle")               \
    X(SORT, "sort")                     \
    X(ANSWER_Q, "answer Q")             \
    X(GOOD_PILE, "good pile")           \
    X(BAD_PILE, "bad pile")             \
    X(FAKE_NEXT, "fake next")           \
    X(FAKE_REVIEW, "fake review")       \
    X(NEXT, "next")                     \
    X(NEXT_REVIEW, "next review")       \
    X(NEXT_ALT, "next alternate")       \
    X(PAGE_BWD, "page backward")        \
    X(PAGE_FWD, "page forward")         \
    X(PREV, "previous")                 \
    X(PREV_BAD, "previous bad")         \
    X(PREV_GOOD, "previous good")       \
    X(PREV_ALT, "previous alternate")   \
    X(CLOSE, "close")                   \
    X(CLOSING, "closing")               \
    X(DONE, "done")                     \
    X(QUIT, "quit")                     \
    X(QUIT_RN, "quit RN")               \
    X(QUIT_FC, "quit FC")               \
    X(QUIT_MC, "quit MC")               \
    X(QUIT_FE, "quit FE")

class JRVSuiteCommandIdentity : public CommandIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteCommandIdentity, JRV_SUITE_COMMAND_IDENTITIES);

private:
    explicit JRVSuiteCommandIdentity(const QString& name) : CommandIdentity(name) {}
};
