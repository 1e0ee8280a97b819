#pragma once
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class SuiteView;

// Brings the pointer to the screens that listen for touches, also where a child widget
// (a button, a text field) takes the mouse. It watches the window's own mouse events, which
// Qt delivers once per press, move and release, before any widget sees them. A press on a
// screen or any of its children starts a touch of that screen; the touch follows the
// pointer anywhere until the release, and ends early, as a leave, when the pointer goes
// outside the screen.
class PointerRouter : public QObject {
    Q_OBJECT
public:
    static PointerRouter& it();

    void add(SuiteView* screen);
    void remove(SuiteView* screen);
    bool isListening(const SuiteView* screen) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PointerRouter();
    void press(QObject* window, const QPointF& global);
    void move(const QPointF& global);
    void release(const QPointF& global);

    QList<QPointer<SuiteView>> _screens;
    QList<QPointer<SuiteView>> _touching;
    bool _installed = false;
};
