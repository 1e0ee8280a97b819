#pragma once
#include "controller/StateIdentity.h"

#include <QList>

// The navigation states of every table group. Their names are stored in the saved navigation
// stack and looked up through StateIdentity::lookup, so they never change.
class JRVSuiteStateIdentity : public StateIdentity {
public:
    static const JRVSuiteStateIdentity* NONE;
    static const JRVSuiteStateIdentity* CONTACT_US;
    static const JRVSuiteStateIdentity* SUITE_SPLASH;
    static const JRVSuiteStateIdentity* SUITE_HELP;
    static const JRVSuiteStateIdentity* SUITE_ABOUT;
    static const JRVSuiteStateIdentity* SUITE_APP_SELECT;
    static const JRVSuiteStateIdentity* RN_SPLASH;
    static const JRVSuiteStateIdentity* RN_HELP;
    static const JRVSuiteStateIdentity* RN_ABOUT;
    static const JRVSuiteStateIdentity* RN_SETUP;
    static const JRVSuiteStateIdentity* RN_CH_NONE;
    static const JRVSuiteStateIdentity* RN_CH_SOME;
    static const JRVSuiteStateIdentity* RN_CH_2_BD;
    static const JRVSuiteStateIdentity* RN_BREAKDOWN;
    static const JRVSuiteStateIdentity* RN_BD_2_CARD;
    static const JRVSuiteStateIdentity* RN_ODD_NOTE;
    static const JRVSuiteStateIdentity* RN_EVEN_NOTE;
    static const JRVSuiteStateIdentity* RN_END_OF_STUDY;
    static const JRVSuiteStateIdentity* RN_SUMMARY;
    static const JRVSuiteStateIdentity* FC_SPLASH;
    static const JRVSuiteStateIdentity* FC_HELP;
    static const JRVSuiteStateIdentity* FC_ABOUT;
    static const JRVSuiteStateIdentity* FC_SETUP;
    static const JRVSuiteStateIdentity* FC_CH_NONE;
    static const JRVSuiteStateIdentity* FC_CH_SOME;
    static const JRVSuiteStateIdentity* FC_CH_2_BD;
    static const JRVSuiteStateIdentity* FC_BD_ORDERED;
    static const JRVSuiteStateIdentity* FC_BD_SHUFFLED;
    static const JRVSuiteStateIdentity* FC_BD_2_CARD;
    static const JRVSuiteStateIdentity* FC_QUESTION;
    static const JRVSuiteStateIdentity* FC_ANSWER;
    static const JRVSuiteStateIdentity* FC_GOOD_PILE;
    static const JRVSuiteStateIdentity* FC_BAD_PILE;
    static const JRVSuiteStateIdentity* FC_SUMMARY;
    static const JRVSuiteStateIdentity* MC_SPLASH;
    static const JRVSuiteStateIdentity* MC_HELP;
    static const JRVSuiteStateIdentity* MC_ABOUT;
    static const JRVSuiteStateIdentity* MC_SETUP;
    static const JRVSuiteStateIdentity* MC_CH_NONE;
    static const JRVSuiteStateIdentity* MC_CH_SOME;
    static const JRVSuiteStateIdentity* MC_CH_2_BD;
    static const JRVSuiteStateIdentity* MC_BD_ORDERED;
    static const JRVSuiteStateIdentity* MC_BD_SHUFFLED;
    static const JRVSuiteStateIdentity* MC_BD_2_CARD;
    static const JRVSuiteStateIdentity* MC_QUESTION;
    static const JRVSuiteStateIdentity* MC_ANSWER;
    static const JRVSuiteStateIdentity* MC_ANSWERED;
    static const JRVSuiteStateIdentity* MC_REVIEW;
    static const JRVSuiteStateIdentity* MC_SUMMARY;
    static const JRVSuiteStateIdentity* MC_SUMMARY_2_CARD;
    static const JRVSuiteStateIdentity* FE_SPLASH;
    static const JRVSuiteStateIdentity* FE_HELP;
    static const JRVSuiteStateIdentity* FE_ABOUT;
    static const JRVSuiteStateIdentity* FE_SETUP;
    static const JRVSuiteStateIdentity* FE_SPLASH_2_CARD;
    static const JRVSuiteStateIdentity* FE_QUESTION;
    static const JRVSuiteStateIdentity* FE_ANSWER;
    static const JRVSuiteStateIdentity* FE_ANSWERED;
    static const JRVSuiteStateIdentity* FE_REVIEW;
    static const JRVSuiteStateIdentity* FE_SUMMARY;
    static const JRVSuiteStateIdentity* FE_SUMMARY_2_CARD;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteStateIdentity*>& all();

private:
    explicit JRVSuiteStateIdentity(const QString& name) : StateIdentity(name) {}
};
