#include "JRVSuiteCommandIdentity.h"

const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::ABOUT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::HELP = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::CONTACT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::SETUP = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::START = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::START_RN = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::START_FC = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::START_MC = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::START_FE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::SELECT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::UNSELECT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::SHUFFLE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::SORT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::ANSWER_Q = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::GOOD_PILE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::BAD_PILE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::FAKE_NEXT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::FAKE_REVIEW = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::NEXT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::NEXT_REVIEW = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::NEXT_ALT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PAGE_BWD = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PAGE_FWD = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PREV = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PREV_BAD = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PREV_GOOD = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::PREV_ALT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::CLOSE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::CLOSING = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::DONE = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::QUIT = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::QUIT_RN = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::QUIT_FC = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::QUIT_MC = nullptr;
const JRVSuiteCommandIdentity* JRVSuiteCommandIdentity::QUIT_FE = nullptr;

namespace {
QList<const JRVSuiteCommandIdentity*> allConstants;
}

void JRVSuiteCommandIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteCommandIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    ABOUT = make("about");
    HELP = make("help");
    CONTACT = make("contact");
    SETUP = make("setup");
    START = make("start");
    START_RN = make("start RN");
    START_FC = make("start FC");
    START_MC = make("start MC");
    START_FE = make("start FE");
    SELECT = make("select");
    UNSELECT = make("unselect");
    SHUFFLE = make("shuffle");
    SORT = make("sort");
    ANSWER_Q = make("answer Q");
    GOOD_PILE = make("good pile");
    BAD_PILE = make("bad pile");
    FAKE_NEXT = make("fake next");
    FAKE_REVIEW = make("fake review");
    NEXT = make("next");
    NEXT_REVIEW = make("next review");
    NEXT_ALT = make("next alternate");
    PAGE_BWD = make("page backward");
    PAGE_FWD = make("page forward");
    PREV = make("previous");
    PREV_BAD = make("previous bad");
    PREV_GOOD = make("previous good");
    PREV_ALT = make("previous alternate");
    CLOSE = make("close");
    CLOSING = make("closing");
    DONE = make("done");
    QUIT = make("quit");
    QUIT_RN = make("quit RN");
    QUIT_FC = make("quit FC");
    QUIT_MC = make("quit MC");
    QUIT_FE = make("quit FE");
}

const QList<const JRVSuiteCommandIdentity*>& JRVSuiteCommandIdentity::all()
{
    return allConstants;
}
