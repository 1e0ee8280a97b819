#include "JRVSuiteToolbarLabelIdentity.h"

const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::HELP = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::CONTACT = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::ABOUT = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::SUITE_APP_SELECT = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::CHAPTERS_NONE = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::CHAPTERS_SOME = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::SETUP = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::BREAKDOWN = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::STUDY = nullptr;
const JRVSuiteToolbarLabelIdentity* JRVSuiteToolbarLabelIdentity::INSTRUCTIONS = nullptr;

namespace {
QList<const JRVSuiteToolbarLabelIdentity*> allConstants;
}

void JRVSuiteToolbarLabelIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteToolbarLabelIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    HELP = make("toolbar.help");
    CONTACT = make("toolbar.contact");
    ABOUT = make("toolbar.about");
    SUITE_APP_SELECT = make("toolbar.suiteAppSelect");
    CHAPTERS_NONE = make("toolbar.chaptersNone");
    CHAPTERS_SOME = make("toolbar.chaptersSome");
    SETUP = make("toolbar.setup");
    BREAKDOWN = make("toolbar.breakdown");
    STUDY = make("toolbar.study");
    INSTRUCTIONS = make("toolbar.instructions");
}

const QList<const JRVSuiteToolbarLabelIdentity*>& JRVSuiteToolbarLabelIdentity::all()
{
    return allConstants;
}
