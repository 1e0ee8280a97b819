/*
 * Builds a splash screen from two artworks owned by the view, passed to SplashView at construction
 * and again before each base layout.
 */
#include "FESplashView.h"

#include "view/skin/Artwork.h"

FESplashView::FESplashView(IInputSink* data, QWidget* parent)
    : SplashView(data, parent), circlesComp(new Artwork(QStringLiteral("FE/Circles"), this)),
      appTitleComp(new Artwork(QStringLiteral("FE/AppTitle"), this))
{
    chevsComponent(circlesComp);
    appTitleComponent(appTitleComp);
}

void FESplashView::layoutComponents()
{
    chevsComponent(circlesComp);
    appTitleComponent(appTitleComp);
    // The base layout runs last, after both setters.
    SplashView::layoutComponents();
}
