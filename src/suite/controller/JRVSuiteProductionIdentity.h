#pragma once
#include "controller/ProductionIdentity.h"

#include <QList>

// The keys of the controller's productions; reduce rows name a production by its key.
class JRVSuiteProductionIdentity : public ProductionIdentity {
public:
    static const JRVSuiteProductionIdentity* CLOSE_APP;
    static const JRVSuiteProductionIdentity* CLOSE_SETUP;
    static const JRVSuiteProductionIdentity* RN_START;
    static const JRVSuiteProductionIdentity* RN_CH_CLOSE;
    static const JRVSuiteProductionIdentity* RN_CH_SELECT;
    static const JRVSuiteProductionIdentity* RN_CH_UNSELECT;
    static const JRVSuiteProductionIdentity* RN_PAGE_BACKWARD;
    static const JRVSuiteProductionIdentity* RN_PAGE_FORWARD;
    static const JRVSuiteProductionIdentity* RN_WHATS_NEXT;
    static const JRVSuiteProductionIdentity* RN_FINISH_STUDY;
    static const JRVSuiteProductionIdentity* RN_QUIT_SUMMARY;
    static const JRVSuiteProductionIdentity* FC_START;
    static const JRVSuiteProductionIdentity* FC_CH_CLOSE;
    static const JRVSuiteProductionIdentity* FC_CH_SELECT;
    static const JRVSuiteProductionIdentity* FC_CH_UNSELECT;
    static const JRVSuiteProductionIdentity* FC_SHUFFLE;
    static const JRVSuiteProductionIdentity* FC_SORT;
    static const JRVSuiteProductionIdentity* FC_PREVIOUS_QUESTION;
    static const JRVSuiteProductionIdentity* FC_CLOSE_ANSWER;
    static const JRVSuiteProductionIdentity* FC_FLIP_ALTERNATE;
    static const JRVSuiteProductionIdentity* FC_WHATS_NEXT;
    static const JRVSuiteProductionIdentity* FC_QUIT_SUMMARY;
    static const JRVSuiteProductionIdentity* MC_START;
    static const JRVSuiteProductionIdentity* MC_CH_CLOSE;
    static const JRVSuiteProductionIdentity* MC_CH_SELECT;
    static const JRVSuiteProductionIdentity* MC_CH_UNSELECT;
    static const JRVSuiteProductionIdentity* MC_SHUFFLE;
    static const JRVSuiteProductionIdentity* MC_SORT;
    static const JRVSuiteProductionIdentity* MC_CLOSE_QUESTION;
    static const JRVSuiteProductionIdentity* MC_ANSWER_QUESTION;
    static const JRVSuiteProductionIdentity* MC_CLOSE_ANSWER;
    static const JRVSuiteProductionIdentity* MC_AFTER_ANSWERED;
    static const JRVSuiteProductionIdentity* MC_AFTER_REVIEWED;
    static const JRVSuiteProductionIdentity* MC_PREVIOUS_REVIEWED;
    static const JRVSuiteProductionIdentity* MC_BEGIN_REVIEW;
    static const JRVSuiteProductionIdentity* MC_QUIT_SUMMARY;
    static const JRVSuiteProductionIdentity* FE_START;
    static const JRVSuiteProductionIdentity* FE_CLOSE_QUESTION;
    static const JRVSuiteProductionIdentity* FE_ANSWER_QUESTION;
    static const JRVSuiteProductionIdentity* FE_CLOSE_ANSWER;
    static const JRVSuiteProductionIdentity* FE_AFTER_ANSWERED;
    static const JRVSuiteProductionIdentity* FE_AFTER_REVIEWED;
    static const JRVSuiteProductionIdentity* FE_BEGIN_REVIEW;
    static const JRVSuiteProductionIdentity* FE_QUIT_SUMMARY;
    static const JRVSuiteProductionIdentity* FE_PREVIOUS_REVIEWED;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const JRVSuiteProductionIdentity*>& all();

private:
    explicit JRVSuiteProductionIdentity(const QString& name) : ProductionIdentity(name) {}
};
