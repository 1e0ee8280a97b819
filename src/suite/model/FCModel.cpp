/*
 * Runs the common study behaviour for flash cards, replacing only how the set is ordered and how a
 * forward step ends.
 */
#include "suite/model/FCModel.h"

#include "AccessGuard.h"
#include "suite/JRVSuiteApplicationIdentity.h"

namespace {
const struct SingletonLock {
} lock;

// The lock is checked before the base loads any chapter.
const JRVSuiteApplicationIdentity* checkedApp(const void* key)
{
    requireSingletonLock(key, &lock, "FCModel");
    return JRVSuiteApplicationIdentity::JRV_BRESK;
}
}  // namespace

FCModel::FCModel(const void* key) : CommonModel(checkedApp(key)) {}

FCModel& FCModel::it()
{
    return SingleInstance<FCModel>::get([] { return new FCModel(&lock); });
}

void FCModel::beginStudy(const JRVSuiteQuestionStateIdentity* filter)
{
    buildQuestionSet(filter, shuffledOrder());
}

// Compares with size() - 1, so with 5 cards the index stops at 4 and the last card stays current,
// unlike stepForward, which moves on to 5.
int FCModel::moveToNextQuestion()
{
    if (!_questionSet || _questionIndex >= _questionSet->question().size() - 1)
        return 0;
    ++_questionIndex;
    return currentQuestionId();
}
