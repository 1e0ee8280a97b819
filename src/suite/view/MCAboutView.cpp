/*
 * Builds the about screen around one MC/About artwork the view owns.
 */
#include "MCAboutView.h"

#include "view/skin/Artwork.h"

MCAboutView::MCAboutView(IInputSink* data, QWidget* parent)
    : AboutView(data, parent), about(new Artwork(QStringLiteral("MC/About"), this))
{
    aboutComponent(about);
}
