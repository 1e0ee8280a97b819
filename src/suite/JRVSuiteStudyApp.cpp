/*
 * Holds one constant row per app type and answers questions about an app from its row's fields.
 * Each row is a function-local static, built on the first call and unchanged afterwards, so its
 * address can be kept. all() gathers the rows, of() picks one by app type, and the member
 * functions then read that row without testing which app it is. States, screens and app types are
 * compared by pointer, so the identity constants must exist before the first row is built.
 * startSession() is the one member that acts on the models.
 */
#include "JRVSuiteStudyApp.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/RNModel.h"
#include "suite/view/JRVSuiteViewIdentity.h"

// The suite studies nothing itself, so its row leaves out the model, the commands, the session
// states and the quiz. The model pointer is therefore null, and code that walks all rows must test
// it before calling it.
const JRVSuiteStudyApp& JRVSuiteStudyApp::suite()
{
    // Designated initializers must follow the order in which the header declares the fields, or
    // the row does not compile. A field left out keeps its default from the header, which is how a
    // row says that the app has no use for it.
    static const JRVSuiteStudyApp app{
        .id = AppId::JRV_SUITE,
        .prefix = QStringLiteral("Suite"),
        .launchStates = {{S::SUITE_SPLASH, V::SUITE_SPLASH},
                         {S::SUITE_HELP, V::SUITE_HELP},
                         {S::SUITE_ABOUT, V::SUITE_ABOUT},
                         {S::SUITE_APP_SELECT, V::SUITE_APP_SELECT}},
        .states = {.launch = S::SUITE_SPLASH},
        .hasProgressReset = false,
    };
    return app;
}

// The odd and even notes take the place of question and answer: both are cards, while the
// question, answer and shuffled breakdown states stay null. Shared code must expect those nulls.
const JRVSuiteStudyApp& JRVSuiteStudyApp::reviewNotes()
{
    // Several states may share a screen: both chapter states show the chapter list and both note
    // states the outer view. The notes themselves are listed as pages, because no state names them
    // as its screen.
    static const JRVSuiteStudyApp app{
        .id = AppId::JRV_NALVE,
        .prefix = QStringLiteral("RN"),
        .model = []() -> CommonModel& { return RNModel::it(); },
        .startCommand = C::START_RN,
        .quitCommand = C::QUIT_RN,
        .launchStates = {{S::RN_SPLASH, V::RN_SPLASH}, {S::RN_HELP, V::RN_HELP}, {S::RN_ABOUT, V::RN_ABOUT}},
        .sessionStates = {{S::RN_SETUP, V::RN_SETUP},
                          {S::RN_CH_NONE, V::RN_CHAPTER},
                          {S::RN_CH_SOME, V::RN_CHAPTER},
                          {S::RN_CH_2_BD, V::NONE},
                          {S::RN_BREAKDOWN, V::RN_BREAKDOWN},
                          {S::RN_BD_2_CARD, V::NONE},
                          {S::RN_ODD_NOTE, V::RN_OUTER_VIEW},
                          {S::RN_EVEN_NOTE, V::RN_OUTER_VIEW},
                          {S::RN_END_OF_STUDY, V::NONE},
                          {S::RN_SUMMARY, V::RN_SUMMARY}},
        .pages = {V::RN_ODD_NOTE, V::RN_EVEN_NOTE},
        .states =
            {
                .launch = S::RN_SPLASH,
                .chapterNone = S::RN_CH_NONE,
                .chapterSome = S::RN_CH_SOME,
                .breakdownOrdered = S::RN_BREAKDOWN,
                .summary = S::RN_SUMMARY,
                .cards = {S::RN_ODD_NOTE, S::RN_EVEN_NOTE},
            },
        .studyInstructionsShown = Setting::RN_INSTRUCTIONS_SHOWN,
        .hasProgressReset = true,
    };
    return app;
}

// The two pile states show the blank screen, yet they count as cards, so isCardState() holds for
// them as it does for the question and the answer. There is no quiz, so code shared with the quiz
// apps must test that pointer first.
const JRVSuiteStudyApp& JRVSuiteStudyApp::flashCards()
{
    static const JRVSuiteStudyApp app{
        .id = AppId::JRV_BRESK,
        .prefix = QStringLiteral("FC"),
        .model = []() -> CommonModel& { return FCModel::it(); },
        .startCommand = C::START_FC,
        .quitCommand = C::QUIT_FC,
        .launchStates = {{S::FC_SPLASH, V::FC_SPLASH}, {S::FC_HELP, V::FC_HELP}, {S::FC_ABOUT, V::FC_ABOUT}},
        .sessionStates = {{S::FC_SETUP, V::FC_SETUP},
                          {S::FC_CH_NONE, V::FC_CHAPTER},
                          {S::FC_CH_SOME, V::FC_CHAPTER},
                          {S::FC_CH_2_BD, V::NONE},
                          {S::FC_BD_ORDERED, V::FC_BREAKDOWN},
                          {S::FC_BD_SHUFFLED, V::FC_BREAKDOWN},
                          {S::FC_BD_2_CARD, V::NONE},
                          {S::FC_QUESTION, V::FC_OUTER_VIEW},
                          {S::FC_ANSWER, V::FC_OUTER_VIEW},
                          {S::FC_GOOD_PILE, V::NONE},
                          {S::FC_BAD_PILE, V::NONE},
                          {S::FC_SUMMARY, V::FC_SUMMARY}},
        .pages = {V::FC_QUESTION, V::FC_ANSWER},
        .states =
            {
                .launch = S::FC_SPLASH,
                .chapterNone = S::FC_CH_NONE,
                .chapterSome = S::FC_CH_SOME,
                .breakdownOrdered = S::FC_BD_ORDERED,
                .breakdownShuffled = S::FC_BD_SHUFFLED,
                .question = S::FC_QUESTION,
                .answer = S::FC_ANSWER,
                .summary = S::FC_SUMMARY,
                .cards = {S::FC_QUESTION, S::FC_ANSWER, S::FC_GOOD_PILE, S::FC_BAD_PILE},
                .toCards = {S::FC_BD_2_CARD},
            },
        .studyInstructionsShown = Setting::FC_INSTRUCTIONS_SHOWN,
        .hasProgressReset = true,
    };
    return app;
}

const JRVSuiteStudyApp& JRVSuiteStudyApp::multipleChoice()
{
    // Static because the row below keeps its address; a plain local would leave that pointer
    // dangling once the function returns. The lambdas capture nothing, which is what lets them
    // convert to the plain function pointers of Quiz, and they fetch the model at each call
    // instead of when the row is built.
    static const Quiz quiz{
        .isInReview = [] { return MCModel::it().isInReview(); },
        .setInReview = [](bool on) { MCModel::it().setInReview(on); },
        .showsAnswer = [] { return true; },
        .passInput = C::FAKE_NEXT,
        .firstQuestionClosesBack = true,
        .notInReviewMessage = QStringLiteral("The MC study session is not in review mode."),
        .questionIndexMessage = QStringLiteral("The current question index is: "),
    };
    // Cards can be entered from two sides, from the breakdown and from the summary, so toCards has
    // two transit states. The answered and review states show the blank screen but belong to the
    // cards.
    static const JRVSuiteStudyApp app{
        .id = AppId::JRV_OSKET,
        .prefix = QStringLiteral("MC"),
        .model = []() -> CommonModel& { return MCModel::it(); },
        .startCommand = C::START_MC,
        .quitCommand = C::QUIT_MC,
        .launchStates = {{S::MC_SPLASH, V::MC_SPLASH}, {S::MC_HELP, V::MC_HELP}, {S::MC_ABOUT, V::MC_ABOUT}},
        .sessionStates = {{S::MC_SETUP, V::MC_SETUP},
                          {S::MC_CH_NONE, V::MC_CHAPTER},
                          {S::MC_CH_SOME, V::MC_CHAPTER},
                          {S::MC_CH_2_BD, V::NONE},
                          {S::MC_BD_ORDERED, V::MC_BREAKDOWN},
                          {S::MC_BD_SHUFFLED, V::MC_BREAKDOWN},
                          {S::MC_BD_2_CARD, V::NONE},
                          {S::MC_QUESTION, V::MC_OUTER_VIEW},
                          {S::MC_ANSWER, V::MC_OUTER_VIEW},
                          {S::MC_ANSWERED, V::NONE},
                          {S::MC_REVIEW, V::NONE},
                          {S::MC_SUMMARY, V::MC_SUMMARY},
                          {S::MC_SUMMARY_2_CARD, V::NONE}},
        .pages = {V::MC_QUESTION, V::MC_ANSWER},
        .states =
            {
                .launch = S::MC_SPLASH,
                .chapterNone = S::MC_CH_NONE,
                .chapterSome = S::MC_CH_SOME,
                .breakdownOrdered = S::MC_BD_ORDERED,
                .breakdownShuffled = S::MC_BD_SHUFFLED,
                .question = S::MC_QUESTION,
                .answer = S::MC_ANSWER,
                .answered = S::MC_ANSWERED,
                .review = S::MC_REVIEW,
                .summary = S::MC_SUMMARY,
                .cards = {S::MC_QUESTION, S::MC_ANSWER, S::MC_ANSWERED, S::MC_REVIEW},
                .toCards = {S::MC_BD_2_CARD, S::MC_SUMMARY_2_CARD},
            },
        .studyInstructionsShown = Setting::MC_STUDY_INSTRUCTIONS_SHOWN,
        .reviewInstructionsShown = Setting::MC_REVIEW_INSTRUCTIONS_SHOWN,
        .hasProgressReset = true,
        .quiz = &quiz,
    };
    return app;
}

// The exam has no chapter list and no breakdown, so those states stay null, and its first transit
// state leads from the splash screen directly to the cards.
const JRVSuiteStudyApp& JRVSuiteStudyApp::finalExam()
{
    // Whether the answer card appears is asked of the model at each call, so a changed setting
    // takes effect without rebuilding the row. Multiple choice answers the same question with a
    // constant true.
    static const Quiz quiz{
        .isInReview = [] { return FEModel::it().isInReview(); },
        .setInReview = [](bool on) { FEModel::it().setInReview(on); },
        .showsAnswer = [] { return FEModel::it().showAnswerImmediately(); },
        .passInput = C::ANSWER_Q,
        .firstQuestionClosesBack = false,
        .notInReviewMessage = QStringLiteral(
            "Failed executing production because the FE study session is not in review mode."),
        .questionIndexMessage = QStringLiteral("Failed executing production because the question index is: "),
    };
    // This is the only row that sets studyAtStart, so it is the only one for which startSession()
    // also begins a study.
    static const JRVSuiteStudyApp app{
        .id = AppId::JRV_TEMRIC,
        .prefix = QStringLiteral("FE"),
        // The final exam studies the multiple-choice content.
        .model = []() -> CommonModel& { return FEModel::it(); },
        .startCommand = C::START_FE,
        .quitCommand = C::QUIT_FE,
        .studyAtStart = JRVSuiteQuestionStateIdentity::ALL,
        .launchStates = {{S::FE_SPLASH, V::FE_SPLASH}, {S::FE_HELP, V::FE_HELP}, {S::FE_ABOUT, V::FE_ABOUT}},
        .sessionStates = {{S::FE_SETUP, V::FE_SETUP},
                          {S::FE_SPLASH_2_CARD, V::NONE},
                          {S::FE_QUESTION, V::FE_OUTER_VIEW},
                          {S::FE_ANSWER, V::FE_OUTER_VIEW},
                          {S::FE_ANSWERED, V::NONE},
                          {S::FE_REVIEW, V::NONE},
                          {S::FE_SUMMARY, V::FE_SUMMARY},
                          {S::FE_SUMMARY_2_CARD, V::NONE}},
        .pages = {V::FE_QUESTION, V::FE_ANSWER},
        .states =
            {
                .launch = S::FE_SPLASH,
                .question = S::FE_QUESTION,
                .answer = S::FE_ANSWER,
                .answered = S::FE_ANSWERED,
                .review = S::FE_REVIEW,
                .summary = S::FE_SUMMARY,
                .cards = {S::FE_QUESTION, S::FE_ANSWER, S::FE_ANSWERED, S::FE_REVIEW},
                .toCards = {S::FE_SPLASH_2_CARD, S::FE_SUMMARY_2_CARD},
            },
        .studyInstructionsShown = Setting::FE_STUDY_INSTRUCTIONS_SHOWN,
        .reviewInstructionsShown = Setting::FE_REVIEW_INSTRUCTIONS_SHOWN,
        .hasProgressReset = false,
        .quiz = &quiz,
    };
    return app;
}

// The first call builds all five rows. The list holds plain pointers, which stay valid because the
// rows are statics that are never replaced.
const QList<const JRVSuiteStudyApp*>& JRVSuiteStudyApp::all()
{
    static const QList<const JRVSuiteStudyApp*> rows{&suite(), &reviewNotes(), &flashCards(), &multipleChoice(),
                                                     &finalExam()};
    return rows;
}

// Scans the rows in order and compares ids by pointer. For JRV_OSKET it passes the suite, review
// notes and flash cards and returns the multiple-choice row. A null app type gives nullptr, so
// callers must test the result.
const JRVSuiteStudyApp* JRVSuiteStudyApp::of(const JRVSuiteApplicationIdentity* appType)
{
    if (!appType)
        return nullptr;
    for (const JRVSuiteStudyApp* row : all())
        if (row->id == appType)
            return row;
    return nullptr;
}

// For the flash-card row, JRV_BRESK and JRV_SUITE give true and JRV_OSKET gives false. A null app
// type is built for nothing.
bool JRVSuiteStudyApp::isBuiltFor(const JRVSuiteApplicationIdentity* appType) const
{
    return appType && (appType == id || appType == AppId::JRV_SUITE);
}

// Stricter than isBuiltFor(): a study app inside the suite gives false here. The suite's own row
// gives true for JRV_SUITE.
bool JRVSuiteStudyApp::runsAloneIn(const JRVSuiteApplicationIdentity* appType) const
{
    return appType && appType == id;
}

// Collects launch screens, then session screens, then pages, each key once and in the order first
// met. The review notes go in as 3 + 10 + 2 = 15 entries and come out as 11 keys, since the
// chapter list, the outer view and the blank screen repeat. The blank screen is not filtered out,
// so it is in the result of every app that has transit states.
QList<const JRVSuiteViewIdentity*> JRVSuiteStudyApp::screens() const
{
    QList<const JRVSuiteViewIdentity*> keys;
    // A linear search is enough for so few keys, and it keeps their order, which a hash set would
    // lose.
    auto add = [&keys](const JRVSuiteViewIdentity* key) {
        if (!keys.contains(key))
            keys.append(key);
    };
    for (const StateScreen& s : launchStates)
        add(s.screen);
    for (const StateScreen& s : sessionStates)
        add(s.screen);
    for (const JRVSuiteViewIdentity* page : pages)
        add(page);
    return keys;
}

// Answers from the row's own list, so a card state of another app gives false, as does null. The
// suite's list is empty.
bool JRVSuiteStudyApp::isCardState(const StateIdentity* state) const
{
    return state && states.cards.contains(state);
}

// For multiple choice this holds for MC_BD_2_CARD and MC_SUMMARY_2_CARD, the states passed through
// before a card, and not for the cards themselves.
bool JRVSuiteStudyApp::isToCardState(const StateIdentity* state) const
{
    return state && states.toCards.contains(state);
}

// Flags the app lacks are skipped, so the list never holds null: it is empty for the suite, has
// one entry for review notes and flash cards, and two for multiple choice and the final exam.
QList<const JRVSuiteAppSettingIdentity*> JRVSuiteStudyApp::instructionFlags() const
{
    QList<const JRVSuiteAppSettingIdentity*> flags;
    for (const JRVSuiteAppSettingIdentity* flag : {studyInstructionsShown, reviewInstructionsShown})
        if (flag)
            flags.append(flag);
    return flags;
}

// The session is started before the study, since the study belongs to the new session.
void JRVSuiteStudyApp::startSession() const
{
    AppModel::it().startNewSession(id);
    // Also keeps the suite's null model from being called, because its row has no studyAtStart.
    if (studyAtStart)
        model().beginStudy(studyAtStart);
}
