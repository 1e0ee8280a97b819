#include "SkinnedButton.h"

#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <algorithm>

namespace {
// Room left and right of the caption inside the face.
const int LABEL_MARGIN = 4;
// A caption too wide for its button is drawn smaller, down to this size, before it is elided.
const int SMALLEST_LABEL_SIZE = 12;
const int CACHED_FACES = 256;
}  // namespace

SkinnedButton::SkinnedButton(QWidget* parent) : QPushButton(parent) {}

SkinnedButton::SkinnedButton(const ButtonSkin* skin, const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setSkin(skin);
}

SkinnedButton* SkinnedButton::checkable(const ButtonSkin* skin, const QString& text, QWidget* parent)
{
    auto* b = new SkinnedButton(skin, text, parent);
    b->setCheckable(true);
    return b;
}

// A null skin brings back the stock look. The hints depend on the skin's label style, so the
// layout is told as well as the painter.
void SkinnedButton::setSkin(const ButtonSkin* skin)
{
    _skin = skin;
    setAttribute(Qt::WA_TranslucentBackground, _skin != nullptr);
    updateGeometry();
    update();
}

void SkinnedButton::setChromeColor(const QColor& color)
{
    _chrome = color;
    update();
}

// Compares red, green and blue only; the alpha of the chrome colour plays no part.
bool SkinnedButton::colorized() const
{
    return _skin && _skin->tinted && _chrome.rgb() != QColor(NEUTRAL_CHROME).rgb();
}

// Checked is tested before pressed, so a checked button keeps its selected face while it is held
// down.
QString SkinnedButton::currentFace() const
{
    if (!_skin)
        return {};
    if (isChecked())
        return _skin->selectedFace.isEmpty() ? _skin->downFace : _skin->selectedFace;
    return isDown() ? _skin->downFace : _skin->upFace;
}

namespace {

// The face's picture at a height in its own proportions. Its halves go to the two ends of a
// face and its middle column fills the gap, so corners, borders and a side emblem keep their
// shape on a button of any width.
QImage drawnFace(const QString& face, int height)
{
    QSvgRenderer* renderer = Artwork::renderer(face);
    const QSizeF natural = renderer->viewBoxF().size();
    if (height <= 0 || natural.isEmpty())
        return {};
    const int drawnWidth = std::max(2, qRound(natural.width() * height / natural.height()));
    QImage drawn(drawnWidth, height, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(&p, QRectF(0, 0, drawnWidth, height));
    return drawn;
}

// Puts a drawn face together at `size` device pixels, `dpr` of them to the painter's unit.
void putFace(QPainter& p, const QImage& drawn, const QSize& size, qreal dpr)
{
    if (drawn.isNull() || size.isEmpty())
        return;
    const int w = size.width(), h = size.height(), dw = drawn.width();
    const int left = std::min(dw, w) / 2;
    const int right = std::min(dw, w) - left;
    auto put = [&](const QRect& target, const QRect& source) {
        p.drawImage(QRectF(target.x() / dpr, target.y() / dpr, target.width() / dpr, target.height() / dpr), drawn,
                    QRectF(source));
    };
    put(QRect(0, 0, left, h), QRect(0, 0, left, h));
    put(QRect(w - right, 0, right, h), QRect(dw - right, 0, right, h));
    if (w > left + right)
        put(QRect(left, 0, w - left - right, h), QRect(left, 0, 1, h));
}

QImage composedFace(const QImage& drawn, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    putFace(p, drawn, size, 1.0);
    return image;
}

}  // namespace

QImage SkinnedButton::faceImage(const QString& face, const QSize& size) const
{
    return composedFace(facePicture(face, size.height()), size);
}

QImage SkinnedButton::facePicture(const QString& face, int height) const
{
    // One picture for every width of a face: buttons of a row or a toolbar differ in width.
    const bool tint = colorized();
    const QString key = face + QLatin1Char('|') + QString::number(height) + QLatin1Char('|')
                        + (tint ? _chrome.name() : QString());
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    QImage image = drawnFace(face, height);
    if (tint) {
        // Scales each channel by c / 0xDD, so that 0xDDDDDD becomes exactly the chrome colour.
        const double kr = _chrome.red() / 221.0, kg = _chrome.green() / 221.0, kb = _chrome.blue() / 221.0;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = line[x];
                const int a = qAlpha(px);
                line[x] = qRgba(std::min(a, int(qRed(px) * kr + 0.5)), std::min(a, int(qGreen(px) * kg + 0.5)),
                                std::min(a, int(qBlue(px) * kb + 0.5)), a);
            }
        }
    }
    if (cache.size() > CACHED_FACES)
        cache.clear();
    cache.insert(key, image);
    return image;
}

// Scales the skin's label size, the margin and the smallest size together: at 0.5 a 28 pixel label
// becomes 14, the margin 2 and the floor 6. A caption without a skin size keeps the button's font
// size.
void SkinnedButton::setLabelScale(double scale)
{
    _labelScale = scale;
    updateGeometry();
    update();
}

QFont SkinnedButton::labelFont() const
{
    QFont f = font();
    if (_skin && _skin->labelSize > 0)
        f.setPixelSize(std::max(1, qRound(_skin->labelSize * _labelScale)));
    if (_skin && _skin->labelBold)
        f.setBold(true);
    return f;
}

int SkinnedButton::labelMargin() const
{
    return qRound(LABEL_MARGIN * _labelScale);
}

int SkinnedButton::smallestLabelSize() const
{
    return std::max(1, qRound(SMALLEST_LABEL_SIZE * _labelScale));
}

// The button width from which the caption is drawn at its full size; it mirrors the room computed
// in fittingLabelFont().
int SkinnedButton::captionWidth() const
{
    const QMargins m = contentsMargins();
    return QFontMetrics(labelFont()).size(Qt::TextShowMnemonic, text()).width() + 2 * labelMargin() + m.left()
           + m.right();
}

// Zero or less means no limit. The size hints ignore the limit, so a repaint is enough.
void SkinnedButton::setCaptionSizeLimit(int pixels)
{
    if (pixels == _captionSizeLimit)
        return;
    _captionSizeLimit = pixels;
    update();
}

// Leaves the size limit out, so the answer does not depend on a limit set earlier.
int SkinnedButton::fittedCaptionSize() const
{
    return QFontInfo(fittingLabelFont()).pixelSize();
}

QFont SkinnedButton::fittedLabelFont() const
{
    QFont f = fittingLabelFont();
    if (_captionSizeLimit > 0 && QFontInfo(f).pixelSize() > _captionSizeLimit)
        f.setPixelSize(_captionSizeLimit);
    return f;
}

// Shrinks in proportion to the missing room: size 28 needing 80 pixels with 60 available becomes
// 21. With 30 available it would be 10, so the floor of 12 holds and shownCaption() elides the
// rest. Without any room the font is returned unshrunk.
QFont SkinnedButton::fittingLabelFont() const
{
    QFont f = labelFont();
    const int room = contentsRect().width() - 2 * labelMargin();
    const int needed = QFontMetrics(f).size(Qt::TextShowMnemonic, text()).width();
    if (needed <= room || room <= 0)
        return f;
    // QFontInfo gives the pixel size in use; QFont::pixelSize() is -1 for a font set in points.
    const int size = QFontInfo(f).pixelSize();
    // Never larger than the caption's own size, which a small layout may have set below the floor.
    f.setPixelSize(std::max(std::min(size, smallestLabelSize()), std::min(size - 1, size * room / needed)));
    return f;
}

QSize SkinnedButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    if (!_skin)
        return hint;
    // The stock hint measures the caption in the button's font; the skin's may be larger.
    const QSize own = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize skinned = QFontMetrics(labelFont()).size(Qt::TextShowMnemonic, text());
    // The width follows the skin's font both ways, but the height only grows, so a small caption
    // never makes the button lower than the stock one.
    hint.rwidth() += skinned.width() - own.width();
    hint.rheight() += std::max(0, skinned.height() - own.height());
    return hint;
}

QSize SkinnedButton::minimumSizeHint() const
{
    if (!_skin)
        return QPushButton::minimumSizeHint();
    // A skinned caption shrinks to fit, so a crowded row may give the button less than its hint.
    QFont smallest = labelFont();
    // Measures at the smallest size the caption may shrink to, or at its own size if that is
    // already smaller. Only the width gives way; the height stays that of the full hint.
    smallest.setPixelSize(std::min(QFontInfo(smallest).pixelSize(), smallestLabelSize()));
    const QSize text = QFontMetrics(smallest).size(Qt::TextShowMnemonic, this->text());
    return QSize(std::min(sizeHint().width(), text.width() + 2 * labelMargin()), sizeHint().height());
}

void SkinnedButton::paintEvent(QPaintEvent* event)
{
    if (!_skin) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    // A disabled button is dimmed whole, face and caption: the screen shows through.
    if (!isEnabled())
        p.setOpacity(0.5);
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    putFace(p, facePicture(currentFace(), pixels.height()), pixels, dpr);

    const QFont f = fittedLabelFont();
    p.setFont(f);
    QPalette pal = palette();
    if (_skin->labelColor.isValid())
        pal.setColor(QPalette::ButtonText, _skin->labelColor);
    const int margin = labelMargin();
    const QRect room = contentsRect().adjusted(margin, 0, -margin, 0);
    style()->drawItemText(&p, room, Qt::AlignCenter | Qt::TextShowMnemonic, pal, true, shownCaption(),
                          QPalette::ButtonText);
}

// Uses the same font and room as paintEvent(), so the text returned is the text drawn. A caption
// with line breaks is kept whole even when too wide, since eliding treats the text as a single
// line.
QString SkinnedButton::shownCaption() const
{
    const QFont f = fittedLabelFont();
    const int room = contentsRect().width() - 2 * labelMargin();
    const bool fits = QFontMetrics(f).size(Qt::TextShowMnemonic, text()).width() <= room;
    return fits || text().contains(QLatin1Char('\n'))
               ? text()
               : QFontMetrics(f).elidedText(text(), Qt::ElideRight, room, Qt::TextShowMnemonic);
}
