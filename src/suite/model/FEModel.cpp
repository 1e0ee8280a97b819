/*
 * Runs the final exam: beginStudy picks the chapters itself, draws the questions and leaves review
 * mode. While the review flag is set, the inherited stepping can skip correct answers. The flag is
 * saved and loaded with the base position, whereas the immediate-answer option is stored as soon
 * as it changes.
 */
#include "suite/model/FEModel.h"

#include "AccessGuard.h"
#include "IdentityAliases.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/AppModel.h"

#include <stdexcept>

namespace {
const struct SingletonLock {
} lock;

// The lock is checked before the base loads any chapter.
const JRVSuiteApplicationIdentity* checkedApp(const void* key)
{
    requireSingletonLock(key, &lock, "FEModel");
    return JRVSuiteApplicationIdentity::JRV_TEMRIC;
}
}  // namespace

FEModel::FEModel(const void* key) : CommonModel(checkedApp(key))
{
    // Read once, when the model is created; later changes pass through setShowAnswerImmediately,
    // which updates the setting and this copy together.
    _showImmediate = readFlag(AppModel::it().getAppSetting(Setting::IMMEDIATE_ANSWER));
}

FEModel& FEModel::it()
{
    return SingleInstance<FEModel>::get([] { return new FEModel(&lock); });
}

void FEModel::setShowAnswerImmediately(bool on)
{
    AppModel& appModel = AppModel::it();
    appModel.saveAppSetting(Setting::IMMEDIATE_ANSWER, flagText(on));
    _showImmediate = on;
    if (on) {
        appModel.saveAppSetting(Setting::FE_STUDY_INSTRUCTIONS_SHOWN, flagText(false));
        appModel.saveAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN, flagText(false));
    }
}

void FEModel::beginStudy(const JRVSuiteQuestionStateIdentity*)
{
    _isInReview = false;
    _reviewType = nullptr;
    const int ranks = AppModel::testingRanksFor(Config::it().value(Config::SKU));
    QList<int> chapters;
    for (const ChapterData& chapter : _availableChapters) {
        // One shared bit is enough. For "DOV" the mask is 8 + 16 + 32 = 56, so a chapter with mask
        // 96 (E6 and E7) is taken and one with 64 (E7) is not.
        if (chapter.testable() & ranks)
            chapters.append(chapter.chapterId());
    }
    _chapterSet = ChapterSetData::establish(AppModel::it().sessionId(), chapters);
    _questionSet = QuestionSetData::initializeFinalExam(*_chapterSet, EXAM_QUESTIONS);
    if (_questionSet->question().isEmpty())
        throw std::logic_error("");
    _questionIndex = 0;
    _showingInstructions = false;
}

int FEModel::moveToNextQuestion()
{
    return moveToNextWithReview(_isInReview);
}

int FEModel::moveToPreviousQuestion()
{
    return moveToPreviousWithReview(_isInReview);
}

void FEModel::loadAppState()
{
    // The base restores the sets and the position; only the review flag is added here.
    CommonModel::loadAppState();
    _isInReview = readFlag(AppModel::it().getAppSetting(Setting::MODEL_IS_IN_REVIEW, QStringLiteral("false")));
}

void FEModel::saveAppState()
{
    CommonModel::saveAppState();
    AppModel::it().saveAppSetting(Setting::MODEL_IS_IN_REVIEW, flagText(_isInReview));
}
