#pragma once
#include "suite/view/SummaryView.h"

class ButtonSet;

// The summary of review notes and of flash cards: a picture of the finished study, Quit and
// Continue, in one set of buttons per orientation.
class PictureSummaryView : public SummaryView {
    Q_OBJECT
public:
    static constexpr int STANDARD_BUTTON_WIDTH = 200;
    static constexpr int STANDARD_BUTTON_HEIGHT = 50;

    Artwork* summary() const { return _summary; }
    Artwork* summaryHoriz() const { return _summaryHoriz; }
    ButtonSet* btnGrp() const { return _btnGrp; }
    ButtonSet* btnGrpHoriz() const { return _btnGrpHoriz; }
    SkinnedButton* quitBtn() const { return _quitBtn; }
    SkinnedButton* continueBtn() const { return _continueBtn; }
    SkinnedButton* quitBtnHoriz() const { return _quitBtnHoriz; }
    SkinnedButton* continueBtnHoriz() const { return _continueBtnHoriz; }

protected:
    // summaryHoriz: the picture of the landscape arrangement; logLocation: where the layout
    // is logged.
    PictureSummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const QString& decoration,
                       const QString& summary, const QString& summaryHoriz, const QString& logLocation,
                       QWidget* parent = nullptr);

    void onWillAppear() override;
    void layoutComponents() override;
    void onHasRotated() override;

private:
    ButtonSet* buttonSet(const QString& name, SkinnedButton* quit, SkinnedButton* proceed);

    QString _logLocation;
    Artwork* _summary;
    Artwork* _summaryHoriz;
    SkinnedButton* _quitBtn;
    SkinnedButton* _continueBtn;
    SkinnedButton* _quitBtnHoriz;
    SkinnedButton* _continueBtnHoriz;
    ButtonSet* _btnGrp;
    ButtonSet* _btnGrpHoriz;
};
