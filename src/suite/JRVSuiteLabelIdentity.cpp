/*
 * Creates the nine label constants and the list behind all(). Toolbar labels and lines of the
 * about screen live in one set, so code that walks the list meets both kinds and has to pick the
 * ones it wants.
 */
#include "JRVSuiteLabelIdentity.h"

const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::TOP_LABEL = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::GOOD_PILE = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::BAD_PILE = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::ABOUT_DEVELOPED_BY = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::ABOUT_COMPANY_NAME = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::ABOUT_COPYRIGHT = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::ABOUT_BUILD = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::CORRECT_COUNTER = nullptr;
const JRVSuiteLabelIdentity* JRVSuiteLabelIdentity::INCORRECT_COUNTER = nullptr;

namespace {
QList<const JRVSuiteLabelIdentity*> allConstants;
}

void JRVSuiteLabelIdentity::registerAll()
{
    // A filled list means the constants exist; creating them again would leave older pointers
    // unequal to the new ones.
    if (!allConstants.isEmpty())
        return;
    // Creates and records in one step, so a label made here can't be missing from the list.
    auto make = [](const char* name) {
        auto* identity = new JRVSuiteLabelIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    TOP_LABEL = make("topLabel");
    GOOD_PILE = make("lblGoodPile");
    BAD_PILE = make("lblBadPile");
    ABOUT_DEVELOPED_BY = make("aboutDevelopedBy");
    ABOUT_COMPANY_NAME = make("aboutCompanyName");
    ABOUT_COPYRIGHT = make("aboutCopyright");
    ABOUT_BUILD = make("aboutBuild");
    CORRECT_COUNTER = make("lblCorrectCounter");
    INCORRECT_COUNTER = make("lblIncorrectCounter");
}

const QList<const JRVSuiteLabelIdentity*>& JRVSuiteLabelIdentity::all()
{
    return allConstants;
}
