#pragma once
#include "suite/model/CommonModel.h"

// The multiple-choice model: the user's question order, and a review mode in which an
// incorrect-only review steps over the correctly answered questions and ends after the
// incorrect and unanswered ones.
class MCModel : public CommonModel {
public:
    explicit MCModel(const void* lock);
    static MCModel& it();

    // Set by the begin-review productions; only beginStudy leaves review mode.
    bool isInReview() const { return _isInReview; }
    void setInReview(bool inReview) { _isInReview = inReview; }

    void beginStudy(const JRVSuiteQuestionStateIdentity* filter) override;
    int moveToNextQuestion() override;
    int moveToPreviousQuestion() override;
    void loadAppState() override;
    void saveAppState() override;

protected:
    // During a review the states inside the set (and with them the counts) stay, and the
    // review starts over.
    void resetSessionStates() override;

private:
    bool _isInReview = false;
};
