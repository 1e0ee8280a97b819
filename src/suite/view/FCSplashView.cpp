/*
 * Builds a splash screen from two artworks owned by the view, passed to SplashView at construction
 * and again before each base layout.
 */
#include "FCSplashView.h"

#include "view/skin/Artwork.h"

FCSplashView::FCSplashView(IInputSink* data, QWidget* parent)
    : SplashView(data, parent), horizLinesComp(new Artwork(QStringLiteral("FC/HorizontalLines"), this)),
      appTitleComp(new Artwork(QStringLiteral("FC/AppTitle"), this))
{
    chevsComponent(horizLinesComp);
    appTitleComponent(appTitleComp);
}

void FCSplashView::layoutComponents()
{
    chevsComponent(horizLinesComp);
    appTitleComponent(appTitleComp);
    // The base layout runs last, after both setters.
    SplashView::layoutComponents();
}
