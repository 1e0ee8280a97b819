// Screen changes between the apps' real screens, frame by frame in the real shell: every key's
// transition shows the arriving screen where its geometry puts it (a picture taken before the
// screen had its pages or its layout showed an empty background instead), and the screen has
// the same room, toolbars and all, in its first frame as in its last. Held frames go to
// test-output/ as frames-<app>-<n>-<percent>.png.
#include "IdentityAliases.h"
#include "controller/StandardAnimationIdentity.h"
#include "gui/FastAnimationClock.h"
#include "gui/LiveApp.h"
#include "gui/StudyEntry.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/TransitionOverlay.h"
#include "view/animation/ViewTransition.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace {

// Qt's animations stand still while it is installed: the test sets each transition's time.
class HeldAnimationClock : public QAnimationDriver {
public:
    HeldAnimationClock() { install(); }
    ~HeldAnimationClock() override { uninstall(); }
    qint64 elapsed() const override { return 0; }
};

enum class Where { Main, Inner };

struct Row {
    const char* key;
    bool forward;
    Where where;
    const ViewIdentity* from;
    const ViewIdentity* to;
};

// The mean difference of two pictures of one size, per channel (0..255).
double meanDiff(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

QRect inWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

class Stage {
public:
    explicit Stage(LiveApp& live, const char* prefix) : _live(live), _prefix(prefix) {}

    ViewNavigator* main() const { return _live.app->viewNavigator(); }
    ViewNavigator* inner() const
    {
        StudyOuterView* outer = _live.outer();
        return outer ? outer->innerNavigator() : nullptr;
    }
    IInputSink* controller() const { return _live.app->controller(); }

    static bool settledOn(ViewNavigator* nav, const ViewIdentity* key)
    {
        SuiteView* s = nav ? nav->activeScreen() : nullptr;
        if (!s || nav->isChanging() || !s->isActiveScreen() || s->viewClass() != ViewClass::of(key))
            return false;
        for (ViewNavigator* in : s->findChildren<ViewNavigator*>())
            if (in->isChanging() || !in->activeScreen() || !in->activeScreen()->isActiveScreen())
                return false;
        return true;
    }

    // The screen (or the study screen's page) shows, settled.
    void put(Where where, const ViewIdentity* key, const ViewIdentity* outerKey)
    {
        if (where == Where::Inner && !settledOn(main(), outerKey)) {
            main()->replaceView(ViewClass::of(outerKey), controller());
            ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settledOn(main(), outerKey); }, 5000));
        }
        ViewNavigator* nav = where == Where::Main ? main() : inner();
        ASSERT_NE(nav, nullptr);
        if (!settledOn(nav, key))
            nav->replaceView(ViewClass::of(key), controller());
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settledOn(nav, key); }, 5000)) << key->name().toStdString();
        ScreenTest::pump(30);
    }

    // Plays the row's change and checks its held frames against the pictures of the two
    // screens standing still, before and after.
    void play(const Row& row, int n, const ViewIdentity* outerKey)
    {
        const std::string name = std::to_string(n) + " " + row.key + (row.forward ? "" : " backward") + " "
                                 + row.from->name().toStdString() + " -> " + row.to->name().toStdString();
        SCOPED_TRACE(name);
        put(row.where, row.from, outerKey);
        ViewNavigator* nav = row.where == Where::Main ? main() : inner();
        // The navigator's own pictures: the toolbar rows that stand over its edges are not its.
        const QImage before = nav->grab().toImage();
        const QRect areaBefore = inWindow(nav);

        const AnimationTable::Effect* effect = nullptr;
        for (const AnimationTable::Effect& e : AnimationTable::standard())
            if (e.key->name() == QLatin1String(row.key))
                effect = &e;
        ASSERT_NE(effect, nullptr);
        const AnimationVocabulary::Motion motion = row.forward ? effect->motion : effect->motion.reversed();
        std::unique_ptr<ViewTransition> transition = AnimationTable::createTransition(effect->duration, motion);

        struct Held {
            qreal progress;
            QImage frame;
        };
        QList<Held> frames;
        QRect roomFirst, areaFirst;
        bool barsFirst = false;
        {
            HeldAnimationClock held;
            nav->replaceView(ViewClass::of(row.to), controller(), transition.get());
            if (!transition) {
                // No effect: the screen shows the moment the change is carried out.
                ASSERT_TRUE(ScreenTest::pumpUntil([&] { return !nav->isChanging(); }, 5000));
                frames.append({1.0, nav->grab().toImage()});
            } else {
                TransitionOverlay* overlay = nullptr;
                ASSERT_TRUE(ScreenTest::pumpUntil(
                    [&] {
                        overlay = nav->findChild<TransitionOverlay*>(QString(), Qt::FindDirectChildrenOnly);
                        return overlay && overlay->isVisible();
                    },
                    5000));
                auto* animation = transition->findChild<QVariantAnimation*>();
                ASSERT_NE(animation, nullptr);
                animation->setCurrentTime(0);
                roomFirst = inWindow(nav->activeScreen());
                areaFirst = inWindow(nav);
                barsFirst = _live.app->toolbars()->topToolbar()->isVisible();
                for (int percent : {25, 50, 75}) {
                    animation->setCurrentTime(transition->duration() * percent / 100);
                    frames.append({transition->progress(), nav->grab().toImage()});
                    frames.last().frame.save(
                        QDir(TestPaths::outputDir())
                            .filePath(QStringLiteral("frames-%1-%2-%3.png").arg(_prefix).arg(n).arg(percent)));
                }
                animation->setCurrentTime(transition->duration());
            }
        }
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settledOn(nav, row.to); }, 5000));
        ScreenTest::pump(30);
        const QImage after = nav->grab().toImage();
        const QRect area = inWindow(nav);
        if (transition) {
            EXPECT_EQ(roomFirst, inWindow(nav->activeScreen())) << "the screen's room changed after its first frame";
            EXPECT_EQ(areaFirst, area);
            EXPECT_EQ(barsFirst, _live.app->toolbars()->topToolbar()->isVisible())
                << "the toolbars came or went after the first frame";
        }

        // What the frames should show: the same effect drawn from the still pictures, the
        // outgoing one where the screen stood in the window. Beside it, the same frame with
        // no arriving screen, to tell how much the arriving screen adds to the frame.
        const QImage& outgoingPicture = before;
        const QImage& incomingPicture = after;
        const QRectF outgoingRect(QPointF(areaBefore.topLeft() - area.topLeft()), QSizeF(areaBefore.size()));
        auto render = [&](const QImage& incoming, qreal progress) {
            QImage image(area.size(), QImage::Format_RGB32);
            if (!transition)
                return incoming;
            std::unique_ptr<ViewTransition> ref = AnimationTable::createTransition(effect->duration, motion);
            ref->setBackgroundColor(transition->backgroundColor());
            ref->setOutgoingRect(outgoingRect);
            ref->setSnapshots(outgoingPicture, incoming);
            QPainter painter(&image);
            ref->renderFrame(painter, QSizeF(area.size()), progress);
            return image;
        };
        int telling = 0;
        for (const Held& h : frames) {
            const QImage& shown = h.frame;
            const QImage expected = render(incomingPicture, h.progress);
            const double gap = meanDiff(expected, render(QImage(), h.progress));
            const double error = meanDiff(shown, expected);
            if (gap < 2.0)
                continue;  // the arriving screen hardly shows in this frame (edge-on, or alike)
            ++telling;
            if (!(error < gap / 4)) {
                const QDir out(TestPaths::outputDir());
                const QString base =
                    QStringLiteral("frames-%1-%2-p%3").arg(_prefix).arg(n).arg(qRound(h.progress * 100));
                shown.save(out.filePath(base + QStringLiteral("-shown.png")));
                expected.save(out.filePath(base + QStringLiteral("-expected.png")));
            }
            EXPECT_LT(error, gap / 4) << "at progress " << h.progress << ": the frame is " << error
                                      << " from the two screens, and an empty arriving screen would be " << gap;
        }
        if (row.to != V::NONE) {
            EXPECT_GT(telling, 0) << "no frame told whether the arriving screen shows";
        }
    }

private:
    LiveApp& _live;
    QString _prefix;
};

void runRows(LiveApp& live, const char* prefix, const QList<Row>& rows, const ViewIdentity* outerKey)
{
    Stage stage(live, prefix);
    int n = 0;
    for (const Row& row : rows) {
        stage.play(row, ++n, outerKey);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

class ScreenChangeFrames : public ::testing::Test {
protected:
    void enter(const QString& appType, const QByteArray& prefix, const char* firstPage,
               const JRVSuiteToolbarStateIdentity* toolbar)
    {
        live.start(appType);
        if (HasFatalFailure())
            return;
        FastAnimationClock fast;
        enterStudy(live, prefix);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(live.waitForPage(firstPage, toolbar));
    }
    LiveApp live;
};

}  // namespace

// Each of the fourteen keys once at least, between the flash-card app's screens: the study
// screen and its card faces, setup, the chapter list, the breakdown, the blank screen between
// them and the summary (which has no toolbars).
TEST_F(ScreenChangeFrames, EveryKeyShowsBothFlashCardScreensInItsFrames)
{
    enter(QStringLiteral("jrvbresk"), "FC", "FCQuestionView", JRVSuiteToolbarStateIdentity::SA_QUESTION);
    if (HasFatalFailure())
        return;
    const QList<Row> rows = {
        {"none", true, Where::Main, V::FC_CHAPTER, V::FC_BREAKDOWN},
        {"fade", true, Where::Main, V::FC_BREAKDOWN, V::FC_SUMMARY},
        {"fade", true, Where::Main, V::FC_SUMMARY, V::FC_CHAPTER},
        {"flip left", true, Where::Inner, V::FC_QUESTION, V::FC_ANSWER},
        {"flip right", true, Where::Inner, V::FC_ANSWER, V::FC_QUESTION},
        {"slide in from left", true, Where::Main, V::FC_BREAKDOWN, V::FC_OUTER_VIEW},
        {"slide out to top right", true, Where::Main, V::FC_OUTER_VIEW, V::NONE},
        {"slide in from right", true, Where::Main, V::NONE, V::FC_OUTER_VIEW},
        {"slide out to top left", true, Where::Main, V::FC_SETUP, V::FC_CHAPTER},
        {"slide out to left", true, Where::Main, V::FC_OUTER_VIEW, V::FC_BREAKDOWN},
        {"slide out to right", true, Where::Main, V::FC_CHAPTER, V::FC_OUTER_VIEW},
        {"slide in from bottom", true, Where::Main, V::FC_OUTER_VIEW, V::FC_SETUP},
        {"slide in from bottom", false, Where::Main, V::FC_SETUP, V::FC_OUTER_VIEW},
        {"slide out to top right", true, Where::Main, V::FC_SETUP, V::FC_OUTER_VIEW},
        {"slide in from top", true, Where::Main, V::FC_CHAPTER, V::FC_SETUP},
        {"page forward", true, Where::Inner, V::FC_QUESTION, V::FC_ANSWER},
        {"page backward", true, Where::Inner, V::FC_ANSWER, V::FC_QUESTION},
    };
    runRows(live, "FC", rows, V::FC_OUTER_VIEW);
}

// The review notes: the first page after the breakdown, the page turns, setup left over a
// page, and the end of the study through the blank screen to the summary and on.
TEST_F(ScreenChangeFrames, ReviewNotePagesAndTheEndOfStudyShowInTheirFrames)
{
    enter(QStringLiteral("jrvnalve"), "RN", "RNOddNoteView", JRVSuiteToolbarStateIdentity::RN_STUDY);
    if (HasFatalFailure())
        return;
    const QList<Row> rows = {
        {"fade", true, Where::Main, V::RN_BREAKDOWN, V::NONE},
        {"slide in from right", true, Where::Main, V::NONE, V::RN_OUTER_VIEW},
        {"page forward", true, Where::Inner, V::RN_ODD_NOTE, V::RN_EVEN_NOTE},
        {"page backward", true, Where::Inner, V::RN_EVEN_NOTE, V::RN_ODD_NOTE},
        {"slide in from bottom", true, Where::Main, V::RN_OUTER_VIEW, V::RN_SETUP},
        {"slide in from bottom", false, Where::Main, V::RN_SETUP, V::RN_OUTER_VIEW},
        {"slide out to left", true, Where::Main, V::RN_OUTER_VIEW, V::NONE},
        {"fade", true, Where::Main, V::NONE, V::RN_SUMMARY},
        {"fade", true, Where::Main, V::RN_SUMMARY, V::RN_CHAPTER},
    };
    runRows(live, "RN", rows, V::RN_OUTER_VIEW);
}

// Multiple choice: Next leaves the card for the blank screen and the next card slides in.
TEST_F(ScreenChangeFrames, MultipleChoiceCardsShowInTheirFrames)
{
    enter(QStringLiteral("jrvosket"), "MC", "MCQuestionView", JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW);
    if (HasFatalFailure())
        return;
    const QList<Row> rows = {
        {"slide out to left", true, Where::Main, V::MC_OUTER_VIEW, V::NONE},
        {"slide in from right", true, Where::Main, V::NONE, V::MC_OUTER_VIEW},
        {"slide in from bottom", false, Where::Main, V::MC_SETUP, V::MC_OUTER_VIEW},
        {"fade", true, Where::Main, V::MC_OUTER_VIEW, V::MC_SUMMARY},
    };
    runRows(live, "MC", rows, V::MC_OUTER_VIEW);
}
