#pragma once
#include "suite/model/CommonModel.h"

// The final-exam model: the review mode of multiple choice, an exam of at most 100 questions
// drawn over the chapters testable for the edition's grades, and the immediate-answer option.
class FEModel : public CommonModel {
public:
    static constexpr int EXAM_QUESTIONS = 100;

    explicit FEModel(const void* lock);
    static FEModel& it();

    bool isInReview() const { return _isInReview; }
    void setInReview(bool inReview) { _isInReview = inReview; }

    // Each answer shown at once after its question. Switching it on also shows both exam
    // instruction pages again.
    bool showAnswerImmediately() const { return _showImmediate; }
    void setShowAnswerImmediately(bool on);

    // The filter is ignored: the chapters testable for the edition, then the draw.
    void beginStudy(const JRVSuiteQuestionStateIdentity* filter) override;
    int moveToNextQuestion() override;
    int moveToPreviousQuestion() override;
    void loadAppState() override;
    void saveAppState() override;

private:
    bool _isInReview = false;
    bool _showImmediate = false;
};
