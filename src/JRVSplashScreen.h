#pragma once
#include <QSplashScreen>
#include <QString>

class QScreen;

// The launch image shown while the window and the first screen are being made: one of the
// pictures of assets/Loading_Screens (Large, Medium, Small), chosen by the size of the
// screen in device pixels, letterboxed onto the screen's shape.
class JRVSplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    explicit JRVSplashScreen(QScreen* screen = nullptr);

    // "Large", "Medium" or "Small" for a screen whose longer side has that many device pixels.
    static QString pictureFor(int longerSidePixels);
    // The picture drawn letterboxed into a pixmap of the given size.
    static QPixmap render(const QString& picture, const QSize& size, qreal devicePixelRatio = 1);
    const QString& picture() const { return _picture; }

private:
    QString _picture;
};
