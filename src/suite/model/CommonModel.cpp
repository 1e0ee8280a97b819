/*
 * Keeps the place of a study session in memory and restores it from the user database. Chapters
 * are chosen first, a question set is built from them, and a position then steps through that set
 * or through a review of it. The chapters and questions are read back from their own rows by
 * session id, while the position and the review travel as settings through AppModel. A change of
 * the chapter selection and a progress reset write their rows before the memory changes, so an
 * error on the way does not leave the two apart.
 */
#include "suite/model/CommonModel.h"

#include "AppError.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "model/Transaction.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/UserDB.h"

#include <stdexcept>

namespace {

// The models' error for a call without the state it needs; the callers know what is missing.
[[noreturn]] void missingState()
{
    throw std::logic_error("");
}

// Text that is no whole number, such as the "" a setting can read as, gives 0. A negative number
// passes through, so a saved "-1" comes back as -1 and the caller has to check the range.
int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
}  // namespace

CommonModel* CommonModel::modelFor(const JRVSuiteApplicationIdentity* app)
{
    // Only the matching branch calls it(), so asking for one app's model does not construct the
    // others and load their chapters.
    if (app == AppId::JRV_NALVE)
        return &RNModel::it();
    if (app == AppId::JRV_BRESK)
        return &FCModel::it();
    if (app == AppId::JRV_OSKET)
        return &MCModel::it();
    if (app == AppId::JRV_TEMRIC)
        return &FEModel::it();
    return nullptr;
}

// The chapter list is read here once; neither startNewSession() nor loadAppState() reads it again.
CommonModel::CommonModel(const JRVSuiteApplicationIdentity* app)
    : _app(app), _availableChapters(ChapterData::fetchAll(app))
{
}

void CommonModel::startNewSession()
{
    _chapterSet.reset();
    _questionSet.reset();
    _questionIndex = -1;
    // No card shows yet; a flag left from a page closed early would skip the next card.
    _showingInstructions = false;
}

void CommonModel::selectChapter(int chapterId)
{
    const int session = AppModel::it().sessionId();
    Transaction transaction(UserDB::it());
    // The stored rows are removed and written anew with the whole list. With 3 and 5 selected,
    // adding 7 gives 3, 5, 7, while adding 3 again keeps 3, 5.
    QList<int> ids;
    if (_chapterSet) {
        ids = _chapterSet->chapter();
        ChapterSetData::remove(_chapterSet->sessionId());
    }
    if (!ids.contains(chapterId))
        ids.append(chapterId);
    ChapterSetData chosen = ChapterSetData::establish(session, ids);
    transaction.commit();
    // Replaced only after the commit: an error before it leaves the selection in memory as it was.
    _chapterSet = std::move(chosen);
}

void CommonModel::unselectChapter(int chapterId)
{
    if (!_chapterSet || !_chapterSet->chapter().contains(chapterId))
        return;
    const int session = AppModel::it().sessionId();
    Transaction transaction(UserDB::it());
    QList<int> ids = _chapterSet->chapter();
    ChapterSetData::remove(_chapterSet->sessionId());
    ids.removeAll(chapterId);
    // Taking out the last chapter leaves no selection at all rather than an empty one, which is
    // what selectedChapters() and buildQuestionSet() test for.
    std::optional<ChapterSetData> remaining;
    if (!ids.isEmpty())
        remaining = ChapterSetData::establish(session, ids);
    transaction.commit();
    _chapterSet = std::move(remaining);
}

void CommonModel::unselectAllChapters()
{
    // The rows are deleted by the id of whichever session is current. Without the comparison of
    // the app, a model still holding an old selection would delete the chapters of another app's
    // session.
    if (!_chapterSet || AppModel::it().sessionAppType() != _app)
        return;
    ChapterSetData::remove(AppModel::it().sessionId());
    // Forgotten too, so that a second call does not delete rows that are gone.
    _chapterSet.reset();
}

std::optional<QList<int>> CommonModel::selectedChapters() const
{
    if (!_chapterSet)
        return std::nullopt;
    return _chapterSet->chapter();
}

int CommonModel::selectedChapterQuestionCount() const
{
    if (!_chapterSet)
        return 0;
    int total = 0;
    // The sum runs over the app's chapters, so a selected id that is not among them adds nothing.
    // Selected chapters of 12 and 8 questions give 20.
    for (const ChapterData& chapter : _availableChapters) {
        if (_chapterSet->chapter().contains(chapter.chapterId()))
            total += chapter.totalQuestions();
    }
    return total;
}

bool CommonModel::shuffledOrder()
{
    return AppModel::it().getAppSetting(Setting::QUESTION_SET_SORT_ORDER)
           == JRVSuiteQuestionOrderIdentity::SHUFFLED->name();
}

void CommonModel::buildQuestionSet(const JRVSuiteQuestionStateIdentity* filter, bool shuffled)
{
    if (!_chapterSet)
        missingState();
    _questionSet = QuestionSetData::initialize(*_chapterSet, filter, shuffled);
    if (_questionSet->question().isEmpty())
        missingState();
    // Set only once the set is known to hold a question, so position 0 is a real question here.
    _questionIndex = 0;
    _showingInstructions = false;
}

void CommonModel::beginStudy(const JRVSuiteQuestionStateIdentity* filter)
{
    buildQuestionSet(filter, false);
}

void CommonModel::endStudy()
{
    if (!_questionSet)
        missingState();
    _questionSet->archive();
}

void CommonModel::duplicateSession()
{
    // Copied before the new session starts, because that start makes this model forget its chapter
    // set.
    const QList<int> ids = _chapterSet ? _chapterSet->chapter() : QList<int>();
    AppModel& appModel = AppModel::it();
    appModel.startNewSession(appModel.sessionAppType());
    _chapterSet = ChapterSetData::establish(appModel.sessionId(), ids);
}

void CommonModel::restartSession()
{
    try {
        // The transaction object lives inside the try block, so it is already destroyed when the
        // handler runs; restoreSavedSession() then reads outside it.
        Transaction transaction(UserDB::it());
        endStudy();
        duplicateSession();
        transaction.commit();
    } catch (...) {
        // The rows are as before; the memory may hold the new session half made.
        AppModel::it().restoreSavedSession();
        throw;
    }
}

bool CommonModel::isInsideSet(int position) const
{
    // The guard for access by position: -1 and the place one past the last question are both
    // outside, as is everything when there is no set.
    return _questionSet && position >= 0 && position < _questionSet->question().size();
}

int CommonModel::sessionQuestionCount() const
{
    return _questionSet ? int(_questionSet->question().size()) : 0;
}

int CommonModel::currentQuestionId() const
{
    return isInsideSet(_questionIndex) ? _questionSet->question().at(_questionIndex).questionId() : 0;
}

int CommonModel::currentQuestionIndex() const
{
    if (!_questionSet || _questionIndex >= _questionSet->question().size())
        return -1;
    return _questionIndex;
}

QuestionData CommonModel::currentQuestion() const
{
    return QuestionData::fetchById(currentQuestionId());
}

QList<int> CommonModel::answerOrder(int questionId) const
{
    const int session = AppModel::it().sessionId();
    if (std::optional<AnswerOrderData> stored = AnswerOrderData::find(session, questionId))
        return stored->answer();
    return AnswerOrderData::establish(session, questionId, true).answer();
}

void CommonModel::stepForward()
{
    // At the last of 5 questions the position goes from 4 to 5, where currentQuestionId() gives 0;
    // a further step leaves it at 5.
    if (_questionSet && _questionIndex < _questionSet->question().size())
        ++_questionIndex;
}

int CommonModel::moveToPreviousQuestion()
{
    if (!_questionSet || _questionIndex <= 0)
        return 0;
    --_questionIndex;
    return currentQuestionId();
}

int CommonModel::moveToNextQuestion()
{
    // The note being left is seen, whatever it was before.
    if (const int current = currentQuestionId())
        QuestionMetaData::fetch(current).setValue(MetaDataIdentity::STATE->name(), Q::SEEN->name());
    // The step comes after the marking, since currentQuestionId() names the next note from here
    // on. Leaving the last note marks it too and returns 0.
    stepForward();
    return currentQuestionId();
}

int CommonModel::moveToNextWithReview(bool isInReview)
{
    if (isInReview && _reviewType == Q::INCORRECT) {
        // The review position counts from 1 up to the number of incorrect and unseen entries. With
        // 5 questions of which the second and fourth are wrong, the review starts at position 1
        // with count 1. The next step raises the count to 2 and passes position 2 to reach 3; one
        // more finds 2 >= 2 and returns 0 without moving.
        const QMap<QString, int> totals = sessionQuestionStateTotals();
        const int bound = totals.value(Q::INCORRECT->name()) + totals.value(Q::UNSEEN->name());
        if (_currentReviewIncorrectIndex >= bound)
            return 0;
        ++_currentReviewIncorrectIndex;
        stepForward();
        while (isInsideSet(_questionIndex) && isAnsweredCorrectly(_questionIndex))
            ++_questionIndex;
        return currentQuestionId();
    }
    stepForward();
    return currentQuestionId();
}

int CommonModel::moveToPreviousWithReview(bool isInReview)
{
    if (!_questionSet || _questionIndex <= 0)
        return 0;
    if (isInReview && _reviewType == Q::INCORRECT) {
        // The first question of the review: nothing before it to go back to.
        if (_currentReviewIncorrectIndex <= 1)
            return 0;
        // Mirrors the forward step: from position 3 with count 2, the count becomes 1 and position
        // 2 is passed over to reach 1. Count and position have to change together, or the review
        // would end too early or too late.
        --_currentReviewIncorrectIndex;
        --_questionIndex;
        while (_questionIndex > 0 && isAnsweredCorrectly(_questionIndex))
            --_questionIndex;
    } else {
        --_questionIndex;
    }
    return currentQuestionId();
}

const JRVSuiteQuestionStateIdentity* CommonModel::getQuestionState(int) const
{
    const int current = currentQuestionId();
    if (!current)
        return nullptr;
    // Reads the state stored for the question itself, not the entry in the set. nullptr stands
    // both for no current question and for no stored state.
    const auto stored = QuestionMetaData::fetch(current).getValue(MetaDataIdentity::STATE->name());
    return stored ? Q::lookup(*stored) : nullptr;
}

int CommonModel::selectedAnswerId() const
{
    const int current = currentQuestionId();
    if (!current)
        missingState();
    // A non-zero id comes only from inside a set, so _questionSet holds a value here.
    return _questionSet->getSelectedAnswer(current);
}

void CommonModel::setSelectedAnswerId(int answerId)
{
    const int current = currentQuestionId();
    if (!current)
        missingState();
    _questionSet->answerQuestion(current, answerId);
}

QMap<QString, int> CommonModel::sessionQuestionStateTotals() const
{
    if (_questionSet)
        return _questionSet->sessionStateTotals();
    QMap<QString, int> totals;
    for (const Q* state : {Q::UNSEEN, Q::SEEN, Q::CORRECT, Q::INCORRECT})
        totals.insert(state->name(), 0);
    return totals;
}

void CommonModel::reset(const QuestionTypeIdentity* questionType, const std::function<void()>& alongside)
{
    Transaction transaction(UserDB::it());
    if (alongside)
        alongside();
    QuestionMetaData::resetQuestionState(questionType);
    transaction.commit();
    // Virtual, so a model can keep part of its memory, as multiple choice does during a review.
    resetSessionStates();
}

void CommonModel::resetSessionStates()
{
    if (_questionSet)
        _questionSet->resetAllStates();
    _questionIndex = 0;
}

bool CommonModel::isAnsweredCorrectly(int position) const
{
    // The position must be inside the set; callers check that first. The recorded answer is
    // compared with the solution in the content database, not with the entry's state, so each call
    // fetches a question.
    const QuestionInfo& entry = _questionSet->question().at(position);
    return entry.answerId() == QuestionData::fetchById(entry.questionId()).solutionId();
}

int CommonModel::firstReviewPosition(const JRVSuiteQuestionStateIdentity* reviewType) const
{
    int position = 0;
    if (reviewType == Q::INCORRECT) {
        // With the first two of three questions correct this stops at 2; with all three correct it
        // ends at 3, which startReview() recognises as nothing to review. Other review types start
        // at 0.
        while (isInsideSet(position) && isAnsweredCorrectly(position))
            ++position;
    }
    return position;
}

void CommonModel::startReview(const JRVSuiteQuestionStateIdentity* reviewType)
{
    const int first = firstReviewPosition(reviewType);
    // Nothing to review: the position stays where the study left it.
    if (reviewType == Q::INCORRECT && !isInsideSet(first))
        missingState();
    _questionIndex = first;
    _currentReviewIncorrectIndex = 1;
    _reviewType = reviewType;
    _showingInstructions = false;
}

void CommonModel::clearAppState()
{
    _chapterSet.reset();
    _questionSet.reset();
    _questionIndex = -1;
    // Unlike startNewSession(), this drops the review as well: without a session there is none it
    // could belong to.
    _currentReviewIncorrectIndex = -1;
    _showingInstructions = false;
    _reviewType = nullptr;
}

void CommonModel::loadAppState()
{
    AppModel& appModel = AppModel::it();
    const int session = appModel.sessionId();
    if (session == 0) {
        clearAppState();
        return;
    }
    try {
        _chapterSet = ChapterSetData::fetch(session);
    } catch (const AppError&) {
        // Silent by design: a session whose chapters were never chosen has no rows.
        _chapterSet.reset();
    }
    try {
        _questionSet = QuestionSetData::fetch(session);
    } catch (const AppError&) {
        // Silent by design: no question set yet is not a fault.
        _questionSet.reset();
    }
    _questionIndex = wholeNumber(appModel.getAppSetting(Setting::MODEL_QUESTION_INDEX));
    // One past the last question is the end of a study; a place beyond it (or before the
    // first) was never saved by the app: the study goes on at the nearest question.
    if (_questionSet && (_questionIndex < 0 || _questionIndex > _questionSet->question().size())) {
        const int count = int(_questionSet->question().size());
        // For a set of 3, a saved 3 is kept as the end of the study, 7 becomes 2 and -1 becomes 0.
        // An empty set gives 0, not -1.
        const int nearest = _questionIndex < 0 || count == 0 ? 0 : count - 1;
        Log::it().warning(
            QStringLiteral("CommonModel:loadAppState"),
            QStringLiteral("The saved question index %1 is outside the set of %2 questions; going on at %3")
                .arg(_questionIndex)
                .arg(count)
                .arg(nearest));
        _questionIndex = nearest;
    }
    // The word "false" stands for no review, as saveAppState() writes it. Other text goes through
    // lookup, because the review type is compared by pointer elsewhere.
    const QString review = appModel.getAppSetting(Setting::MODEL_REVIEW_TYPE, QStringLiteral("false"));
    _reviewType = review == QLatin1String("false") ? nullptr : Q::lookup(review);
    _currentReviewIncorrectIndex = wholeNumber(appModel.getAppSetting(Setting::MODEL_REVIEW_INDEX));
    _showingInstructions = readFlag(appModel.getAppSetting(Setting::MODEL_SHOWING_INSTRUCTIONS));
}

void CommonModel::saveAppState()
{
    AppModel& appModel = AppModel::it();
    // Keys and text forms must match what loadAppState() reads. The position is written as it
    // stands, including -1 and one past the end.
    appModel.saveAppSetting(Setting::MODEL_QUESTION_INDEX, QString::number(_questionIndex));
    appModel.saveAppSetting(Setting::MODEL_REVIEW_TYPE, _reviewType ? _reviewType->name() : QStringLiteral("false"));
    appModel.saveAppSetting(Setting::MODEL_REVIEW_INDEX, QString::number(_currentReviewIncorrectIndex));
    appModel.saveAppSetting(Setting::MODEL_SHOWING_INSTRUCTIONS, flagText(_showingInstructions));
}
