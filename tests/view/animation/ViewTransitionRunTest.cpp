/*
 * Runs view transitions in a real window with a live event loop, and checks the table that turns
 * animation keys into configured transitions. The run tests build an Area, start a transition or
 * play one between two widgets, then pump events through waitFor until the end signal or callback
 * arrives, since nothing ends inside the starting call. While an effect runs, an overlay child of
 * the window shows its frames; the tests look it up by type. The table tests need no window: they
 * compare effects, reversed motions and the transitions built from them with expected values.
 */
#include "gui/SyntheticPage.h"

#include "controller/StandardAnimationIdentity.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TransitionOverlay.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A screen beneath the overlay that counts the presses it gets.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    // Stays 0 as long as something above this widget takes the presses.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The window is held by value and owns the screen, so destroying the Area deletes both, along with
// any other widget a test has parented to the window. Tests declare the Area before the transition
// on the stack, so the transition is destroyed first.
struct Area {
    QWidget window;
    PressCounter* screen;
    Area()
    {
        // Sized like the pictures made by page(), 240 by 400, so a frame fills the window without
        // an uncovered rim.
        window.resize(240, 400);
        screen = new PressCounter(&window);
        screen->setGeometry(window.rect());
        window.show();
    }
    // Searched anew on each call, so the result is null when no overlay exists. Keep it in a
    // QPointer if it has to outlive the run.
    TransitionOverlay* overlay() const { return window.findChild<TransitionOverlay*>(); }
};

// Polls by running the event loop in slices of at most 5 ms, because timers and queued signals
// move on only while events are processed. The condition is evaluated once more after the loop, so
// one that came true in the last slice still counts; false means the time ran out.
bool waitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QImage page(const QColor& c)
{
    return syntheticPage(QSize(240, 400), c, "P");
}

}  // namespace

TEST(ViewTransitionRun, EndsLaterOnceWithTheOverlayGoneAndSwallowsPointerEventsMeanwhile)
{
    Area area;
    PageTurnViewTransition t;
    t.setDuration(150);
    int ends = 0;
    // Starts true so that the check after the run passes only if the handler has cleared it.
    bool overlayVisibleAtEnd = true;
    QObject::connect(&t, &ViewTransition::finished, [&] {
        ++ends;
        // Looked up at the moment of the signal. Either a hidden or a deleted overlay counts as
        // gone here; the deletion itself is waited for further down.
        overlayVisibleAtEnd = area.overlay() && area.overlay()->isVisible();
    });
    ASSERT_TRUE(t.start(&area.window, page(Qt::darkGreen), page(Qt::darkRed)));
    EXPECT_EQ(ends, 0);  // never inside start()
    EXPECT_TRUE(t.isRunning());
    // A second start during a run is refused. The single end counted below shows that the refused
    // call adds no end of its own.
    EXPECT_FALSE(t.start(&area.window, page(Qt::darkGreen), page(Qt::darkRed)));

    // The QPointer turns null when the overlay is destroyed, so the test can watch for the
    // deletion without touching a dangling pointer.
    QPointer<TransitionOverlay> overlay = area.overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), area.window.rect());
    EXPECT_TRUE(TransitionOverlay::isOverlay(overlay));
    EXPECT_FALSE(TransitionOverlay::isOverlay(area.screen));
    // A screen added while the change runs stays beneath the overlay.
    auto* late = new QWidget(&area.window);
    late->setGeometry(area.window.rect());
    late->show();
    // Qt stacks a new child above its older siblings, so the overlay has to come back to the top
    // by itself for childAt to find it here.
    EXPECT_EQ(area.window.childAt(10, 10), overlay);

    const QPoint centre(120, 200);
    QMouseEvent press(QEvent::MouseButtonPress, centre, area.window.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent to whichever widget lies topmost at the centre, as a real press would be. Qt hands an
    // ignored mouse event on to the parent, so the accepted flag shows that the press was consumed
    // on the way.
    QApplication::sendEvent(area.window.childAt(centre), &press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(area.screen->presses, 0);
    // The window's size follows into the overlay.
    area.window.resize(300, 420);
    EXPECT_EQ(overlay->size(), QSize(300, 420));

    // The overlay paints the frame of the moment (its repaint samples straight into the
    // picture it is painted on).
    ASSERT_TRUE(waitFor([&] { return t.progress() > 0.2 || ends > 0; }));
    // On a slow machine the 150 ms run may be over before the wait returns. The overlay may then
    // be deleted, so the comparison is skipped instead of using it.
    if (ends == 0) {
        // No events are processed between this reading and the two paintings below, so both show
        // the same moment of the run.
        const qreal p = t.progress();
        QImage shot(overlay->size(), QImage::Format_RGB32), expected(overlay->size(), QImage::Format_RGB32);
        // Magenta occurs in neither page, so a pixel the overlay leaves unpainted would differ
        // from the expected frame.
        shot.fill(Qt::magenta);
        overlay->render(&shot);
        {
            QPainter painter(&expected);
            t.renderFrame(painter, QSizeF(overlay->size()), p);
        }
        // Three samples in the 300 by 420 area: near the top left corner, in the middle and near
        // the bottom right corner. The outer two would catch a frame still laid out for the old
        // 240 by 400 size.
        EXPECT_EQ(shot.pixelColor(5, 5), expected.pixelColor(5, 5));
        EXPECT_EQ(shot.pixelColor(150, 200), expected.pixelColor(150, 200));
        EXPECT_EQ(shot.pixelColor(295, 415), expected.pixelColor(295, 415));
    }
    ASSERT_TRUE(waitFor([&] { return ends > 0; }));
    EXPECT_FALSE(overlayVisibleAtEnd);
    EXPECT_FALSE(t.isRunning());
    EXPECT_DOUBLE_EQ(t.progress(), 1.0);
    // The result is dropped on purpose, as the next line makes the check. The overlay may outlive
    // the finished signal for a few turns of the event loop.
    waitFor([&] { return overlay.isNull(); }, 500);
    EXPECT_TRUE(overlay.isNull());
    // One more pass gives a repeated end signal the chance to arrive before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(ends, 1);

    // The same object can serve the next change.
    delete late;
    ASSERT_TRUE(t.start(&area.window, page(Qt::darkGreen), page(Qt::darkRed)));
    // The handler connected at the top is still attached, so the second run raises the same
    // counter from 1 to 2.
    ASSERT_TRUE(waitFor([&] { return ends == 2; }));
}

TEST(ViewTransitionRun, ChangesWithoutAnEffectStillEndOnALaterTurn)
{
    struct Row {
        const char* what;
        std::function<std::unique_ptr<ViewTransition>()> make;
        // Whether each screen is supplied; false passes a null QImage to start().
        bool outgoing, incoming;
        int duration;
    };
    const Row rows[] = {
        {"page turn without an outgoing screen", [] { return std::make_unique<PageTurnViewTransition>(); }, false, true,
         200},
        {"flip without an incoming screen", [] { return std::make_unique<TvxFlipViewTransition>(); }, true, false, 200},
        {"slide lasting 0 ms", [] { return std::make_unique<TvxSlideViewTransition>(); }, true, true, 0},
        {"fade without either screen", [] { return std::make_unique<CrossFadeViewTransition>(); }, false, false, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Area area;
        auto t = row.make();
        t->setDuration(row.duration);
        int ends = 0;
        QObject::connect(t.get(), &ViewTransition::finished, [&] { ++ends; });
        ASSERT_TRUE(
            t->start(&area.window, row.outgoing ? page(Qt::green) : QImage(), row.incoming ? page(Qt::red) : QImage()));
        EXPECT_EQ(ends, 0);
        // With nothing to animate no overlay is put up, yet start() has returned true and the
        // caller still gets its signal.
        EXPECT_EQ(area.overlay(), nullptr);
        // A single pass must deliver the end. The rows set to 200 ms therefore do not wait out
        // their duration when their effect is dropped.
        QApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
}

// Unlike the page turn and the flip above, a slide with only the arriving screen has something to
// move, so it gets an overlay and runs its time.
TEST(ViewTransitionRun, SlideWithOneScreenStillRunsItsEffect)
{
    Area area;
    TvxSlideViewTransition t;
    t.setDuration(100);
    bool ended = false;
    QObject::connect(&t, &ViewTransition::finished, [&] { ended = true; });
    ASSERT_TRUE(t.start(&area.window, QImage(), page(Qt::red)));
    EXPECT_NE(area.overlay(), nullptr);
    EXPECT_TRUE(waitFor([&] { return ended; }));
}

TEST(AnimationTable, FourteenKeysWithTheirDriversDurationsDirectionsAndModes)
{
    using AnimationTable::Kind;
    struct Row {
        const char* key;
        Kind kind;
        int duration;
        const char* direction;
        const char* variant;
    };
    // Listed in the order of the keys, since the loop pairs them by position. The direction is the
    // way the picture moves, not the side it comes from: "slide in from left" moves right, while
    // "slide out to left" moves left. Both page keys move left and differ only in their tide.
    const Row rows[] = {
        {"none", Kind::Sans, 0, "", ""},
        {"fade", Kind::Fade, 500, "", ""},
        {"flip left", Kind::Flip, 1000, "left", "card"},
        {"flip right", Kind::Flip, 1000, "right", "card"},
        {"slide in from left", Kind::Slide, 300, "right", "cover"},
        {"slide in from right", Kind::Slide, 300, "left", "cover"},
        {"slide out to left", Kind::Slide, 300, "left", "push"},
        {"slide out to right", Kind::Slide, 300, "right", "push"},
        {"slide out to top right", Kind::Slide, 500, "up-right", "uncover"},
        {"slide out to top left", Kind::Slide, 500, "up-left", "uncover"},
        {"slide in from bottom", Kind::Slide, 500, "up", "cover"},
        {"slide in from top", Kind::Slide, 500, "down", "cover"},
        {"page forward", Kind::Page, 500, "left", "out"},
        {"page backward", Kind::Page, 500, "left", "in"},
    };
    const QList<const StandardAnimationIdentity*>& keys = StandardAnimationIdentity::all();
    ASSERT_EQ(AnimationTable::standard().size(), 14);
    // Fatal on a mismatch, because the loop below indexes this list once per row and would run
    // past the end of a shorter one.
    ASSERT_EQ(keys.size(), 14);
    int i = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const StandardAnimationIdentity* key = keys[i];
        EXPECT_EQ(key->name(), row.key);
        const AnimationTable::Effect* effect = AnimationTable::find(key);
        ASSERT_NE(effect, nullptr);
        // The index advances here, after the key of this row has been read; a statement that uses
        // i must stand above this line.
        EXPECT_EQ(AnimationTable::standard()[i++].key, key);
        EXPECT_EQ(effect->key, key);
        EXPECT_EQ(effect->motion.kind, row.kind);
        EXPECT_EQ(effect->duration, row.duration);
        EXPECT_EQ(effect->motion.directionName(), row.direction);
        EXPECT_EQ(effect->motion.variantName(), row.variant);
    }
    EXPECT_EQ(AnimationTable::find(nullptr), nullptr);
    // Durations are held within 0 to 10000 ms: -5 becomes 0, 12000 becomes 10000, and 450 passes
    // unchanged.
    EXPECT_EQ(AnimationTable::clampDuration(-5), 0);
    EXPECT_EQ(AnimationTable::clampDuration(12000), 10000);
    EXPECT_EQ(AnimationTable::clampDuration(450), 450);
}

TEST(AnimationTable, BackwardRunsReverseAsEachDriverDoes)
{
    using namespace AnimationVocabulary;
    using D = Direction;
    using S = SlideMode;
    // These three helpers fill only the fields of their own kind. Equality can then also show a
    // reversal that sets a field belonging to another kind.
    const auto flip = [](std::optional<D> d) {
        return Motion{.kind = Kind::Flip, .direction = d, .flipMode = FlipMode::Card};
    };
    const auto slide = [](std::optional<D> d, std::optional<S> m) {
        return Motion{.kind = Kind::Slide, .direction = d, .slideMode = m};
    };
    const auto page = [](std::optional<D> d, std::optional<Tide> t) {
        return Motion{.kind = Kind::Page, .direction = d, .tide = t};
    };
    struct Row {
        const char* what;
        Motion forward;
        Motion backward;
    };
    // A slide reverses by turning its direction round on both axes and swapping cover with
    // uncover, so up-right uncover becomes down-left cover. A page keeps its direction and swaps
    // only its tide. A field that is empty stays empty, and a fade is its own reverse.
    const Row rows[] = {
        {"flip left", flip(D::Left), flip(D::Right)},
        {"flip right", flip(D::Right), flip(D::Left)},
        // The transition's own default direction then applies.
        {"flip up", flip(D::Up), flip(std::nullopt)},
        {"slide left cover", slide(D::Left, S::Cover), slide(D::Right, S::Uncover)},
        // Push is not given backward: the slide's default is push.
        {"slide left push", slide(D::Left, S::Push), slide(D::Right, std::nullopt)},
        {"slide up-right uncover", slide(D::UpRight, S::Uncover), slide(D::DownLeft, S::Cover)},
        {"slide up-left uncover", slide(D::UpLeft, S::Uncover), slide(D::DownRight, S::Cover)},
        {"slide up cover", slide(D::Up, S::Cover), slide(D::Down, S::Uncover)},
        {"slide down-right cover", slide(D::DownRight, S::Cover), slide(D::UpLeft, S::Uncover)},
        {"slide without direction", slide(std::nullopt, S::Cover), slide(std::nullopt, S::Uncover)},
        {"page out", page(D::Left, Tide::Out), page(D::Left, Tide::In)},
        {"page in", page(D::Left, Tide::In), page(D::Left, Tide::Out)},
        {"page without tide", page(D::Left, std::nullopt), page(D::Left, std::nullopt)},
        {"fade", {.kind = Kind::Fade}, {.kind = Kind::Fade}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Motion back = row.forward.reversed();
        EXPECT_EQ(back, row.backward) << back.directionName().toStdString() << "/" << back.variantName().toStdString();
    }
}

TEST(AnimationTable, CreatesTheTransitionOfEachRunWithItsDefaultsWhereNothingIsGiven)
{
    using namespace AnimationVocabulary;
    using A = StandardAnimationIdentity;
    // Builds what a backward run of a key uses: the duration from the table unchanged, with the
    // motion reversed. The key must be in the table, as the effect is used without a null check.
    const auto backward = [](const StandardAnimationIdentity* key) {
        const AnimationTable::Effect* effect = AnimationTable::find(key);
        return AnimationTable::createTransition(effect->duration, effect->motion.reversed());
    };
    // The key without an animation yields no transition object, so callers of createTransition
    // must expect null.
    EXPECT_EQ(AnimationTable::createTransition(0, AnimationTable::find(A::NONE)->motion), nullptr);

    auto fade = backward(A::FADE);
    ASSERT_NE(qobject_cast<CrossFadeViewTransition*>(fade.get()), nullptr);
    EXPECT_EQ(fade->duration(), 500);

    auto back = backward(A::SLIDE_OUT_LEFT);
    auto* slide = qobject_cast<TvxSlideViewTransition*>(back.get());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->direction(), Direction::Right);
    // The reversed motion carries a direction but no mode, because push is dropped on reversal.
    // The push seen here is the slide's own default.
    EXPECT_EQ(slide->mode(), SlideMode::Push);
    EXPECT_EQ(slide->duration(), 300);

    auto pageBack = backward(A::PAGE_FORWARD);
    auto* turn = qobject_cast<PageTurnViewTransition*>(pageBack.get());
    ASSERT_NE(turn, nullptr);
    // The direction stays left when a page turn is reversed; only the tide goes from out to in.
    EXPECT_EQ(turn->direction(), Direction::Left);
    EXPECT_EQ(turn->tide(), Tide::In);
    EXPECT_EQ(turn->duration(), 500);

    const Motion up{.kind = Kind::Flip, .direction = Direction::Up, .flipMode = FlipMode::Card};
    // Reversing up leaves no direction, so the flip keeps its default, left. The 20000 ms asked
    // for are cut to 10000 on creation.
    auto flipUp = AnimationTable::createTransition(20000, up.reversed());
    auto* flip = qobject_cast<TvxFlipViewTransition*>(flipUp.get());
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->direction(), Direction::Left);
    EXPECT_EQ(flip->duration(), 10000);

    // Constructor defaults.
    EXPECT_EQ(PageTurnViewTransition().duration(), 450);
    EXPECT_EQ(PageTurnViewTransition().tide(), Tide::Out);
    // The table gives flips 1000 ms and page turns 500 ms, so a duration of 450 means that none
    // was set from the table.
    EXPECT_EQ(TvxFlipViewTransition().duration(), 450);
    EXPECT_EQ(TvxFlipViewTransition().mode(), FlipMode::Card);
    EXPECT_EQ(TvxSlideViewTransition().duration(), 300);
    EXPECT_EQ(TvxSlideViewTransition().direction(), Direction::Left);
}

TEST(ViewTransitionRun, PlayTakesThePicturesOfTheScreensAndCallsDoneOnceLater)
{
    Area area;
    auto* outgoing = new QWidget(&area.window);
    auto* incoming = new QWidget(&area.window);
    // A child widget paints no background unless autoFillBackground is set. Without it the window
    // colour would be missing from the picture and the colour check below would fail.
    for (auto [w, c] : {std::pair{outgoing, Qt::darkGreen}, std::pair{incoming, Qt::darkRed}}) {
        w->setGeometry(area.window.rect());
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->show();
    }
    // A null transition is refused with false, which tells the caller that no run has begun.
    EXPECT_FALSE(ViewTransition::play(nullptr, &area.window, outgoing, incoming, [] {}));

    TvxFlipViewTransition flip;
    flip.setDuration(100);
    int done = 0;
    ASSERT_TRUE(ViewTransition::play(&flip, &area.window, outgoing, incoming, [&] { ++done; }));
    // Both callbacks raise the same counter, so the final count of 1 also shows that the refused
    // call's callback was not kept.
    EXPECT_FALSE(ViewTransition::play(&flip, &area.window, outgoing, incoming, [&] { ++done; }));
    EXPECT_EQ(done, 0);
    ASSERT_NE(area.overlay(), nullptr);
    // The overlay's first frame is the outgoing screen, whatever stands live beneath it.
    const QImage first = area.overlay()->grab().toImage();
    // The incoming widget was created last and so lies above the outgoing one. Dark green here can
    // therefore come only from the overlay's picture, not from the live widgets.
    EXPECT_EQ(first.pixelColor(120, 200), QColor(Qt::darkGreen));
    ASSERT_TRUE(waitFor([&] { return done > 0; }));
    QApplication::processEvents();
    EXPECT_EQ(done, 1);
    // A later run of the same object does not call the earlier callback again.
    int second = 0;
    ASSERT_TRUE(ViewTransition::play(&flip, &area.window, outgoing, incoming, [&] { ++second; }));
    ASSERT_TRUE(waitFor([&] { return second > 0; }));
    // Still 1 after the second run, so the first callback was tied to its own run and not to the
    // transition object.
    EXPECT_EQ(done, 1);
}

// A screen's picture is painted straight into the format the transitions draw from: the same
// pixels as the widget's own grab, with nothing left to convert.
TEST(ViewTransitionRun, ASnapshotIsTheScreensPictureInTheFormatTheTransitionsDrawFrom)
{
    Area area;
    auto* screen = new QWidget(&area.window);
    screen->setGeometry(area.window.rect());
    screen->setAutoFillBackground(true);
    QPalette p = screen->palette();
    p.setColor(QPalette::Window, QColor(0x02, 0x49, 0x84));
    screen->setPalette(p);
    auto* label = new QWidget(screen);
    label->setGeometry(20, 30, 100, 40);
    label->setAutoFillBackground(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(lp);
    screen->show();
    QApplication::processEvents();

    const QImage snapshot = ViewTransition::snapshot(screen);
    EXPECT_EQ(snapshot.format(), QImage::Format_ARGB32_Premultiplied);
    // The format of a grabbed pixmap's image depends on the platform. It is converted first,
    // because QImage's comparison also takes the format into account.
    const QImage grabbed = screen->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(snapshot.size(), grabbed.size());
    EXPECT_EQ(snapshot, grabbed);
    // The child covers x 20 to 119 and y 30 to 69, so (50, 50) lies inside it: children are part
    // of the snapshot.
    EXPECT_EQ(snapshot.pixelColor(50, 50), QColor(Qt::yellow));

    // This widget fills no background, which covers the case of a screen that is not opaque: its
    // snapshot must keep the same alpha as the grab.
    auto* clear = new QWidget(&area.window);
    clear->setGeometry(0, 0, 50, 50);
    clear->show();
    EXPECT_EQ(ViewTransition::snapshot(clear),
              clear->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A missing widget gives a null image, the same value start() takes for an absent screen.
    EXPECT_TRUE(ViewTransition::snapshot(nullptr).isNull());
}

namespace {

// A page screen as the study screens make them: an opaque window colour, a child that paints
// text inside its own clip, and a child widget of another colour.
class LivePage : public QWidget {
public:
    // The parent must not be null and must already have its final size, since the geometry is
    // copied from it once.
    LivePage(QWidget* parent, const QColor& color, const QString& text) : QWidget(parent)
    {
        setGeometry(parent->rect());
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
        auto* label = new QLabel(text, this);
        label->setGeometry(20, 40, 200, 60);
        QFont f = label->font();
        f.setPixelSize(30);
        label->setFont(f);
        auto* mark = new QWidget(this);
        mark->setGeometry(150, 300, 60, 60);
        mark->setAutoFillBackground(true);
        QPalette mp = mark->palette();
        mp.setColor(QPalette::Window, Qt::yellow);
        mark->setPalette(mp);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        show();
    }
};

}  // namespace

// A turning page's flat partner is drawn from its screen in each frame, not from a picture of
// it (the change holds one full picture less): the frames are those of the two pictures, and a
// change to the flat screen during the turn shows in the next frame.
TEST(ViewTransitionRun, APageTurnDrawsTheFlatPageFromItsScreenAsItsPictureWouldShowIt)
{
    using AnimationVocabulary::Tide;
    // The tide decides which page lies flat: the incoming one while the old page turns away, the
    // outgoing one while the new page turns in. Both have to be drawn live from their widget.
    for (const Tide tide : {Tide::Out, Tide::In}) {
        SCOPED_TRACE(tide == Tide::Out ? "turning away" : "turning in");
        Area area;
        auto* outgoing = new LivePage(&area.window, QColor(0x20, 0x60, 0x30), QStringLiteral("Leaving"));
        auto* incoming = new LivePage(&area.window, QColor(0xf0, 0xe8, 0xd0), QStringLiteral("Arriving"));
        QApplication::processEvents();
        // The first is played in the window. The reference is never started: it holds both
        // pictures and only renders the frames to compare with.
        PageTurnViewTransition turn, reference;
        for (PageTurnViewTransition* t : {&turn, &reference}) {
            t->setTide(tide);
            t->setDuration(400);
            t->setBackgroundColor(Qt::black);
        }
        // Taken before play() and before the palette change below, so the reference keeps both
        // screens as they look at the start.
        reference.setSnapshots(ViewTransition::snapshot(outgoing), ViewTransition::snapshot(incoming));
        bool done = false;
        ASSERT_TRUE(ViewTransition::play(&turn, &area.window, outgoing, incoming, [&] { done = true; }));
        auto* animation = turn.findChild<QVariantAnimation*>();
        ASSERT_NE(animation, nullptr);
        // Paused, so that time moves only through setCurrentTime and the progress cannot drift
        // between the grab and the reference frame.
        animation->pause();
        // Stays short of the full 400 ms, because setting an animation to its end time stops it
        // and would end the run in the middle of the loop.
        for (int ms : {0, 100, 200, 300, 380}) {
            SCOPED_TRACE(ms);
            animation->setCurrentTime(ms);
            QImage shown = area.overlay()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage expected(shown.size(), QImage::Format_RGB32);
            {
                QPainter painter(&expected);
                // Uses the progress reported by the running turn instead of ms / 400, so the
                // comparison holds whatever easing the animation applies.
                reference.renderFrame(painter, QSizeF(shown.size()), turn.progress());
            }
            EXPECT_EQ(shown, expected);
        }
        QWidget* flat = tide == Tide::Out ? incoming : outgoing;
        QPalette changed = flat->palette();
        changed.setColor(QPalette::Window, Qt::magenta);
        flat->setPalette(changed);
        // Picks a moment at which the flat page shows in the bottom right corner: at 300 of 400 ms
        // the page turning away has uncovered it, and at 100 ms the page turning in has not yet
        // reached it.
        animation->setCurrentTime(tide == Tide::Out ? 300 : 100);
        const QImage later = area.overlay()->grab().toImage();
        // The point lies clear of the text label and of the yellow mark, which spans x 150 to 209
        // and y 300 to 359, so it shows the page's plain window colour.
        EXPECT_EQ(later.pixelColor(235, 395), QColor(Qt::magenta));
        // A paused animation would never reach its end, and the wait below would run out of time.
        animation->resume();
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
}
