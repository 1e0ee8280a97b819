/*
 * Stacks the summary's pictures, makes its buttons and turns their taps into commands. The
 * constructor lays down background, decoration and frame; a subclass then adds its pictures, calls
 * raiseFrame() to bring the frame back above them, and makes its buttons after that so that they
 * stay on top. The tap methods go through handleTap(), so a tap is dropped while the screen is
 * inactive or the engine is busy.
 */
#include "SummaryView.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/ScreenButton.h"
#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <algorithm>

namespace {
const int CAPTION_SIZE = 22;
}  // namespace

SummaryView::SummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const QString& decoration,
                         QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent), _app(app), _myMask(new QWidget(this))
{
    // Nothing drawn outside the screen shows: the decoration covers it and reaches past it.
    _myMask->setObjectName(QStringLiteral("myMask"));
    _myMask->setAttribute(Qt::WA_TransparentForMouseEvents);
    // picture() raises what it makes, so the order of calls is the stacking order: the decoration
    // ends up above the background.
    _background = picture(QStringLiteral("Background"));
    _background->setObjectName(QStringLiteral("background"));
    _decoration = picture(decoration);
    _frame = new Artwork(QStringLiteral("Frame"), this);
    _frame->setObjectName(QStringLiteral("frame"));
    _frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Looked up on every call and not stored, so callers get what modelFor() gives at that moment.
CommonModel* SummaryView::model() const
{
    return CommonModel::modelFor(_app);
}

Artwork* SummaryView::picture(const QString& name)
{
    auto* art = new Artwork(name, this);
    art->setAttribute(Qt::WA_TransparentForMouseEvents);
    art->raise();
    return art;
}

void SummaryView::raiseFrame()
{
    _frame->raise();
}

SkinnedButton* SummaryView::button(const QString& name, const std::function<void()>& onTap)
{
    SkinnedButton* b = ScreenButton::make(BlueButtonSkin::instance(), name, Qt::white, this);
    scaleCaption(b, 1);
    connect(b, &QAbstractButton::clicked, this, onTap);
    return b;
}

void SummaryView::scaleCaption(SkinnedButton* button, double scale)
{
    ScreenButton::scaleCaption(button, CAPTION_SIZE, scale);
}

void SummaryView::onWillAppear()
{
    TitledView::onWillAppear();
    // Read at every appearance and not at construction, so subclasses should use the labels after
    // this call.
    _quitLabel = Resource::it().getString(B::QUIT->name());
    _continueLabel = Resource::it().getString(B::CONTINUE->name());
}

void SummaryView::quitTapped()
{
    handleTap("quitTapped", [this] { submit(C::QUIT); });
}

// Submits the same command as closeTapped(); the two differ in the handler name passed to
// handleTap().
void SummaryView::continueTapped()
{
    handleTap("continueTapped", [this] { submit(C::CLOSE); });
}

void SummaryView::closeTapped()
{
    handleTap("closeTapped", [this] { submit(C::CLOSE); });
}

// The closure captures the parameter by reference, so it must run before this method returns.
void SummaryView::reviewTapped(const JRVSuiteQuestionStateIdentity* reviewType)
{
    handleTap("reviewTapped", [&] {
        // A review that cannot start ends the tap: nothing is submitted and the screen stays.
        model()->startReview(reviewType);
        submit(C::NEXT_REVIEW);
    });
}
