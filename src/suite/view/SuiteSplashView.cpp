/*
 * Passes the chevrons and title pictures to the base at construction and again before the base
 * layout runs, so SplashView::layoutComponents() finds them set.
 */
#include "SuiteSplashView.h"

#include "view/skin/Artwork.h"

SuiteSplashView::SuiteSplashView(IInputSink* data, QWidget* parent)
    : SplashView(data, parent), chevsComp(new Artwork(QStringLiteral("Suite/Chevrons"), this)),
      appTitleComp(new Artwork(QStringLiteral("Suite/AppTitle"), this))
{
    chevsComponent(chevsComp);
    appTitleComponent(appTitleComp);
}

void SuiteSplashView::layoutComponents()
{
    chevsComponent(chevsComp);
    appTitleComponent(appTitleComp);
    SplashView::layoutComponents();
}
