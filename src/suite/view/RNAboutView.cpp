/*
 * Creates the about picture as a child of this view and hands it to the base screen as its about
 * component.
 */
#include "RNAboutView.h"

#include "view/skin/Artwork.h"

RNAboutView::RNAboutView(IInputSink* data, QWidget* parent)
    : AboutView(data, parent), about(new Artwork(QStringLiteral("RN/About"), this))
{
    aboutComponent(about);
}
