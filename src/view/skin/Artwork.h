#pragma once
#include <QSizeF>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A vector picture of the artwork folder, drawn into its geometry. It starts at its natural
// size (the drawing's own coordinate space, which may be fractional).
class Artwork : public QWidget {
    Q_OBJECT
public:
    // name: the path below assets/ without ".svg", e.g. "Buttons/YellowButton".
    explicit Artwork(const QString& name, QWidget* parent = nullptr);

    const QString& artworkName() const { return _name; }
    QSizeF naturalSize() const;
    bool isValidArtwork() const;

    // The resource path of a picture, and its renderer (shared, loaded once per process).
    static QString resourcePath(const QString& name);
    static QSvgRenderer* renderer(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
};
