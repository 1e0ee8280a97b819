/*
 * Lists 45 constant names with their texts in one X-macro and passes that list to the class that
 * declares them as static keys. Outside code can't construct a key, so registerAll makes the
 * objects and callers use the static pointers once it has run.
 */
#pragma once
#include "controller/ProductionIdentity.h"

// The keys of the controller's productions; reduce rows name a production by its key.
#define JRV_SUITE_PRODUCTION_IDENTITIES(X)          \
    X(CLOSE_APP, "close app")                       \
    X(CLOSE_SETUP, "close setup")                   \
    X(RN_START, "RN start")                         \
    X(RN_CH_CLOSE, "RN chapter close")              \
    X(RN_CH_SELECT, "RN chapter select")            \
    X(RN_CH_UNSELECT, "RN chapter unselect")        \
    X(RN_PAGE_BACKWARD, "RN page backward")         \
    X(RN_PAGE_FORWARD, "RN page forward")           \
    X(RN_WHATS_NEXT, "RN what is next")             \
    X(RN_FINISH_STUDY, "RN finish study")           \
    X(RN_QUIT_SUMMARY, "RN quit summary")           \
    X(FC_START, "FC start")                         \
    X(FC_CH_CLOSE, "FC chapter close")              \
    X(FC_CH_SELECT, "FC chapter select")            \
    X(FC_CH_UNSELECT, "FC chapter unselect")        \
    X(FC_SHUFFLE, "FC shuffle")                     \
    X(FC_SORT, "FC sort")                           \
    X(FC_PREVIOUS_QUESTION, "FC previous question") \
    X(FC_CLOSE_ANSWER, "FC close answer")           \
    X(FC_FLIP_ALTERNATE, "FC flip alternate")       \
    X(FC_WHATS_NEXT, "FC what is next")             \
    X(FC_QUIT_SUMMARY, "FC quit summary")           \
    X(MC_START, "MC start")                         \
    X(MC_CH_CLOSE, "MC chapter close")              \
    X(MC_CH_SELECT, "MC chapter select")            \
    X(MC_CH_UNSELECT, "MC chapter unselect")        \
    X(MC_SHUFFLE, "MC shuffle")                     \
    X(MC_SORT, "MC sort")                           \
    X(MC_CLOSE_QUESTION, "MC close question")       \
    X(MC_ANSWER_QUESTION, "MC answer question")     \
    X(MC_CLOSE_ANSWER, "MC close answer")           \
    X(MC_AFTER_ANSWERED, "MC after answered")       \
    X(MC_AFTER_REVIEWED, "MC after reviewed")       \
    X(MC_PREVIOUS_REVIEWED, "MC previous reviewed") \
    X(MC_BEGIN_REVIEW, "MC begin review")           \
    X(MC_QUIT_SUMMARY, "MC quit summary")           \
    X(FE_START, "FE start")                         \
    X(FE_CLOSE_QUESTION, "FE close question")       \
    X(FE_ANSWER_QUESTION, "FE answer question")     \
    X(FE_CLOSE_ANSWER, "FE close answer")           \
    X(FE_AFTER_ANSWERED, "FE after answered")       \
    X(FE_AFTER_REVIEWED, "FE after reviewed")       \
    X(FE_BEGIN_REVIEW, "FE begin review")           \
    X(FE_QUIT_SUMMARY, "FE quit summary")           \
    X(FE_PREVIOUS_REVIEWED, "FE previous reviewed")

// A key stands for itself by address: JRVSuite's production hash compares pointers, so a second
// object with the same text would be a different key. Use the constants rather than comparing
// names.
class JRVSuiteProductionIdentity : public ProductionIdentity {
public:
    // Expands to the declarations that the .cpp defines: the static pointers, registerAll and
    // all(). A row added to the list therefore still needs its definition and its make call there.
    JRV_IDENTITY_CONSTANTS(JRVSuiteProductionIdentity, JRV_SUITE_PRODUCTION_IDENTITIES);

private:
    // Private, so that keys come from registerAll and there is one object per constant. The text
    // goes straight to the base class.
    explicit JRVSuiteProductionIdentity(const QString& name) : ProductionIdentity(name) {}
};
