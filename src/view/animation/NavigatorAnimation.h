#pragma once
#include "controller/Animation.h"
#include "view/animation/AnimationVocabulary.h"

#include <QString>
#include <QTimer>

class ViewTransition;

// The navigator work shared by the drivers: make the outgoing screen the top of the
// run's navigator (popping, then pushing or replacing it, without transition), then bring
// the incoming screen in (push onto an empty navigator, else replace the top), or pop when
// there is none. The run ends on a later turn of the event loop: at the end of its
// transition, or 10 ms after the change when there is none.
class NavigatorAnimation : public Animation {
    Q_OBJECT
public:
    // What the run in progress hands its transition: the driver's motion forward, reversed
    // backward.
    AnimationVocabulary::Motion runMotion() const;
    // The same by name; empty when not given (the transition keeps its own default).
    QString runDirection() const { return runMotion().directionName(); }
    QString runVariant() const { return runMotion().variantName(); }

protected:
    NavigatorAnimation(int duration, const AnimationVocabulary::Motion& motion, QObject* parent = nullptr);

    bool finalizeAnimation() override;

private:
    void startFakeTransitionTimer();

    AnimationVocabulary::Motion _motion;
    QTimer _fakeTransitionTimer;
    ViewTransition* _transition = nullptr;
};

// The change without a visual transition: the screen changes at once and the fake-transition
// timer ends the run.
class SansAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    explicit SansAnimation(int duration, QObject* parent = nullptr)
        : NavigatorAnimation(duration, {.kind = AnimationVocabulary::Kind::Sans}, parent)
    {
    }
};

// Cross-fade; the same both ways.
class FadeAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    explicit FadeAnimation(int duration, QObject* parent = nullptr)
        : NavigatorAnimation(duration, {.kind = AnimationVocabulary::Kind::Fade}, parent)
    {
    }
};

// Card flip; played backwards it flips the other way.
class FlipAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    FlipAnimation(int duration, std::optional<AnimationVocabulary::Direction> direction,
                  std::optional<AnimationVocabulary::FlipMode> mode, QObject* parent = nullptr);
};

// Slide in the direction of motion; played backwards it moves the opposite way with cover
// and uncover swapped (push is not handed on: the transition's default is push).
class SlideAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    SlideAnimation(int duration, std::optional<AnimationVocabulary::Direction> direction,
                   std::optional<AnimationVocabulary::SlideMode> mode, QObject* parent = nullptr);
};

// Page turn hinged on the direction's edge; played backwards it keeps the direction and
// swaps the tides.
class PageAnimation : public NavigatorAnimation {
    Q_OBJECT
public:
    PageAnimation(int duration, std::optional<AnimationVocabulary::Direction> direction,
                  std::optional<AnimationVocabulary::Tide> tide, QObject* parent = nullptr);
};
