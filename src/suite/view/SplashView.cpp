/*
 * Keeps the launch screen's layers in one fixed front-to-back order and lists how large each is
 * drawn. The constructor makes the mask, logo, frame and background, while decoration and title
 * stay null until their setters are called. Each setter stores its widget and restacks the whole
 * set, so the order of the calls does not matter. layoutComponents then writes one list of entries
 * per arrangement from the layers present at that moment.
 */
#include "SplashView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/ScaleModeIdentity.h"
#include "view/ViewAspect.h"
#include "view/skin/Artwork.h"

SplashView::SplashView(IInputSink* data, QWidget* parent) : SuiteView(data, parent), _myMask(new QWidget(this))
{
    _myMask->setObjectName(QStringLiteral("myMask"));
    _myMask->setAttribute(Qt::WA_TransparentForMouseEvents);
    logoComponent(new Artwork(QStringLiteral("Logo"), this));
    frameComponent(new Artwork(QStringLiteral("Frame"), this));
    backgroundComponent(new Artwork(QStringLiteral("Background"), this));
}

const JRVSuiteToolbarStateIdentity* SplashView::toolbarState() const
{
    return JRVSuiteToolbarStateIdentity::SPLASH;
}

void SplashView::backgroundComponent(QWidget* c)
{
    _backgroundComponent = c;
    restack();
}

void SplashView::chevsComponent(QWidget* c)
{
    _chevsComponent = c;
    restack();
}

void SplashView::logoComponent(QWidget* c)
{
    _logoComponent = c;
    restack();
}

void SplashView::frameComponent(QWidget* c)
{
    _frameComponent = c;
    restack();
}

void SplashView::appTitleComponent(QWidget* c)
{
    _appTitleComponent = c;
    restack();
}

void SplashView::restack()
{
    // Back to front: background, decoration, mask, logo, app title, frame.
    for (QWidget* w :
         {_backgroundComponent, _chevsComponent, _myMask, _logoComponent, _appTitleComponent, _frameComponent}) {
        // The setters run one after another, so during construction most of these are still null.
        if (!w)
            continue;
        // Qt hides a widget when its parent changes, so a layer already in place is left alone.
        if (w->parentWidget() != this)
            w->setParent(this);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // raise() puts a widget above all its siblings, so raising in list order leaves the last
        // one, the frame, on top.
        w->raise();
    }
}

void SplashView::layoutComponents()
{
    // The two arrangements differ only in where the logo sits, so that is the one parameter.
    auto entries = [this](const LayoutAlignment& logo) {
        QList<UILayout> list;
        list.append(UILayout(_myMask, Scale::STRETCH, std::nullopt, 1));
        list.append(UILayout(_backgroundComponent, Scale::STRETCH, std::nullopt, 1));
        // Decoration and title are optional; the other layers exist since the constructor and need
        // no check.
        if (_chevsComponent)
            list.append(UILayout(_chevsComponent, Scale::FIT_OUTSIDE, chevronAlignment, 1));
        list.append(UILayout(_logoComponent, Scale::FIT_INSIDE, logo, 0.3));
        list.append(UILayout(_frameComponent, Scale::STRETCH, std::nullopt, 1));
        if (_appTitleComponent)
            list.append(UILayout(_appTitleComponent, Scale::FIT_INSIDE, titleAlignment, 0.8));
        return list;
    };
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList(entries(logoPortraitAlignment));
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList(entries(logoLandscapeAlignment));
    _aspectsLayout = {portrait, landscape};
}
