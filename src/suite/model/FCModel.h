#pragma once
#include "suite/model/CommonModel.h"

// The flash-card model: the question order follows the user's order setting, and stepping
// forward stops on the last card (its state comes from the pile it is dropped on).
class FCModel : public CommonModel {
public:
    explicit FCModel(const void* lock);
    static FCModel& it();

    void beginStudy(const JRVSuiteQuestionStateIdentity* filter) override;
    // 0 and no move at the last card or beyond.
    int moveToNextQuestion() override;
};
