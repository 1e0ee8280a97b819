/*
 * Builds the about screen around one FE/About artwork the view owns.
 */
#include "FEAboutView.h"

#include "view/skin/Artwork.h"

FEAboutView::FEAboutView(IInputSink* data, QWidget* parent)
    : AboutView(data, parent), about(new Artwork(QStringLiteral("FE/About"), this))
{
    aboutComponent(about);
}
