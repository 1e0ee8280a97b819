/*
 * Sets out the buttons as rows of a constant and a caption key, and declares an identity class
 * from them. A key such as "button.flip" is written here and again where the object is created;
 * the object takes its name from the second place, so the two texts have to agree.
 */
#pragma once
#include "NamedIdentity.h"

// Toolbar buttons and the caption keys of the screens' own buttons; the name is the resource key of the caption.
#define JRV_SUITE_BUTTON_IDENTITIES(X)            \
    X(CLOSE, "button.close")                      \
    X(APPLY, "button.apply")                      \
    X(SUBMIT, "button.submit")                    \
    X(CONTACT_US, "button.contactUs")             \
    X(HELP, "button.help")                        \
    X(START, "button.start")                      \
    X(ABOUT, "button.about")                      \
    X(SETUP, "button.setup")                      \
    X(STUDY, "button.study")                      \
    X(PREVIOUS, "button.previous")                \
    X(NEXT, "button.next")                        \
    X(FLIP, "button.flip")                        \
    X(GOOD, "button.good")                        \
    X(BAD, "button.bad")                          \
    X(CHECKMARK, "button.checkmark")              \
    X(RED_X, "button.redX")                       \
    X(CHOICE_A, "button.choiceA")                 \
    X(CHOICE_B, "button.choiceB")                 \
    X(CHOICE_C, "button.choiceC")                 \
    X(CHOICE_D, "button.choiceD")                 \
    X(QUIT, "button.quit")                        \
    X(CONTINUE, "button.continue")                \
    X(SEEN, "button.seen")                        \
    X(UNSEEN, "button.unseen")                    \
    X(CORRECT, "button.correct")                  \
    X(INCORRECT, "button.incorrect")              \
    X(ALL, "button.all")                          \
    X(IN_ORDER, "button.inOrder")                 \
    X(SHUFFLED, "button.shuffled")                \
    X(RANDOM, "button.random")                    \
    X(REVIEW_INCORRECT, "button.reviewIncorrect") \
    X(REVIEW_ALL, "button.reviewAll")

// Declares no lookup by name of its own: code gets a button from its constant or from the list.
class JRVSuiteButtonIdentity : public NamedIdentity {
public:
    // A new row also needs a definition and a make() call in the source file. Without the
    // definition, code that uses the constant doesn't link; without the call, the constant stays
    // null.
    JRV_IDENTITY_CONSTANTS(JRVSuiteButtonIdentity, JRV_SUITE_BUTTON_IDENTITIES);

private:
    explicit JRVSuiteButtonIdentity(const QString& name) : NamedIdentity(name) {}
};
