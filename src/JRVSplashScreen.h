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

    // Closes and deletes the launch image once the window shows (or after timeoutMs), without
    // running a nested event loop: input and page loads meanwhile go through the app's own
    // loop, and the window's native handle is looked up afresh each time, since a web page's
    // view may make Qt recreate it.
    void closeWhenShown(QWidget* window, int timeoutMs = 1000);

private:
    QString _picture;
};
