/*
 * Hands the FC/About artwork to the base class as the screen's content.
 */
#include "FCAboutView.h"

#include "view/skin/Artwork.h"

FCAboutView::FCAboutView(IInputSink* data, QWidget* parent)
    : AboutView(data, parent), about(new Artwork(QStringLiteral("FC/About"), this))
{
    aboutComponent(about);
}
