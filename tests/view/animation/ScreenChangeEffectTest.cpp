/*
 * Plays standard screen-change keys forward and backward in navigators and compares the transition
 * that shows on screen with an expected kind, direction, variant and duration. Stage connects the
 * static Animation settings to a window, a fake controller and a sped-up clock, and its run()
 * carries out one change at a time. During the change an application-wide event filter catches the
 * overlay as it is shown and turns its transition into a short string. A change counts as ended
 * once the fake controller's submitted list has an entry.
 */
#include "IdentityAliases.h"
#include "controller/Animation.h"
#include "controller/StandardAnimationIdentity.h"
#include "gui/FastAnimationClock.h"
#include "gui/ScreenTestSupport.h"
#include "view/ViewNavigator.h"
#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/StandardAnimations.h"
#include "view/animation/TransitionOverlay.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

using namespace ScreenTest;

namespace {

// What a running change shows: the transition's kind, direction/variant and duration.
QString describe(const ViewTransition* t)
{
    if (!t)
        return "none";
    if (qobject_cast<const CrossFadeViewTransition*>(t))
        return QString("fade %1").arg(t->duration());
    // A left flip in card mode lasting 1000 reads "flip left/card 1000", the form the expectation
    // tables use.
    if (auto* f = qobject_cast<const TvxFlipViewTransition*>(t))
        return QString("flip %1/%2 %3")
            .arg(AnimationVocabulary::name(f->direction()), AnimationVocabulary::name(f->mode()))
            .arg(t->duration());
    if (auto* s = qobject_cast<const TvxSlideViewTransition*>(t))
        return QString("slide %1/%2 %3")
            .arg(AnimationVocabulary::name(s->direction()), AnimationVocabulary::name(s->mode()))
            .arg(t->duration());
    // A page turn has a tide where flips and slides have a mode, as in "page left/out 500".
    if (auto* p = qobject_cast<const PageTurnViewTransition*>(t))
        return QString("page %1/%2 %3")
            .arg(AnimationVocabulary::name(p->direction()), AnimationVocabulary::name(p->tide()))
            .arg(t->duration());
    return "other";
}

// Notes the transition of the first overlay shown over `area`.
struct OverlayWatch : QObject {
    // The filter sits on the application because the overlay does not exist yet when the watch is
    // made.
    explicit OverlayWatch(QWidget* area) : area(area) { qApp->installEventFilter(this); }
    ~OverlayWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first match wins, since `seen` is then no longer "none". The parent check ignores
        // overlays over any other widget, so a change played in the wrong navigator still reads
        // "none".
        if (event->type() == QEvent::Show && seen == "none")
            if (auto* overlay = qobject_cast<TransitionOverlay*>(watched); overlay && overlay->parentWidget() == area) {
                // Text and colour are copied now, because run() reads them only after the change
                // has ended.
                seen = describe(overlay->transition());
                background = overlay->transition()->backgroundColor();
            }
        return false;
    }
    QWidget* area;
    QString seen = "none";
    QColor background;
};

// Members are destroyed in reverse order: the window, which owns the navigator, goes before the
// controller and the clock.
struct Stage {
    FastAnimationClock clock;  // the transitions' real durations, in a twentieth of the time
    FakeController app;
    QWidget window;
    ViewNavigator* main;
    TestViewKey kA{"A"}, kB{"B"};
    const ViewClass* a;
    const ViewClass* b;
    // The hash holds plain pointers and does not delete them; the destructor does.
    QHash<const AnimationIdentity*, Animation*> drivers = StandardAnimations::create();

    Stage()
    {
        window.resize(240, 400);
        main = new ViewNavigator(&window);
        // No layout manages the navigator, so it gets the window's 240 by 400 explicitly.
        main->resize(window.size());
        // As the shell does: the edition's colour, once, to the main navigator.
        main->setEditionColor(QColor(QRgb(app.background)));
        window.show();
        a = recordingClass(&kA, nullptr);
        b = recordingClass(&kB, nullptr);
        Animation::setMainApp(&app);
        Animation::setNavigator(main);
        Animation::setInnerNavigator(nullptr);
    }
    ~Stage()
    {
        // The static pointers are cleared here, while the controller and navigator they point to
        // still exist.
        Animation::setMainApp(nullptr);
        Animation::setNavigator(nullptr);
        Animation::setInnerNavigator(nullptr);
        qDeleteAll(drivers);
    }
    // Runs one change to its end; returns what the overlay over `area` showed meanwhile.
    QString run(const StandardAnimationIdentity* key, const ViewClass* deeper, const ViewClass* shallower, bool forward,
                QWidget* area)
    {
        // An entry left from an earlier run would end the wait below at once.
        app.submitted.clear();
        // Noted when the overlay is shown, however briefly the sped-up change then runs.
        OverlayWatch watch(area);
        // The key must be in `drivers`: value() gives a null pointer for an unknown one.
        if (!drivers.value(key)->animate(deeper, shallower, forward))
            return "declined";
        pumpUntil([&] { return !app.submitted.isEmpty(); }, 3000);
        const QString seen = watch.seen;
        const QColor background = watch.background;
        if (app.submitted.isEmpty())
            return "no end";
        // findChild also searches nested widgets. A hidden overlay that still exists is accepted;
        // only a visible one fails.
        if (auto* overlay = area->findChild<TransitionOverlay*>(); overlay && overlay->isVisible())
            return "overlay left behind";
        // Without an overlay `background` stays an invalid colour, so "none" skips this check.
        // Problems are returned as text, which then shows up in the failed comparison.
        if (seen != "none" && background != QColor(0x8C, 0x16, 0x19))
            return "background " + background.name();
        return seen;
    }
};

}  // namespace

TEST(ScreenChangeEffects, EveryKeyPlaysItsEffectForwardAndBackwardInTheMainNavigator)
{
    Stage stage;
    // Puts the first screen in place, so the first row already has one to leave.
    ASSERT_EQ(stage.run(Anim::NONE, stage.a, nullptr, true, stage.main), "none");
    struct Row {
        const StandardAnimationIdentity* key;
        const char* forward;
        const char* backward;
    };
    // Going back mirrors the effect: "slide right/cover" returns as "slide left/uncover". Page
    // turns keep their direction and swap out and in instead.
    const Row rows[] = {
        {Anim::NONE, "none", "none"},
        {Anim::FADE, "fade 500", "fade 500"},
        {Anim::FLIP_LEFT, "flip left/card 1000", "flip right/card 1000"},
        {Anim::FLIP_RIGHT, "flip right/card 1000", "flip left/card 1000"},
        {Anim::SLIDE_IN_LEFT, "slide right/cover 300", "slide left/uncover 300"},
        {Anim::SLIDE_IN_RIGHT, "slide left/cover 300", "slide right/uncover 300"},
        {Anim::SLIDE_OUT_LEFT, "slide left/push 300", "slide right/push 300"},
        {Anim::SLIDE_OUT_RIGHT, "slide right/push 300", "slide left/push 300"},
        {Anim::SLIDE_OUT_TOP_RIGHT, "slide up-right/uncover 500", "slide down-left/cover 500"},
        {Anim::SLIDE_OUT_TOP_LEFT, "slide up-left/uncover 500", "slide down-right/cover 500"},
        {Anim::SLIDE_IN_BOTTOM, "slide up/cover 500", "slide down/uncover 500"},
        {Anim::SLIDE_IN_TOP, "slide down/cover 500", "slide up/uncover 500"},
        {Anim::PAGE_FORWARD, "page left/out 500", "page left/in 500"},
        {Anim::PAGE_BACKWARD, "page left/in 500", "page left/out 500"},
    };
    for (const Row& row : rows) {
        const std::string name = row.key->name().toStdString();
        EXPECT_EQ(stage.run(row.key, stage.b, stage.a, true, stage.main).toStdString(), row.forward) << name;
        // Going back to `a` restores the starting point for the next row.
        EXPECT_EQ(stage.run(row.key, stage.b, stage.a, false, stage.main).toStdString(), row.backward) << name;
    }
}

TEST(ScreenChangeEffects, PageTurnsAndFlipsPlayInsideTheInnerNavigator)
{
    Stage stage;
    TestViewKey kOuter("Outer"), kP1("P1"), kP2("P2");
    const ViewClass* p1 = recordingClass(&kP1, nullptr);
    const ViewClass* p2 = recordingClass(&kP2, nullptr);
    // Filled in by the hook below once the outer screen is about to appear, and reset to null if
    // that screen deletes its navigator.
    QPointer<ViewNavigator> inner;
    const ViewClass* outer = recordingClass(&kOuter, nullptr, nullptr, [&](RecordingScreen* s) {
        s->willAppear = [&, p1](RecordingScreen* self) {
            inner = new ViewNavigator(self);
            // Smaller than the 240 by 400 main navigator, so the two areas are distinct.
            inner->setGeometry(20, 40, 200, 300);
            inner->pushView(p1, self->data());
        };
    });
    ASSERT_EQ(stage.run(Anim::NONE, outer, nullptr, true, stage.main), "none");
    // A push only schedules its page, so the inner navigator gets further turns to build P1.
    pump();
    ASSERT_FALSE(inner.isNull());

    // Each pass goes from P1 to P2 and back, so the second key starts from P1 too.
    for (auto [key, expected] :
         {std::pair{Anim::PAGE_FORWARD, "page left/out 500"}, std::pair{Anim::FLIP_LEFT, "flip left/card 1000"}}) {
        Animation::setInnerNavigator(inner);
        EXPECT_EQ(stage.run(key, p2, nullptr, true, inner).toStdString(), expected);
        Animation::setInnerNavigator(nullptr);
        // The overlay covered the card area only: none was made over the main navigator.
        EXPECT_EQ(stage.main->findChildren<TransitionOverlay*>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
        Animation::setInnerNavigator(inner);
        // The screen being left is passed as null; only the destination, P1, is named.
        EXPECT_EQ(stage.run(key, nullptr, p1, false, inner).toStdString(),
                  key == Anim::PAGE_FORWARD ? "page left/in 500" : "flip right/card 1000");
        Animation::setInnerNavigator(nullptr);
    }
}
