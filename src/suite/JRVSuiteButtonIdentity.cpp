/*
 * Creates the shared button constants and the list that holds them. registerAll() makes each
 * object through one helper, which also records it, so the constants and the list are filled
 * together and in the same order. Until it has run, the constants are null and the list is empty,
 * so it must come before code that uses a button.
 */
#include "JRVSuiteButtonIdentity.h"

// The null values are set before dynamic initialisation starts, so reading a constant too early
// gives null rather than an undefined pointer.
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CLOSE = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::APPLY = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::SUBMIT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CONTACT_US = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::HELP = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::START = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::ABOUT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::SETUP = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::STUDY = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::PREVIOUS = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::NEXT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::FLIP = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::GOOD = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::BAD = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CHECKMARK = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::RED_X = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CHOICE_A = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CHOICE_B = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CHOICE_C = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CHOICE_D = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::QUIT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CONTINUE = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::SEEN = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::UNSEEN = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::CORRECT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::INCORRECT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::ALL = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::IN_ORDER = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::SHUFFLED = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::RANDOM = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::REVIEW_INCORRECT = nullptr;
const JRVSuiteButtonIdentity* JRVSuiteButtonIdentity::REVIEW_ALL = nullptr;

namespace {
// Doubles as the record that registration has run. Add to it only through registerAll(), since an
// entry made earlier would cause the check there to return with the constants still null.
QList<const JRVSuiteButtonIdentity*> allConstants;
}

void JRVSuiteButtonIdentity::registerAll()
{
    // A second call leaves here, so pointers already handed out still equal the constants and the
    // list stays at 32 entries.
    if (!allConstants.isEmpty())
        return;
    // The lambda sits inside a member function, so it may call the private constructor. Nothing
    // here deletes the objects, which lets other code keep the raw pointers. The names are read as
    // Latin-1, so keep them to that character set.
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteButtonIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    CLOSE = make("button.close");
    APPLY = make("button.apply");
    SUBMIT = make("button.submit");
    CONTACT_US = make("button.contactUs");
    HELP = make("button.help");
    START = make("button.start");
    ABOUT = make("button.about");
    SETUP = make("button.setup");
    STUDY = make("button.study");
    PREVIOUS = make("button.previous");
    NEXT = make("button.next");
    FLIP = make("button.flip");
    GOOD = make("button.good");
    BAD = make("button.bad");
    CHECKMARK = make("button.checkmark");
    RED_X = make("button.redX");
    CHOICE_A = make("button.choiceA");
    CHOICE_B = make("button.choiceB");
    CHOICE_C = make("button.choiceC");
    CHOICE_D = make("button.choiceD");
    QUIT = make("button.quit");
    CONTINUE = make("button.continue");
    SEEN = make("button.seen");
    UNSEEN = make("button.unseen");
    CORRECT = make("button.correct");
    INCORRECT = make("button.incorrect");
    ALL = make("button.all");
    IN_ORDER = make("button.inOrder");
    SHUFFLED = make("button.shuffled");
    RANDOM = make("button.random");
    REVIEW_INCORRECT = make("button.reviewIncorrect");
    REVIEW_ALL = make("button.reviewAll");
}

// Returns the list itself, not a copy; a caller that took the reference early sees the entries
// once registerAll() has run.
const QList<const JRVSuiteButtonIdentity*>& JRVSuiteButtonIdentity::all()
{
    return allConstants;
}
