/*
 * Runs productions directly on a state machine that is in none of the states they accept, and
 * checks that the refusal is complete. The first test takes the productions from the suite harness
 * by identity and executes them one after another on the same machine, which stands on Suite
 * Splash throughout. The second builds a bare machine with no history, so that there is no current
 * state to name. Both read the outcome from the return value and from the captured log.
 */
#include "ControllerHarness.h"
#include "LogCapture.h"

#include "IdentityAliases.h"
#include "controller/IProduction.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteProductionIdentity.h"
#include "suite/controller/production/RNQuitSummaryProduction.h"

#include <gtest/gtest.h>

// Every production that checks its state refuses a machine in a state of none of its rows,
// with its own location and nothing changed. The tables never get there; a damaged stack could.
TEST(ProductionStateCheck, RefusesAStateOfNoneOfItsRowsWithNothingChanged)
{
    ControllerHarness harness("jrvsuite");
    StateMachine& machine = harness.controller().stateMachine();
    // Copied before the first execution and compared after every row, so a change made by one
    // production cannot be hidden by a later one.
    const QList<BackTrack> before = machine.history();
    // The class name is paired by hand with its key because it is the expected location in the log
    // line: FC_FLIP_ALTERNATE, for example, must report FCAlternateFlipProduction, which cannot be
    // derived from the key.
    const QList<std::pair<const JRVSuiteProductionIdentity*, const char*>> checked{
        {P::RN_CH_CLOSE, "RNChapterCloseProduction"},
        {P::RN_CH_SELECT, "RNChapterSelectProduction"},
        {P::RN_CH_UNSELECT, "RNChapterUnselectProduction"},
        {P::RN_PAGE_BACKWARD, "RNPageBackwardProduction"},
        {P::RN_PAGE_FORWARD, "RNPageForwardProduction"},
        {P::RN_FINISH_STUDY, "RNFinishStudyProduction"},
        {P::RN_QUIT_SUMMARY, "RNQuitSummaryProduction"},
        {P::FC_CH_CLOSE, "FCChapterCloseProduction"},
        {P::FC_CH_SELECT, "FCChapterSelectProduction"},
        {P::FC_CH_UNSELECT, "FCChapterUnselectProduction"},
        {P::FC_SHUFFLE, "FCShuffleProduction"},
        {P::FC_SORT, "FCSortProduction"},
        {P::FC_PREVIOUS_QUESTION, "FCPreviousQuestionProduction"},
        {P::FC_CLOSE_ANSWER, "FCCloseAnswerProduction"},
        {P::FC_FLIP_ALTERNATE, "FCAlternateFlipProduction"},
        {P::FC_QUIT_SUMMARY, "FCQuitSummaryProduction"},
        {P::MC_CH_CLOSE, "MCChapterCloseProduction"},
        {P::MC_CH_SELECT, "MCChapterSelectProduction"},
        {P::MC_CH_UNSELECT, "MCChapterUnselectProduction"},
        {P::MC_SHUFFLE, "MCShuffleProduction"},
        {P::MC_SORT, "MCSortProduction"},
        {P::MC_CLOSE_QUESTION, "MCCloseQuestionProduction"},
        {P::MC_ANSWER_QUESTION, "MCAnswerQuestionProduction"},
        {P::MC_CLOSE_ANSWER, "MCCloseAnswerProduction"},
        {P::MC_AFTER_ANSWERED, "MCAfterAnsweredProduction"},
        {P::MC_AFTER_REVIEWED, "MCAfterReviewedProduction"},
        {P::MC_PREVIOUS_REVIEWED, "MCPreviousReviewedProduction"},
        {P::MC_BEGIN_REVIEW, "MCBeginReviewProduction"},
        {P::MC_QUIT_SUMMARY, "MCQuitSummaryProduction"},
        {P::FE_CLOSE_QUESTION, "FECloseQuestionProduction"},
        {P::FE_ANSWER_QUESTION, "FEAnswerQuestionProduction"},
        {P::FE_CLOSE_ANSWER, "FECloseAnswerProduction"},
        {P::FE_AFTER_ANSWERED, "FEAfterAnsweredProduction"},
        {P::FE_AFTER_REVIEWED, "FEAfterReviewedProduction"},
        {P::FE_BEGIN_REVIEW, "FEBeginReviewProduction"},
        {P::FE_QUIT_SUMMARY, "FEQuitSummaryProduction"},
        {P::FE_PREVIOUS_REVIEWED, "FEPreviousReviewedProduction"},
    };
    for (const auto& [key, className] : checked) {
        SCOPED_TRACE(className);
        // A fresh capture for each row makes the line count below belong to one production alone.
        LogCapture log;
        // The rows can share one machine because a refusal leaves it on Suite Splash, which is the
        // starting point the next row needs.
        IProduction* production = machine.lookupProduction(key);
        ASSERT_NE(production, nullptr);
        // NEXT is passed to every row, including productions for closing or selecting, and the
        // message must still be about the state.
        EXPECT_FALSE(production->execute(machine, JRVSuiteCommandIdentity::NEXT, QVariant()));
        EXPECT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.contains(QStringLiteral("ERROR   [%1:execute] Failed executing production because the current "
                                                "state is unexpected: Suite Splash")
                                     .arg(className)))
            << log.lines().join('\n').toStdString();
        EXPECT_EQ(machine.history(), before);
        EXPECT_FALSE(machine.isInProgress());
    }
}

TEST(ProductionStateCheck, NamesNullForAnEmptyHistory)
{
    // With a null first argument and three empty lists there is no table to look a production up
    // in, so the test constructs the production itself.
    StateMachine machine(nullptr, {}, {}, {});
    LogCapture log;
    RNQuitSummaryProduction production;
    EXPECT_FALSE(production.execute(machine, JRVSuiteCommandIdentity::QUIT, QVariant()));
    // The word NULL takes the place where the first test expects the name of the current state.
    EXPECT_TRUE(
        log.contains("ERROR   [RNQuitSummaryProduction:execute] Failed executing production because the current "
                     "state is unexpected: NULL"));
}
