/*
 * Makes the headless screens act like the real study screens in flow tests. install() registers
 * rules with FlowScreen: what a page does when it appears, which navigator a command uses and
 * which buttons an outer screen accepts. The tap functions do the model work of a touch first and
 * then submit the command through the harness, so that the controller finds the model already
 * changed. Most helpers work on the model of the current session, so a session must be open, as
 * tapTile() leaves it. ProcessReset::resetCore() clears the rules, so install() is needed again
 * after it.
 */
#include "StudyScreens.h"

#include "AppError.h"
#include "ControllerHarness.h"
#include "IdentityAliases.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/JRVSuiteViewIdentity.h"

#include <gtest/gtest.h>

namespace {

// Settings are stored as text, and only the exact text "true" counts; "1" or "TRUE" would be
// false.
bool isTrue(const JRVSuiteAppSettingIdentity* key)
{
    return AppModel::it().getAppSetting(key, QString()) == QLatin1String("true");
}

// The question cards store an order before they show a question, so a letter always finds one.
void ensureAnswerOrder(CommonModel& model)
{
    const int questionId = model.currentQuestionId();
    if (questionId <= 0)
        return;
    // The result is dropped because the call is made for the order it stores, which letterOf()
    // fetches later.
    model.answerOrder(questionId);
}

// Coming back from a study, a breakdown ends it and opens a new session on the same chapters.
void breakdownAppears(FlowScreen&)
{
    // Without a session, or with one that has no questions yet, there is nothing to end and the
    // session stays as it is.
    CommonModel* model = StudyScreens::sessionModel();
    if (model && model->sessionQuestionCount() > 0)
        model->restartSession();
}

bool isChoice(const JRVSuiteButtonIdentity* button)
{
    return button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C || button == B::CHOICE_D;
}

// An answer card with its review instructions up: NEXT acknowledges them, PREVIOUS is refused.
bool answerCardAccepts(const FlowScreen& outer, const JRVSuiteButtonIdentity* button,
                       const JRVSuiteAppSettingIdentity* reviewShown)
{
    // The rule is registered for the outer screen, but the instructions belong to the page inside
    // it. With no page, another page or no instructions showing, every button is accepted.
    FlowScreen* page = outer.activePage();
    const ViewIdentity* key = page ? page->viewClass()->key() : nullptr;
    if (!page || (key != V::MC_ANSWER && key != V::FE_ANSWER) || !page->showsInstructions())
        return true;
    if (button == B::NEXT) {
        // Saving the setting keeps the appear rule from showing the instructions on later answer
        // cards. On the first review card PREVIOUS gives false; NEXT gives true and hides the
        // instructions, after which PREVIOUS is accepted as well.
        AppModel::it().saveAppSetting(reviewShown, QStringLiteral("true"));
        page->setShowsInstructions(false);
        return true;
    }
    return button != B::PREVIOUS;
}

}  // namespace

namespace StudyScreens {

// Gives nullptr while the session id is 0. The breakdown and note page rules check for that; the
// tap and reading helpers below use the result unchecked.
CommonModel* sessionModel()
{
    return AppModel::it().sessionId() ? CommonModel::modelFor(AppModel::it().sessionAppType()) : nullptr;
}

void install()
{
    for (auto* key : {V::RN_BREAKDOWN, V::FC_BREAKDOWN, V::MC_BREAKDOWN})
        FlowScreen::setAppearRule(key, &breakdownAppears);

    FlowScreen::setAppearRule(V::FC_QUESTION, [](FlowScreen& page) {
        if (!isTrue(Setting::FC_INSTRUCTIONS_SHOWN)) {
            FCModel::it().setShowingInstructions(true);
            page.setShowsInstructions(true);
        }
    });
    // While the instructions are up no answer order is stored; that waits for an appearance with
    // the setting at "true".
    FlowScreen::setAppearRule(V::MC_QUESTION, [](FlowScreen& page) {
        if (!isTrue(Setting::MC_STUDY_INSTRUCTIONS_SHOWN))
            page.setShowsInstructions(true);
        else
            ensureAnswerOrder(MCModel::it());
    });
    FlowScreen::setAppearRule(V::FE_QUESTION, [](FlowScreen& page) {
        // Only the immediate answer mode has study instructions here, so in exam mode the order is
        // stored at the first appearance.
        if (FEModel::it().showAnswerImmediately() && !isTrue(Setting::FE_STUDY_INSTRUCTIONS_SHOWN))
            page.setShowsInstructions(true);
        else
            ensureAnswerOrder(FEModel::it());
    });
    FlowScreen::setAppearRule(V::MC_ANSWER, [](FlowScreen& page) {
        // Both flags are set because the model and the page each keep their own. Outside a review
        // the card appears without instructions.
        if (MCModel::it().isInReview() && !isTrue(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN)) {
            MCModel::it().setShowingInstructions(true);
            page.setShowsInstructions(true);
        }
    });
    FlowScreen::setAppearRule(V::FE_ANSWER, [](FlowScreen& page) {
        if (FEModel::it().isInReview() && !isTrue(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN)) {
            FEModel::it().setShowingInstructions(true);
            page.setShowsInstructions(true);
        }
    });

    // Note pages turn inside the outer screen, but the last one leaves it.
    FlowScreen::setNavigatorRule(
        V::RN_OUTER_VIEW,
        [](const FlowScreen& outer, const CommandIdentity* command, const JRVSuiteButtonIdentity*) -> INavigator* {
            CommonModel* model = sessionModel();
            if (!model || (command != C::NEXT && command != C::PREV))
                return nullptr;
            const int index = model->currentQuestionIndex();
            // With three questions, indexes 0 and 1 give the inner navigator and index 2 gives
            // nullptr, for PREV as well as NEXT. A negative index also gives nullptr.
            return index >= 0 && index <= model->sessionQuestionCount() - 2 ? outer.innerNavigator() : nullptr;
        });
    // Exam mode slides the whole card out; only the immediate answer turns the card over.
    FlowScreen::setNavigatorRule(V::FE_OUTER_VIEW,
                                 [](const FlowScreen& outer, const CommandIdentity* command,
                                    const JRVSuiteButtonIdentity* button) -> INavigator* {
                                     // All three conditions are needed: NEXT from a button other
                                     // than the four choices does not use the inner navigator even
                                     // when answers are immediate.
                                     return command == C::NEXT && isChoice(button) && isTrue(Setting::IMMEDIATE_ANSWER)
                                                ? outer.innerNavigator()
                                                : nullptr;
                                 });
    FlowScreen::setAcceptRule(V::MC_OUTER_VIEW, [](const FlowScreen& outer, const JRVSuiteButtonIdentity* button) {
        return answerCardAccepts(outer, button, Setting::MC_REVIEW_INSTRUCTIONS_SHOWN);
    });
    FlowScreen::setAcceptRule(V::FE_OUTER_VIEW, [](const FlowScreen& outer, const JRVSuiteButtonIdentity* button) {
        return answerCardAccepts(outer, button, Setting::FE_REVIEW_INSTRUCTIONS_SHOWN);
    });
}

// The harness starts before the session opens, and the session opens before the command goes in.
// An application other than the three compared below gets START_RN.
bool tapTile(ControllerHarness& harness, const JRVSuiteApplicationIdentity* app)
{
    harness.start();
    AppModel::it().startNewSession(app);
    const CommandIdentity* command = C::START_RN;
    if (app == AppId::JRV_BRESK)
        command = C::START_FC;
    else if (app == AppId::JRV_OSKET)
        command = C::START_MC;
    else if (app == AppId::JRV_TEMRIC) {
        // This study begins here with all questions, before START_FE is submitted, and not through
        // tapFilter().
        FEModel::it().beginStudy(JRVSuiteQuestionStateIdentity::ALL);
        command = C::START_FE;
    }
    return harness.submit(command);
}

bool tapChapter(ControllerHarness& harness, int chapterId, bool tick)
{
    CommonModel* model = sessionModel();
    if (tick)
        model->selectChapter(chapterId);
    else
        model->unselectChapter(chapterId);
    return harness.submit(tick ? C::SELECT : C::UNSELECT);
}

bool tapFilter(ControllerHarness& harness, const JRVSuiteQuestionStateIdentity* filter)
{
    sessionModel()->beginStudy(filter);
    return harness.submit(C::NEXT);
}

// A failed ASSERT leaves only this function, so the calling test runs on unless it checks
// HasFatalFailure().
void toMCQuestion(ControllerHarness& harness)
{
    ASSERT_TRUE(harness.press(C::START, B::START));
    ASSERT_TRUE(tapChapter(harness, 1, true));
    ASSERT_TRUE(harness.press(C::NEXT, B::STUDY));
    ASSERT_TRUE(tapFilter(harness, Q::ALL));
    ASSERT_TRUE(harness.press(C::NEXT, B::NEXT));  // the instructions
    ASSERT_EQ(harness.stateName(), "MC Question");
}

bool tapReview(ControllerHarness& harness, const JRVSuiteQuestionStateIdentity* reviewType)
{
    sessionModel()->startReview(reviewType);
    return harness.submit(C::NEXT_REVIEW);
}

// Finds the letter under which an answer is shown in the stored order. With the order 12, 10, 13,
// 11, answer 10 is at position 1 and gets the second letter. An answer not in the order, or placed
// beyond the last letter, gives nullptr.
const JRVSuiteAnswerChoiceIdentity* letterOf(int answerId)
{
    const AnswerOrderData order = AnswerOrderData::fetch(AppModel::it().sessionId(),
                                                         sessionModel()->currentQuestionId());
    const qsizetype position = order.answer().indexOf(answerId);
    return position >= 0 && position < JRVSuiteAnswerChoiceIdentity::all().size()
               ? JRVSuiteAnswerChoiceIdentity::all().at(position)
               : nullptr;
}

bool chooseLetter(ControllerHarness& harness, const JRVSuiteAnswerChoiceIdentity* letter)
{
    // The letter travels twice, as the button pressed and as the info of the command.
    return harness.press(C::NEXT, buttonOf(letter), QVariant::fromValue(letter));
}

const JRVSuiteButtonIdentity* buttonOf(const JRVSuiteAnswerChoiceIdentity* letter)
{
    const qsizetype index = JRVSuiteAnswerChoiceIdentity::all().indexOf(letter);
    // Must keep the order of JRVSuiteAnswerChoiceIdentity::all(), since the index found there
    // picks the button. A null letter has index -1 and gives nullptr.
    const JRVSuiteButtonIdentity* buttons[] = {B::CHOICE_A, B::CHOICE_B, B::CHOICE_C, B::CHOICE_D};
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

bool chooseAnswer(ControllerHarness& harness, int answerId)
{
    const JRVSuiteAnswerChoiceIdentity* letter = letterOf(answerId);
    EXPECT_NE(letter, nullptr) << "answer " << answerId << " is not shown";
    // EXPECT_NE records the failure but does not stop, so this check keeps a null letter from
    // being pressed.
    return letter && chooseLetter(harness, letter);
}

int solutionOfCurrent()
{
    return QuestionData::fetchById(sessionModel()->currentQuestionId()).solutionId();
}

// Takes the first distractor that is not the solution; 0 means the question has none.
int wrongAnswerOfCurrent()
{
    const QuestionData question = QuestionData::fetchById(sessionModel()->currentQuestionId());
    for (const AnswerData& answer : question.distractors())
        if (answer.answerId() != question.solutionId())
            return answer.answerId();
    return 0;
}

QString questionState(int questionId)
{
    const std::optional<QString> stored = QuestionMetaData::fetch(questionId).getValue(MetaDataIdentity::STATE->name());
    // A question without a stored state counts as "U", the letter totals() also uses.
    return stored ? *stored : QStringLiteral("U");
}

int chapterRows(int sessionId)
{
    SqlStatement count(QStringLiteral("SELECT COUNT(*) AS n FROM chapter_set WHERE session_id = :s"));
    count.bind(QStringLiteral(":s"), sessionId);
    const auto result = UserDB::it().commonPreparedQuery(count);
    // A failed query gives -1, which keeps it apart from a session with 0 chapters.
    return result && !result->rows.empty() ? result->rows.front().toInt(QStringLiteral("n")) : -1;
}

// A state missing from the map counts as 0, so one U and two C give "U=1 S=0 C=2 I=0".
QString totals()
{
    const QMap<QString, int> counts = sessionModel()->sessionQuestionStateTotals();
    return QStringLiteral("U=%1 S=%2 C=%3 I=%4")
        .arg(counts.value("U"))
        .arg(counts.value("S"))
        .arg(counts.value("C"))
        .arg(counts.value("I"));
}

}  // namespace StudyScreens
