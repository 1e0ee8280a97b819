#pragma once
#include "suite/model/content/ChapterData.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/QuestionSetData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

class JRVSuiteApplicationIdentity;
class JRVSuiteQuestionStateIdentity;
class QuestionData;
class QuestionTypeIdentity;

// The study position of one app's current session: the chapters chosen, the question set
// built from them, the position in it, the review and whether the card shows its
// instructions. The base class is the review-notes behaviour; the other apps override parts.
//
// Besides AppError, the operations raise std::logic_error("") when called without what they
// need: no chapter set or question set, no current question, or a set that came out empty.
class CommonModel {
public:
    virtual ~CommonModel() = default;
    CommonModel(const CommonModel&) = delete;
    CommonModel& operator=(const CommonModel&) = delete;

    // The model of an app type (created on first use, which needs the content database
    // open); nullptr for the suite and for none.
    static CommonModel* modelFor(const JRVSuiteApplicationIdentity* app);

    const JRVSuiteApplicationIdentity* app() const { return _app; }

    // A new session: no chapters, no question set, position -1.
    virtual void startNewSession();

    // The app's chapters holding its question type, with their question counts.
    const QList<ChapterData>& availableChapters() const { return _availableChapters; }
    // Adds the chapter at the end of the selection (rows rewritten in one transaction).
    void selectChapter(int chapterId);
    // Takes the chapter out and renumbers the rest; an unselected chapter changes nothing.
    void unselectChapter(int chapterId);
    // Deletes the current session's chapter rows when this app's session is current.
    void unselectAllChapters();
    // Chapter ids in order of choice; none without a selection.
    std::optional<QList<int>> selectedChapters() const;
    int selectedChapterQuestionCount() const;
    const std::optional<ChapterSetData>& chapterSet() const { return _chapterSet; }

    // Builds the question set for the filter and goes to its first question.
    virtual void beginStudy(const JRVSuiteQuestionStateIdentity* filter);
    // Deletes the question set's rows; the set stays in memory until the next session.
    void endStudy();
    // A new session of the same app with the same chapters and no question set.
    void duplicateSession();
    // Coming back from a study: endStudy and duplicateSession in one user.db transaction. On an
    // error it is rolled back, the session and the study position are read back from user.db
    // as at a start, and the error reaches the caller.
    void restartSession();
    const std::optional<QuestionSetData>& questionSet() const { return _questionSet; }

    int sessionQuestionCount() const;
    // 0 outside the set.
    int currentQuestionId() const;
    // -1 without a set or at or past its end.
    int currentQuestionIndex() const;
    // MISSING_QUESTION_ENTRY without a current question.
    QuestionData currentQuestion() const;
    // The order of a question's answers in the current session: the stored one, or on the
    // question's first display a new one, shuffled and stored. A failed read reaches the
    // caller and stores nothing: a new order beside an unread one would relabel the answers.
    QList<int> answerOrder(int questionId) const;
    // Each gives the id of the question then current, or 0.
    virtual int moveToPreviousQuestion();
    virtual int moveToNextQuestion();

    // The stored state of the current question (the argument is the caller's idea of it).
    const JRVSuiteQuestionStateIdentity* getQuestionState(int questionId) const;
    // The answer recorded for the current question / records one with its state.
    int selectedAnswerId() const;
    void setSelectedAnswerId(int answerId);
    // "U", "S", "C", "I" to the set's entries in that state; all 0 without a set.
    QMap<QString, int> sessionQuestionStateTotals() const;
    // Progress reset: every stored state of the type unseen, the set's states unseen, position 0.
    // `alongside` runs first, in the same user.db transaction; the set and the position change
    // only once that transaction has committed, so a failed reset changes nothing.
    void reset(const QuestionTypeIdentity* questionType, const std::function<void()>& alongside = {});

    // ALL or INCORRECT; the incorrect-only review starts at the first question not answered
    // correctly, and raises the plain error, changing nothing, when there is none.
    void startReview(const JRVSuiteQuestionStateIdentity* reviewType);
    const JRVSuiteQuestionStateIdentity* reviewType() const { return _reviewType; }
    int currentReviewIncorrectIndex() const { return _currentReviewIncorrectIndex; }
    bool showingInstructions() const { return _showingInstructions; }
    void setShowingInstructions(bool showing) { _showingInstructions = showing; }

    // Restores the position of the current session (read from its rows and the settings).
    virtual void loadAppState();
    // Writes the position settings; called inside AppModel's save transaction.
    virtual void saveAppState();

protected:
    // Loads the app's chapters: the content database must be open.
    explicit CommonModel(const JRVSuiteApplicationIdentity* app);

    void clearAppState();
    // The in-memory half of a progress reset, after its rows have been written.
    virtual void resetSessionStates();
    // The set's entry at that position has its question's solution as recorded answer.
    bool isAnsweredCorrectly(int position) const;
    bool isInsideSet(int position) const;
    // Where a review of the type starts; one past the set when no question qualifies.
    int firstReviewPosition(const JRVSuiteQuestionStateIdentity* reviewType) const;
    // The chapter set's questions that pass the filter become the question set, and the
    // position its first question; the plain error when it comes out empty.
    void buildQuestionSet(const JRVSuiteQuestionStateIdentity* filter, bool shuffled);
    // The user's order setting: shuffled exactly when "questionSetSortOrder" is "shuffled".
    static bool shuffledOrder();
    // One step forward, stopping one past the last question.
    void stepForward();
    // The stepping of the apps with a review mode (multiple choice, final exam): in an
    // incorrect-only review they skip the correctly answered questions and count the review
    // position against the incorrect and unanswered ones; otherwise one step.
    int moveToNextWithReview(bool isInReview);
    int moveToPreviousWithReview(bool isInReview);
    static bool readFlag(const QString& text) { return text == QLatin1String("true"); }
    static QString flagText(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

    const JRVSuiteApplicationIdentity* _app;
    QList<ChapterData> _availableChapters;
    std::optional<ChapterSetData> _chapterSet;
    std::optional<QuestionSetData> _questionSet;
    int _questionIndex = 0;
    const JRVSuiteQuestionStateIdentity* _reviewType = nullptr;
    int _currentReviewIncorrectIndex = 0;
    bool _showingInstructions = false;
};
