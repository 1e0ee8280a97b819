#pragma once
#include <QImage>
#include <QPolygonF>
#include <QRect>

// Draws a picture in perspective: the picture's top-left, top-right, bottom-right and
// bottom-left corners land on the four points of a convex quad, in target pixels. The mapping
// is the exact homography of QTransform::quadToQuad, sampled bilinearly per target pixel with
// antialiased edges. Qt's own painter handles such transforms through a general path that is
// several times slower, too slow for a turning page at 60 frames a second.
namespace ProjectedImage {

// `target` must be Format_ARGB32_Premultiplied or Format_RGB32; `source` may be either of
// them (other formats are converted first). Blends source-over with `opacity`. Returns false,
// drawing nothing, for a quad that is degenerate, not convex or not invertible. Only pixels
// inside `clip` (the whole target when null) are written.
bool draw(QImage& target, const QImage& source, const QPolygonF& quad, qreal opacity = 1.0, const QRect& clip = {});

}  // namespace ProjectedImage
