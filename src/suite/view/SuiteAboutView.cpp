/*
 * Creates the about picture as the screen's child and passes it to aboutComponent().
 */
#include "SuiteAboutView.h"

#include "view/skin/Artwork.h"

SuiteAboutView::SuiteAboutView(IInputSink* data, QWidget* parent)
    : AboutView(data, parent), about(new Artwork(QStringLiteral("Suite/About"), this))
{
    aboutComponent(about);
}
