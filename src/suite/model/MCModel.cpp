/*
 * Runs multiple-choice study on top of the common model by adding a review flag. The flag picks
 * the stepping rule, decides what a progress reset leaves alone, and is saved and loaded beside
 * the common position.
 */
#include "suite/model/MCModel.h"

#include "AccessGuard.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/AppModel.h"

namespace {
// Its address is the key to the constructor, and the unnamed namespace keeps other source files
// from naming it.
const struct SingletonLock {
} lock;

// The lock is checked before the base loads any chapter.
const JRVSuiteApplicationIdentity* checkedApp(const void* key)
{
    requireSingletonLock(key, &lock, "MCModel");
    return JRVSuiteApplicationIdentity::JRV_OSKET;
}
}  // namespace

MCModel::MCModel(const void* key) : CommonModel(checkedApp(key)) {}

MCModel& MCModel::it()
{
    return SingleInstance<MCModel>::get([] { return new MCModel(&lock); });
}

void MCModel::beginStudy(const JRVSuiteQuestionStateIdentity* filter)
{
    // Review mode is left before the set is built, so it stays left even when the build raises an
    // error.
    _isInReview = false;
    _reviewType = nullptr;
    buildQuestionSet(filter, shuffledOrder());
}

int MCModel::moveToNextQuestion()
{
    return moveToNextWithReview(_isInReview);
}

int MCModel::moveToPreviousQuestion()
{
    return moveToPreviousWithReview(_isInReview);
}

void MCModel::resetSessionStates()
{
    if (_isInReview && _reviewType) {
        // The answers and the set's states stay, so the review starts over: its first card,
        // its title and its end agree again.
        const int first = firstReviewPosition(_reviewType);
        // If every answer is correct, the first position lies one past the set, and 0 is used
        // instead.
        _questionIndex = isInsideSet(first) ? first : 0;
        _currentReviewIncorrectIndex = 1;
        return;
    }
    // In review mode without a review type the states stay too, and only the position returns to
    // 0.
    if (_questionSet && !_isInReview)
        _questionSet->resetAllStates();
    _questionIndex = 0;
}

void MCModel::loadAppState()
{
    CommonModel::loadAppState();
    // The explicit default makes a setting without a row read as not in review, instead of falling
    // back to the resource text.
    _isInReview = readFlag(
        AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::MODEL_IS_IN_REVIEW, QStringLiteral("false")));
}

void MCModel::saveAppState()
{
    CommonModel::saveAppState();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MODEL_IS_IN_REVIEW, flagText(_isInReview));
}
