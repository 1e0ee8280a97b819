#pragma once
#include <QList>
#include <QString>

class CommandIdentity;
class CommonModel;
class JRVSuiteAppSettingIdentity;
class JRVSuiteApplicationIdentity;
class JRVSuiteQuestionStateIdentity;
class JRVSuiteViewIdentity;
class StateIdentity;

// One row per app type: what the suite and each study app hold that the others do not. The
// controller's table groups, the shared session and card steps, the models' look-ups and the
// screens read their app's row instead of testing the app type; a field an app has no use for
// is none (nullptr, empty).
//
// The rows name identity constants, so they are built on first use, after the identities have
// been registered.
struct JRVSuiteStudyApp {
    // A state and the screen that shows it (the blank screen for a transit state).
    struct StateScreen {
        const StateIdentity* state = nullptr;
        const JRVSuiteViewIdentity* screen = nullptr;
    };

    // The states that the shared steps name.
    struct States {
        // The app's launch screen: the first state, and where a quit leads when the app runs alone.
        const StateIdentity* launch = nullptr;
        // The chapter list without and with a chosen chapter.
        const StateIdentity* chapterNone = nullptr;
        const StateIdentity* chapterSome = nullptr;
        // The breakdown in the sequential and in the shuffled order (shuffle and sort swap them).
        const StateIdentity* breakdownOrdered = nullptr;
        const StateIdentity* breakdownShuffled = nullptr;
        const StateIdentity* question = nullptr;
        const StateIdentity* answer = nullptr;
        // The transit states after a question left without its answer card, and after an answer card.
        const StateIdentity* answered = nullptr;
        const StateIdentity* review = nullptr;
        const StateIdentity* summary = nullptr;
        // The states of the cards, which a trim pops, and the transit states beneath them, on
        // which a trim leaves exactly one card entry.
        QList<const StateIdentity*> cards = {};
        QList<const StateIdentity*> toCards = {};
    };

    // What the question and answer cards of multiple choice and the final exam do differently.
    struct Quiz {
        bool (*isInReview)() = nullptr;
        void (*setInReview)(bool on) = nullptr;
        // On: the answer card follows every answer, and the question card may show the study
        // instructions (without it nothing would show what they explain).
        bool (*showsAnswer)() = nullptr;
        // The input by which the question card slides out into the answered state, with no answer
        // card: after the study instructions, and after each answer while no answer is shown.
        const CommandIdentity* passInput = nullptr;
        // Closing the first question leads back to the screen the study began on, not to the summary.
        bool firstQuestionClosesBack = false;
        // The log lines of a step back in a review that cannot be taken.
        QString notInReviewMessage = {};
        QString questionIndexMessage = {};
    };

    const JRVSuiteApplicationIdentity* id = nullptr;
    // "Suite", "RN", "FC", "MC" or "FE": the folder of the app's artwork.
    QString prefix = {};
    CommonModel& (*model)() = nullptr;
    // The input that enters the chapter list (or the exam) once a session has started, and the one
    // by which a quit fades the summary back.
    const CommandIdentity* startCommand = nullptr;
    const CommandIdentity* quitCommand = nullptr;
    // The filter of the study that begins with the session: the final exam draws its exam at once.
    const JRVSuiteQuestionStateIdentity* studyAtStart = nullptr;
    // The states of the app's own launch screen and its help and about (the suite's app
    // selection too), built only where the app runs alone, then the states
    // that only make sense inside a study session; in the order they are defined.
    QList<StateScreen> launchStates = {};
    QList<StateScreen> sessionStates = {};
    // The pages that the app's outer study screen shows inside it.
    QList<const JRVSuiteViewIdentity*> pages = {};
    States states;
    // "true" once the study instructions (and the review instructions) have been dismissed.
    const JRVSuiteAppSettingIdentity* studyInstructionsShown = nullptr;
    const JRVSuiteAppSettingIdentity* reviewInstructionsShown = nullptr;
    // The setup screen offers a progress reset; without one it offers the immediate-answer switch.
    bool hasProgressReset = false;
    // Multiple choice and the final exam only.
    const Quiz* quiz = nullptr;

    static const JRVSuiteStudyApp& suite();
    static const JRVSuiteStudyApp& reviewNotes();
    static const JRVSuiteStudyApp& flashCards();
    static const JRVSuiteStudyApp& multipleChoice();
    static const JRVSuiteStudyApp& finalExam();
    // The suite first, then the study apps in the order of their table groups.
    static const QList<const JRVSuiteStudyApp*>& all();
    // The row of an app type, or nullptr for none.
    static const JRVSuiteStudyApp* of(const JRVSuiteApplicationIdentity* appType);

    // Whether an executable of that app type holds this app: its own, and the suite holds every app.
    bool isBuiltFor(const JRVSuiteApplicationIdentity* appType) const;
    // Whether that app type is this app on its own (with its launch, help and about screens).
    bool runsAloneIn(const JRVSuiteApplicationIdentity* appType) const;
    // Every screen the app's states show, and its pages.
    QList<const JRVSuiteViewIdentity*> screens() const;
    bool isCardState(const StateIdentity* state) const;
    bool isToCardState(const StateIdentity* state) const;
    // The instruction flags that a progress reset brings back, study first.
    QList<const JRVSuiteAppSettingIdentity*> instructionFlags() const;

    // Starts a new session of the app, and the study that begins with it.
    void startSession() const;
};
