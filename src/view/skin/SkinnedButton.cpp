#include "SkinnedButton.h"

#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <algorithm>

SkinnedButton::SkinnedButton(QWidget* parent) : QPushButton(parent)
{
}

void SkinnedButton::setSkin(const ButtonSkin* skin)
{
    _skin = skin;
    if (_skin)
        setAttribute(Qt::WA_TranslucentBackground);
    update();
}

void SkinnedButton::setChromeColor(const QColor& color)
{
    _chrome = color;
    update();
}

QString SkinnedButton::currentFace() const
{
    if (!_skin)
        return {};
    if (isChecked() && !_skin->selectedFace.isEmpty())
        return _skin->selectedFace;
    if (isDown())
        return _skin->downFace;
    return _skin->upFace;
}

QImage SkinnedButton::faceImage(const QString& face, const QSize& size) const
{
    // Decided at each paint from the chrome colour alone, so no face keeps a stale tint.
    const bool tint = _skin && _skin->tinted && _chrome.rgb() != QColor(NEUTRAL_CHROME).rgb();
    const QString key = face + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char('|') + (tint ? _chrome.name() : QString());
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        Artwork::renderer(face)->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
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
    if (cache.size() > 256)
        cache.clear();
    cache.insert(key, image);
    return image;
}

void SkinnedButton::paintEvent(QPaintEvent* event)
{
    if (!_skin) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    QImage face = faceImage(currentFace(), (QSizeF(size()) * dpr).toSize());
    face.setDevicePixelRatio(dpr);
    p.drawImage(QPointF(0, 0), face);

    QFont f = font();
    if (_skin->labelSize > 0)
        f.setPixelSize(_skin->labelSize);
    if (_skin->labelBold)
        f.setBold(true);
    p.setFont(f);
    QPalette pal = palette();
    if (_skin->labelColor.isValid())
        pal.setColor(QPalette::ButtonText, _skin->labelColor);
    if (!isEnabled())
        p.setOpacity(0.5);
    style()->drawItemText(&p, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, pal, true, text(),
                          QPalette::ButtonText);
}
