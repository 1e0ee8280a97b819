#pragma once
#include <QString>

class JRVSuiteToolbarStateIdentity;
class JRVSuiteButtonIdentity;

// What a screen tells the shell through the controller: "changeToolbar" announces the
// screen's toolbar state, "pressButton" asks for a press of a toolbar button (a swipe).
// "exit" is only the type name of the plain exit event that the controller relays.
// The events neither bubble nor can be cancelled; the controller emits them as signals.
class JRVSuiteToolbarEvent {
public:
    static inline const QString CHANGE_TOOLBAR = QStringLiteral("changeToolbar");
    static inline const QString PRESS_BUTTON = QStringLiteral("pressButton");
    static inline const QString EXIT = QStringLiteral("exit");

    explicit JRVSuiteToolbarEvent(const JRVSuiteToolbarStateIdentity* toolbar, const QString& type = CHANGE_TOOLBAR,
                                  const JRVSuiteButtonIdentity* button = nullptr)
        : _type(type), _toolbar(toolbar), _button(button)
    {
    }

    const QString& type() const { return _type; }
    const JRVSuiteToolbarStateIdentity* toolbar() const { return _toolbar; }
    const JRVSuiteButtonIdentity* button() const { return _button; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }

private:
    QString _type;
    const JRVSuiteToolbarStateIdentity* _toolbar;
    const JRVSuiteButtonIdentity* _button;
};
