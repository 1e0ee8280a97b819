/*
 * Builds a summary screen from two pictures and two pairs of buttons, one of each per orientation,
 * and describes in two aspects where they go. Both pairs run the same quitTapped and
 * continueTapped and get the same labels, so either orientation behaves alike. layoutComponents
 * supplies the arrangement, while onHasRotated sets the caption and button scale from the current
 * size.
 */
#include "PictureSummaryView.h"

#include "IdentityAliases.h"
#include "Log.h"
#include "suite/view/ButtonSet.h"
#include "view/ScaleModeIdentity.h"
#include "view/ViewAspect.h"
#include "view/skin/Artwork.h"
#include "view/skin/SkinnedButton.h"

#include <algorithm>

namespace {
const double GAP = 12;
const LayoutAlignment CENTRED{0.5, 0.5, 0.5, 0.5};
const LayoutAlignment LANDSCAPE_DECORATION{0.5, 0.4, 0.5, 0.5};
const LayoutAlignment PICTURE{0.5, 0.4, 0.5, 0.5};
const LayoutAlignment BUTTONS{0.5, 0.9, 0.5, 0.5};
}  // namespace

// Members are initialised in the order the header declares them, so the four buttons must stay
// declared ahead of the two sets that take them.
PictureSummaryView::PictureSummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app,
                                       const QString& decoration, const QString& summary, const QString& summaryHoriz,
                                       const QString& logLocation, QWidget* parent)
    : SummaryView(data, app, decoration, parent), _logLocation(logLocation), _summary(picture(summary)),
      _summaryHoriz(picture(summaryHoriz)), _quitBtn(button(QStringLiteral("quitBtn"), [this] { quitTapped(); })),
      _continueBtn(button(QStringLiteral("continueBtn"), [this] { continueTapped(); })),
      _quitBtnHoriz(button(QStringLiteral("quitBtnHoriz"), [this] { quitTapped(); })),
      _continueBtnHoriz(button(QStringLiteral("continueBtnHoriz"), [this] { continueTapped(); })),
      _btnGrp(buttonSet(QStringLiteral("btnGrp"), _quitBtn, _continueBtn)),
      _btnGrpHoriz(buttonSet(QStringLiteral("btnGrpHoriz"), _quitBtnHoriz, _continueBtnHoriz))
{
    _summary->setObjectName(QStringLiteral("summary"));
    _summaryHoriz->setObjectName(QStringLiteral("summaryHoriz"));
    raiseFrame();
    // Raised after the frame, so that the frame does not cover the buttons or take their clicks.
    _btnGrp->raise();
    _btnGrpHoriz->raise();
}

ButtonSet* PictureSummaryView::buttonSet(const QString& name, SkinnedButton* quit, SkinnedButton* proceed)
{
    // Side by side or one above the other, whichever shows them larger in the group.
    auto* set = new ButtonSet(QSizeF(STANDARD_BUTTON_WIDTH, STANDARD_BUTTON_HEIGHT), GAP, {2, 1}, this);
    set->setObjectName(name);
    set->addButton(quit);
    set->addButton(proceed);
    return set;
}

void PictureSummaryView::onWillAppear()
{
    // The base runs first and the labels are read afterwards, so a change it makes to them reaches
    // both copies.
    SummaryView::onWillAppear();
    for (SkinnedButton* quit : {_quitBtn, _quitBtnHoriz})
        quit->setText(_quitLabel);
    for (SkinnedButton* proceed : {_continueBtn, _continueBtnHoriz})
        proceed->setText(_continueLabel);
}

void PictureSummaryView::layoutComponents()
{
    // metaObject() is virtual, so the log names the derived screen and not this shared base.
    Log::it().normal(_logLocation, QString::fromLatin1(metaObject()->className()));
    // Each aspect lists only its own picture and button set. The entries run from back to front,
    // in line with the stacking set up in the constructor.
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList({
        UILayout(myMask(), Scale::STRETCH, std::nullopt),
        UILayout(background(), Scale::STRETCH, std::nullopt),
        UILayout(decoration(), Scale::FIT_OUTSIDE, CENTRED),
        UILayout(_summary, Scale::FIT_INSIDE, PICTURE),
        UILayout(frame(), Scale::STRETCH, std::nullopt),
        UILayout(_btnGrp, Scale::STRETCH, BUTTONS, 0.5),
    });
    // Differs from portrait in the decoration's alignment and in the 0.8 given to the picture,
    // besides using the Horiz widgets.
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList({
        UILayout(myMask(), Scale::STRETCH, std::nullopt),
        UILayout(background(), Scale::STRETCH, std::nullopt),
        UILayout(decoration(), Scale::FIT_OUTSIDE, LANDSCAPE_DECORATION),
        UILayout(_summaryHoriz, Scale::FIT_INSIDE, PICTURE, 0.8),
        UILayout(frame(), Scale::STRETCH, std::nullopt),
        UILayout(_btnGrpHoriz, Scale::STRETCH, BUTTONS, 0.5),
    });
    // Replaces the whole list, so a repeated call does not pile up aspects.
    _aspectsLayout = {portrait, landscape};
}

void PictureSummaryView::onHasRotated()
{
    // The shorter side gives the scale, so 600 by 800 and 800 by 600 come out the same. The cast
    // keeps the fraction: a side half the standard width gives 0.5, not 0.
    const double s = std::min(width(), height()) / double(STANDARD_MIN_WIDTH);
    for (SkinnedButton* b : {_quitBtn, _continueBtn, _quitBtnHoriz, _continueBtnHoriz})
        scaleCaption(b, s);
    // Both sets are scaled, whichever is on show, so neither is left with an old scale after a
    // turn.
    _btnGrp->setScale(s);
    _btnGrpHoriz->setScale(s);
}
