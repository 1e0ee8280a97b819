#pragma once
// Pixel checks on grabbed widgets: colours near a reference, the box of a caption's ink, and
// a picture of the artwork drawn straight from its file to compare with.
#include "view/skin/Artwork.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <cstdlib>

namespace PixelProbe {

inline bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixels of `image` (inside `region`, the whole image when empty) within `tolerance` of `colour`.
inline int countNear(const QImage& image, const QColor& colour, int tolerance, QRect region = {})
{
    if (region.isEmpty())
        region = image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance);
    return count;
}

// The bounding box of the pixels (inside `region`, the whole image when empty) within
// `tolerance` of `colour`.
inline QRect boxOf(const QImage& image, const QColor& colour, int tolerance, QRect region = {})
{
    if (region.isEmpty())
        region = image.rect();
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The artwork picture `name` drawn at `size`.
inline QImage picture(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(Artwork::resourcePath(name)).render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace PixelProbe
