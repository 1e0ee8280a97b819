/*
 * Supplies two pictures, both children of this view, to the base splash screen. They are handed
 * over again before each base layout, so that it works with these two.
 */
#include "RNSplashView.h"

#include "view/skin/Artwork.h"

RNSplashView::RNSplashView(IInputSink* data, QWidget* parent)
    : SplashView(data, parent), vertLinesComp(new Artwork(QStringLiteral("RN/VerticalLines"), this)),
      appTitleComp(new Artwork(QStringLiteral("RN/AppTitle"), this))
{
    chevsComponent(vertLinesComp);
    appTitleComponent(appTitleComp);
}

void RNSplashView::layoutComponents()
{
    chevsComponent(vertLinesComp);
    appTitleComponent(appTitleComp);
    SplashView::layoutComponents();
}
