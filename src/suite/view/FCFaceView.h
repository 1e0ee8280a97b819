#pragma once
#include "suite/view/StudyPageView.h"

class QuestionData;

// A face of a flash card: the header picture across the top, scaled with the card's area and
// centred so that it overhangs both sides alike, and below it the instructions or the card's
// text with its chapter and page lines. The top toolbar's counters show the two piles.
class FCFaceView : public StudyPageView {
    Q_OBJECT
public:
    // The card area at which the header shows at its natural size, and that size.
    static constexpr double TARGET_PRODUCT = 1500000;
    static constexpr double HEADER_WIDTH = 2048;
    static constexpr double HEADER_HEIGHT = 96;

    CommonModel& model() const override;
    // "lblGoodPile": the cards on the good pile, "lblBadPile": on the bad pile.
    QString getLabelText(const QString& labelId) const override;

    Artwork* cardHeader() const { return _cardHeader; }
    double headerWidth() const { return _headerWidth; }
    double headerHeight() const { return _headerHeight; }
    TvxTextField* noteText() const { return pageText(); }

protected:
    FCFaceView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, const QString& headerArtwork,
               const QString& directionsArtwork, const JRVSuiteInstructionsIdentity* instructions, QWidget* parent);

    // The face's text of the current card.
    virtual QString cardText(const QuestionData& question) const = 0;
    // What the face does besides showing its instructions page.
    virtual void onInstructionsShown() {}

    void onWillAppear() override;
    void onHasAppeared() override;
    void onHasRotated() override;

private:
    Artwork* _cardHeader;
    const JRVSuiteInstructionsIdentity* _instructions;
    double _headerWidth = HEADER_WIDTH;
    double _headerHeight = HEADER_HEIGHT;
    double _padding = 24;
};
