#pragma once
#include <QAbstractButton>
#include <QString>

// A button that is one picture of the artwork folder, drawn over its whole geometry. While
// it is held down and the pointer is over it, it is drawn at HELD_OPACITY; sliding off
// draws it whole again, sliding back dims it again. A click needs the press and the release
// on this button. It starts at the picture's natural size.
class ArtworkButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal HELD_OPACITY = 0.75;

    // name: the path below assets/ without ".svg", e.g. "Suite/Breakdown/NalveVertLg".
    explicit ArtworkButton(const QString& name, QWidget* parent = nullptr);

    const QString& artworkName() const { return _name; }
    // The opacity it is drawn with now.
    qreal faceOpacity() const { return isDown() ? HELD_OPACITY : 1.0; }
    // Lets go of a press in progress: the button is drawn whole and the release that
    // follows clicks nothing.
    void release();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString _name;
    bool _released = false;
};
