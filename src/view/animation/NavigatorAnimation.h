#pragma once
#include "controller/Animation.h"

#include <QString>
#include <QTimer>

class DirectionIdentity;
class TideIdentity;
class ViewTransition;

// The navigator work shared by the drivers: make the outgoing screen the top of the
// run's navigator (popping, then pushing or replacing it, without transition), then bring
// the incoming screen in (push onto an empty navigator, else replace the top), or pop when
// there is none. The run ends on a later turn of the event loop: at the end of its
// transition, or 10 ms after the change when there is none.
class NavigatorAnimation : public Animation {
    Q_OBJECT
public:
    // The direction and mode or tide that the run in progress hands its transition,
    // by name; empty when not given (the transition keeps its own default).
    virtual QString runDirection() const { return {}; }
    virtual QString runVariant() const { return {}; }

protected:
    explicit NavigatorAnimation(int duration, QObject* parent = nullptr);

    bool finalizeAnimation() override;
    // The transition of this run, or none. The visual transitions plug in here; without
    // one the screen changes at once and the fake-transition timer ends the run.
    virtual ViewTransition* createTransition() { return nullptr; }

private:
    void startFakeTransitionTimer();

    QTimer _fakeTransitionTimer;
    ViewTransition* _transition = nullptr;
};

// The change without a visual transition.
class SansAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    explicit SansAnimation(int duration, QObject* parent = nullptr) : NavigatorAnimation(duration, parent) {}
};

// Cross-fade; the same both ways.
class FadeAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    explicit FadeAnimation(int duration, QObject* parent = nullptr) : NavigatorAnimation(duration, parent) {}

protected:
    ViewTransition* createTransition() override;
};

// Card flip; played backwards it flips the other way.
class FlipAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    FlipAnimation(int duration, const DirectionIdentity* direction, const QString& mode, QObject* parent = nullptr);
    QString runDirection() const override;
    QString runVariant() const override { return _mode; }

protected:
    ViewTransition* createTransition() override;

private:
    const DirectionIdentity* _direction;
    QString _mode;
};

// Slide in the direction of motion; played backwards it moves the opposite way with cover
// and uncover swapped (push is not handed on: the transition's default is push).
class SlideAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    SlideAnimation(int duration, const DirectionIdentity* direction, const QString& mode, QObject* parent = nullptr);
    QString runDirection() const override;
    QString runVariant() const override;

protected:
    ViewTransition* createTransition() override;

private:
    const DirectionIdentity* _direction;
    QString _mode;
};

// Page turn hinged on the direction's edge; played backwards it keeps the direction and
// swaps the tides.
class PageAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    PageAnimation(int duration, const DirectionIdentity* direction, const TideIdentity* tide, QObject* parent = nullptr);
    QString runDirection() const override;
    QString runVariant() const override;

protected:
    ViewTransition* createTransition() override;

private:
    const DirectionIdentity* _direction;
    const TideIdentity* _tide;
};
