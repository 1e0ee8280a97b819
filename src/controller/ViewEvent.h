#pragma once
#include <QString>

class ViewClass;

// The event by which the engine asks for its first screen: type "push" with the screen class
// to show. Plain: it neither bubbles nor can be cancelled. StateMachine emits it as a signal.
class ViewEvent {
public:
    static inline const QString PUSH = QStringLiteral("push");

    ViewEvent() = default;
    ViewEvent(const QString& type, const ViewClass* viewClass) : _type(type), _viewClass(viewClass) {}

    const QString& type() const { return _type; }
    const ViewClass* viewClass() const { return _viewClass; }
    void setViewClass(const ViewClass* viewClass) { _viewClass = viewClass; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }

private:
    QString _type = PUSH;
    const ViewClass* _viewClass = nullptr;
};
