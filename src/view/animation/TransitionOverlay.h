#pragma once
#include <QWidget>

class ViewTransition;

// The surface a running transition paints on: a child of the navigator's area that covers it,
// stays on top and follows its size. It swallows every pointer event, so no screen beneath
// reacts to a tap or a swipe while the screens change.
class TransitionOverlay : public QWidget {
    Q_OBJECT
public:
    TransitionOverlay(const ViewTransition* transition, QWidget* area);

    const ViewTransition* transition() const { return _transition; }

    // True for an overlay (or a widget inside one): pointer routing should leave its events alone.
    static bool isOverlay(const QObject* object);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ViewTransition* _transition;
};
