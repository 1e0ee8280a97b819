/*
 * Builds a splash screen from two artworks owned by the view, passed to SplashView at construction
 * and again before each base layout.
 */
#include "MCSplashView.h"

#include "view/skin/Artwork.h"

MCSplashView::MCSplashView(IInputSink* data, QWidget* parent)
    : SplashView(data, parent), wavesComp(new Artwork(QStringLiteral("MC/Waves"), this)),
      appTitleComp(new Artwork(QStringLiteral("MC/AppTitle"), this))
{
    chevsComponent(wavesComp);
    appTitleComponent(appTitleComp);
}

void MCSplashView::layoutComponents()
{
    chevsComponent(wavesComp);
    appTitleComponent(appTitleComp);
    // The base layout runs last, after both setters.
    SplashView::layoutComponents();
}
