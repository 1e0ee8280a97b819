#pragma once
#include "NamedIdentity.h"

#include <QList>

// Keys of the settings stored in the user database (values are text; Booleans "true"/"false").
// The names are stored, so they must never change. No registry.
class JRVSuiteAppSettingIdentity : public NamedIdentity {
public:
    static const JRVSuiteAppSettingIdentity* FONT_FAMILY;
    static const JRVSuiteAppSettingIdentity* FONT_SIZE;
    static const JRVSuiteAppSettingIdentity* IMMEDIATE_ANSWER;
    static const JRVSuiteAppSettingIdentity* QUESTION_SET_SORT_ORDER;
    static const JRVSuiteAppSettingIdentity* RN_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* FC_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* MC_REVIEW_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* MC_STUDY_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* FE_REVIEW_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* FE_STUDY_INSTRUCTIONS_SHOWN;
    static const JRVSuiteAppSettingIdentity* MODEL_SESSION;
    static const JRVSuiteAppSettingIdentity* MODEL_APP_TYPE;
    static const JRVSuiteAppSettingIdentity* MODEL_QUESTION_INDEX;
    static const JRVSuiteAppSettingIdentity* MODEL_REVIEW_TYPE;
    static const JRVSuiteAppSettingIdentity* MODEL_REVIEW_INDEX;
    static const JRVSuiteAppSettingIdentity* MODEL_SHOWING_INSTRUCTIONS;
    static const JRVSuiteAppSettingIdentity* MODEL_IS_IN_REVIEW;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteAppSettingIdentity*>& all();

private:
    explicit JRVSuiteAppSettingIdentity(const QString& name);
};
