// Studies in the real window, on the build's sample guide: review notes turned page by page
// inside the card, flash cards flipped and dropped on their piles with the counts in the top
// bar. Every step's grab goes to test-output/.
#include "IdentityAliases.h"
#include "gui/FastAnimationClock.h"
#include "gui/LiveApp.h"
#include "gui/PixelProbe.h"
#include "gui/StudyEntry.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/QuestionData.h"
#include "suite/view/FCFaceView.h"
#include "suite/view/NoteView.h"

#include <QTextDocument>

namespace {
StudyPageView* page(const LiveApp& live)
{
    return live.page<StudyPageView>();
}

std::string logOf(const LiveApp& live)
{
    return live.log.lines().join(QLatin1Char('\n')).toStdString();
}

// The plain text of a stored HTML fragment, as the page's field shows it.
QString plain(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

QString shownText(const StudyPageView* page)
{
    return page->pageText()->document() ? page->pageText()->document()->toPlainText().simplified() : QString();
}

// The page shows the current question's chapter, page reference and text.
void expectCurrentContent(const StudyPageView* page, const CommonModel& model, const QString& text)
{
    const QuestionData q = model.currentQuestion();
    EXPECT_FALSE(page->showsInstructions());
    EXPECT_TRUE(page->noteContents()->isVisible());
    EXPECT_FALSE(page->directions()->isVisible());
    EXPECT_EQ(page->chapterLabel()->text(), "Chapter: " + ChapterData::fetchById(q.chapterId()).chapterNum());
    EXPECT_EQ(page->pageLabel()->text(), "Page: " + q.pageRef());
    EXPECT_EQ(shownText(page), plain(text));
}
// Landscape and a small phone: the page fills the card area, its lines stay inside it, and the
// scroll hint follows the new height of the text it shows, the instructions included.
void turnAndSave(LiveApp& study, const QString& name)
{
    const QSize start = study.app->size();
    for (const QSize& size : {QSize(800, 480), QSize(320, 480), start}) {
        study.resize(size);
        StudyPageView* page = ::page(study);
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        EXPECT_EQ(page->size(), study.outer()->innerNavigator()->size());
        EXPECT_TRUE(page->rect().contains(page->pageLabel()->geometry().translated(page->noteContents()->pos())));
        // The text shown: on an instructions page, the instructions.
        const TvxTextField* shown = page->scrollTextField();
        EXPECT_EQ(page->scrollArrow()->isVisible(), shown->contentHeight() > shown->height());
        if (size != start)
            study.save(name + QStringLiteral("-%1x%2").arg(size.width()).arg(size.height()));
    }
}
}  // namespace

TEST(StudyWalk, ReviewNotesTurnInsideTheCardFromTheInstructionsToTheSummary)
{
    FastAnimationClock clock;
    LiveApp study;
    study.start(QStringLiteral("jrvnalve"));
    enterStudy(study, "RN");
    ASSERT_TRUE(study.waitForPage("RNOddNoteView", TS::RN_STUDY));
    StudyOuterView* outer = study.outer();
    const RNModel& model = RNModel::it();
    const int count = model.sessionQuestionCount();
    ASSERT_GE(count, 3);

    // The instructions first, with the study toolbar: Previous hidden in its place.
    EXPECT_EQ(study.labelText("topLabel"), "Instructions");
    EXPECT_TRUE(page(study)->showsInstructions());
    EXPECT_TRUE(page(study)->directionsGraphic()->isVisible());
    EXPECT_FALSE(study.isShown("RN_btnPrev"));
    const QRect closeAtStart = study.component("btnRNClose")->geometry();
    const QImage instructions = study.save("walk-rn-1-instructions");
    turnAndSave(study, "walk-rn-1-instructions");
    // The binder strip in a shade of the edition's colour.
    auto* note = qobject_cast<NoteView*>(page(study));
    const QPoint strip = note->mapTo(study.app.get(), QPoint(3, note->height() / 2));
    EXPECT_TRUE(PixelProbe::near(instructions.pixelColor(strip),
                                 QColor(QRgb(study.app->controller()->backgroundColor())).darker(150), 8));

    // Next: the same note on a page of the other class, inside the same study screen.
    study.tap("RN_btnNext");
    ASSERT_TRUE(study.waitForPage("RNEvenNoteView", TS::RN_STUDY));
    EXPECT_EQ(study.outer(), outer);
    EXPECT_EQ(model.currentQuestionIndex(), 0);
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("1 of %1").arg(count));
    expectCurrentContent(page(study), model, model.currentQuestion().questionText());
    EXPECT_FALSE(study.isShown("RN_btnPrev"));
    EXPECT_EQ(study.component("btnRNClose")->geometry(), closeAtStart);
    study.save("walk-rn-2-first-note");

    study.tap("RN_btnNext");
    ASSERT_TRUE(study.waitForPage("RNOddNoteView", TS::RN_STUDY));
    EXPECT_EQ(study.outer(), outer);
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("2 of %1").arg(count));
    expectCurrentContent(page(study), model, model.currentQuestion().questionText());
    EXPECT_TRUE(study.isShown("RN_btnPrev"));
    EXPECT_EQ(study.component("btnRNClose")->geometry(), closeAtStart);
    study.save("walk-rn-3-second-note");
    turnAndSave(study, "walk-rn-3-second-note");

    study.tap("RN_btnPrev");
    ASSERT_TRUE(study.waitForPage("RNEvenNoteView", TS::RN_STUDY));
    EXPECT_EQ(study.outer(), outer);
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("1 of %1").arg(count));

    // To the last note inside the card, then past it to the summary.
    for (int i = 1; i < count; ++i) {
        study.tap("RN_btnNext");
        ASSERT_TRUE(study.waitForPage(i % 2 ? "RNOddNoteView" : "RNEvenNoteView", TS::RN_STUDY));
        EXPECT_EQ(study.outer(), outer);
    }
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("%1 of %1").arg(count));
    study.save("walk-rn-4-last-note");
    // On a large screen the card keeps its capped area, centred; beside it nothing of the
    // page shows, over the whole height.
    study.resize(QSize(1536, 2048));
    const QImage large = study.save("walk-rn-5-large-screen");
    StudyOuterView* screen = study.outer();
    const QRect card(page(study)->mapTo(study.app.get(), QPoint(0, 0)), page(study)->size());
    const QRectF expected = StudyOuterView::cardArea(QSizeF(screen->size()));
    EXPECT_LT(expected.width(), screen->width());
    EXPECT_NEAR(card.width(), expected.width(), 1);
    EXPECT_NEAR(card.x(), expected.x(), 1);
    const QRect band = card;
    EXPECT_GT(PixelProbe::countNear(large, Qt::white, 0, band), band.width() * band.height() / 4);
    EXPECT_EQ(PixelProbe::countNear(large, Qt::white, 0, QRect(0, card.y(), card.x() - 1, card.height())), 0);
    EXPECT_EQ(PixelProbe::countNear(large, Qt::white, 0,
                                    QRect(card.right() + 2, card.y(), 1536 - card.right() - 2, card.height())),
              0);
    study.resize(QSize(480, 800));
    study.tap("RN_btnNext");
    ASSERT_TRUE(study.waitFor("RNSummaryView", TS::BLANK));
    EXPECT_FALSE(study.log.contains("Unhandled state")) << logOf(study);
}

TEST(StudyWalk, FlashCardsFlipAndGoToTheirPilesWithTheCountsInTheTopBar)
{
    FastAnimationClock clock;
    LiveApp study;
    study.start(QStringLiteral("jrvbresk"));
    enterStudy(study, "FC");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    const FCModel& model = FCModel::it();
    const int count = model.sessionQuestionCount();
    ASSERT_GE(count, 4);

    // Both faces show their instructions first, with the counters.
    EXPECT_EQ(study.labelText("topLabel"), "Instructions");
    EXPECT_EQ(study.labelText("lblGoodPile"), "0");
    EXPECT_EQ(study.labelText("lblBadPile"), "0");
    EXPECT_TRUE(model.showingInstructions());
    StudyOuterView* outer = study.outer();
    study.save("walk-fc-1-question-instructions");
    study.tap("btnSAQuestionFlip");
    ASSERT_TRUE(study.waitForPage("FCAnswerView", TS::SA_ANSWER));
    EXPECT_EQ(study.outer(), outer);
    EXPECT_EQ(study.labelText("topLabel"), "Instructions");
    EXPECT_TRUE(page(study)->showsInstructions());
    EXPECT_EQ(page(study)->instructionsText()->htmlText().isEmpty(), false);
    study.save("walk-fc-2-answer-instructions");
    turnAndSave(study, "walk-fc-2-answer-instructions");

    // The first drop only dismisses the instructions: the same card comes back, nothing counted.
    const int first = model.currentQuestionId();
    study.tap("btnSAAnswerGood");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    EXPECT_EQ(model.currentQuestionId(), first);
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("1 of %1").arg(count));
    EXPECT_EQ(study.labelText("lblGoodPile"), "0");
    expectCurrentContent(page(study), model, model.currentQuestion().questionText());
    EXPECT_FALSE(study.isShown("SA_btnPrev"));
    study.save("walk-fc-3-first-question");

    // Flip: the answer of the card's first answer, inside the same study screen.
    outer = study.outer();
    study.tap("btnSAQuestionFlip");
    ASSERT_TRUE(study.waitForPage("FCAnswerView", TS::SA_ANSWER));
    EXPECT_EQ(study.outer(), outer);
    expectCurrentContent(page(study), model, AnswerData::fetchByQuestionId(first).first().answer());
    study.save("walk-fc-4-first-answer");
    turnAndSave(study, "walk-fc-4-first-answer");

    // Good pile, then a flip back and forth and the bad pile.
    study.tap("btnSAAnswerGood");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("2 of %1").arg(count));
    EXPECT_EQ(study.labelText("lblGoodPile"), "1");
    EXPECT_EQ(study.labelText("lblBadPile"), "0");
    EXPECT_TRUE(study.isShown("SA_btnPrev"));
    study.tap("btnSAQuestionFlip");
    ASSERT_TRUE(study.waitForPage("FCAnswerView", TS::SA_ANSWER));
    study.tap("btnSAAnswerFlip");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("2 of %1").arg(count));
    study.tap("btnSAQuestionFlip");
    ASSERT_TRUE(study.waitForPage("FCAnswerView", TS::SA_ANSWER));
    study.tap("btnSAAnswerBad");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("3 of %1").arg(count));
    EXPECT_EQ(study.labelText("lblGoodPile"), "1");
    EXPECT_EQ(study.labelText("lblBadPile"), "1");
    study.save("walk-fc-5-counts");

    // Previous brings the card before back out of its pile.
    study.tap("SA_btnPrev");
    ASSERT_TRUE(study.waitForPage("FCQuestionView", TS::SA_QUESTION));
    EXPECT_EQ(study.labelText("topLabel"), QStringLiteral("2 of %1").arg(count));
    EXPECT_FALSE(study.log.contains("Unhandled state")) << logOf(study);
}
