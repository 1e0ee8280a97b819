#pragma once
#include "controller/ViewIdentity.h"

#include <QList>

// The keys under which the controller registers its screen classes. Kept in the core library:
// the tables name screens by these keys while the view code binds their factories.
class JRVSuiteViewIdentity : public ViewIdentity {
public:
    static const JRVSuiteViewIdentity* NONE;
    static const JRVSuiteViewIdentity* CONTACT_US;
    static const JRVSuiteViewIdentity* SUITE_SPLASH;
    static const JRVSuiteViewIdentity* SUITE_HELP;
    static const JRVSuiteViewIdentity* SUITE_ABOUT;
    static const JRVSuiteViewIdentity* SUITE_APP_SELECT;
    static const JRVSuiteViewIdentity* RN_SPLASH;
    static const JRVSuiteViewIdentity* RN_HELP;
    static const JRVSuiteViewIdentity* RN_ABOUT;
    static const JRVSuiteViewIdentity* RN_SETUP;
    static const JRVSuiteViewIdentity* RN_CHAPTER;
    static const JRVSuiteViewIdentity* RN_BREAKDOWN;
    static const JRVSuiteViewIdentity* RN_ODD_NOTE;
    static const JRVSuiteViewIdentity* RN_EVEN_NOTE;
    static const JRVSuiteViewIdentity* RN_OUTER_VIEW;
    static const JRVSuiteViewIdentity* RN_SUMMARY;
    static const JRVSuiteViewIdentity* FC_SPLASH;
    static const JRVSuiteViewIdentity* FC_HELP;
    static const JRVSuiteViewIdentity* FC_ABOUT;
    static const JRVSuiteViewIdentity* FC_SETUP;
    static const JRVSuiteViewIdentity* FC_CHAPTER;
    static const JRVSuiteViewIdentity* FC_BREAKDOWN;
    static const JRVSuiteViewIdentity* FC_QUESTION;
    static const JRVSuiteViewIdentity* FC_ANSWER;
    static const JRVSuiteViewIdentity* FC_OUTER_VIEW;
    static const JRVSuiteViewIdentity* FC_SUMMARY;
    static const JRVSuiteViewIdentity* MC_SPLASH;
    static const JRVSuiteViewIdentity* MC_HELP;
    static const JRVSuiteViewIdentity* MC_ABOUT;
    static const JRVSuiteViewIdentity* MC_SETUP;
    static const JRVSuiteViewIdentity* MC_CHAPTER;
    static const JRVSuiteViewIdentity* MC_BREAKDOWN;
    static const JRVSuiteViewIdentity* MC_QUESTION;
    static const JRVSuiteViewIdentity* MC_ANSWER;
    static const JRVSuiteViewIdentity* MC_OUTER_VIEW;
    static const JRVSuiteViewIdentity* MC_SUMMARY;
    static const JRVSuiteViewIdentity* FE_SPLASH;
    static const JRVSuiteViewIdentity* FE_HELP;
    static const JRVSuiteViewIdentity* FE_ABOUT;
    static const JRVSuiteViewIdentity* FE_SETUP;
    static const JRVSuiteViewIdentity* FE_QUESTION;
    static const JRVSuiteViewIdentity* FE_ANSWER;
    static const JRVSuiteViewIdentity* FE_OUTER_VIEW;
    static const JRVSuiteViewIdentity* FE_SUMMARY;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteViewIdentity*>& all();

private:
    explicit JRVSuiteViewIdentity(const QString& name) : ViewIdentity(name) {}
};
