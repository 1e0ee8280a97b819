/*
 * Draws the launch image and takes it down again. The constructor works out a size from the
 * screen, picks a picture by its device pixels and renders it once; closeWhenShown() then polls
 * the window with a timer until the image can go.
 */
#include "JRVSplashScreen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include "view/skin/Artwork.h"

namespace {
const QColor LETTERBOX(0x222222);
}

QString JRVSplashScreen::pictureFor(int longerSidePixels)
{
    if (longerSidePixels >= 1600)
        return QStringLiteral("Large");
    if (longerSidePixels >= 960)
        return QStringLiteral("Medium");
    return QStringLiteral("Small");
}

QPixmap JRVSplashScreen::render(const QString& picture, const QSize& size, qreal devicePixelRatio)
{
    // The pixmap holds device pixels, but once its ratio is set the painter works in
    // device-independent units, so the target below is computed from the unscaled size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(LETTERBOX);
    QSvgRenderer& svg = *Artwork::renderer(QStringLiteral("Loading_Screens/") + picture);
    // A picture that cannot be loaded leaves the plain letterbox colour.
    if (svg.isValid()) {
        QSizeF drawn = svg.viewBoxF().size();
        drawn.scale(size, Qt::KeepAspectRatio);
        const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, target);
    }
    return pixmap;
}

JRVSplashScreen::JRVSplashScreen(QScreen* screen) : QSplashScreen(screen ? screen : QGuiApplication::primaryScreen())
{
    QScreen* s = this->screen();
    const qreal dpr = s ? s->devicePixelRatio() : 1;
    const QSize avail = s ? s->availableSize() : QSize(480, 800);
    // Shaped like the app's window: a phone-sized portrait area, or the whole screen on a device.
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    const QSize size = s ? s->size() : avail;
#else
    QSize size(480, 800);
    // Keeps 40 units free on a low screen and holds the 480:800 shape: 760 available gives a
    // height of 720 and a width of 480 * 720 / 800 = 432.
    if (avail.height() > 0 && avail.height() < size.height() + 40)
        size = QSize(480 * (avail.height() - 40) / 800, avail.height() - 40);
#endif
    // At 800 units high, a ratio of 1 gives Small, 1.25 (1000 pixels) Medium and 2 (1600) Large.
    _picture = pictureFor(int(qMax(size.width(), size.height()) * dpr));
    setPixmap(render(_picture, size, dpr));
}

void JRVSplashScreen::closeWhenShown(QWidget* window, int timeoutMs)
{
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    QElapsedTimer elapsed;
    elapsed.start();
    connect(poll, &QTimer::timeout, this, [this, poll, target = QPointer<QWidget>(window), elapsed, timeoutMs] {
        const QWindow* handle = target ? target->windowHandle() : nullptr;
        // Waits only while the window exists, is not yet exposed and time remains; a null or
        // destroyed window closes the image at the next tick.
        if (target && !(handle && handle->isExposed()) && !elapsed.hasExpired(timeoutMs))
            return;
        poll->stop();
        close();
        deleteLater();
    });
    poll->start();
}
