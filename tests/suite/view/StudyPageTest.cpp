// The note pages and flash-card faces on a small guide: which face they show, what they fill
// in, their title and buttons, the setup's text format, the acronyms and the scroll hint.
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "PageFixture.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/view/FCAnswerView.h"
#include "suite/view/FCQuestionView.h"
#include "suite/view/RNEvenNoteView.h"
#include "suite/view/RNOddNoteView.h"
#include "view/UILayout.h"
#include "view/skin/Artwork.h"

#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace PageFixture;

namespace {
QString plainText(const TvxTextField* field)
{
    return field->document() ? field->document()->toPlainText().simplified() : QString();
}

// Whether the text marks an acronym element (the look-up's class).
bool marksAcronym(const TvxTextField* field)
{
    for (const auto& e : field->elements())
        if (e.styleName.compare(QLatin1String("acro"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Presses and releases on the middle of the word in the field, then taps.
void tapWord(TvxTextField* field, const QString& word)
{
    const int at = field->document()->toPlainText().indexOf(word) + 1;
    ASSERT_GT(at, 0) << word.toStdString();
    QPointF p;
    for (qreal y = 1; y < field->height() && p.isNull(); y += 2)
        for (qreal x = 1; x < field->width(); x += 2)
            if (field->getCharIndexAtPoint(x, y) == at) {
                p = QPointF(x, y);
                break;
            }
    ASSERT_FALSE(p.isNull()) << word.toStdString();
    field->mouseDownHandler(field->mapToGlobal(p));
    field->mouseUpHandler(field->mapToGlobal(p));
    field->tapHandler();
}

// The question or the answer face, shown.
struct ShownFace {
    explicit ShownFace(bool question)
    {
        if (question)
            face = (q = std::make_unique<ShownPage<FCQuestionView>>())->page;
        else
            face = (a = std::make_unique<ShownPage<FCAnswerView>>())->page;
    }
    std::unique_ptr<ShownPage<FCQuestionView>> q;
    std::unique_ptr<ShownPage<FCAnswerView>> a;
    FCFaceView* face = nullptr;
};

QString instructionsText(const char* key)
{
    return Resource::it().getString(QLatin1String(key));
}
}  // namespace

// Until "rnInstructionsShown" reads "true" a note page shows the instructions, with the full
// study toolbar and the note's (empty) text handed out for taps and drags.
TEST(NotePage, ShowsTheInstructionsUntilTheyAreRead)
{
    open();
    study(AppId::JRV_NALVE);
    ShownPage<RNOddNoteView> shown;
    RNOddNoteView* page = shown.page;
    EXPECT_TRUE(page->showsInstructions());
    EXPECT_TRUE(page->directions()->isVisible());
    EXPECT_FALSE(page->noteContents()->isVisible());
    EXPECT_EQ(page->instructionsText()->htmlText(), instructionsText("instruction.reviewNote"));
    EXPECT_EQ(page->getViewTitle(), "Instructions");
    EXPECT_EQ(page->toolbarState(), JRVSuiteToolbarStateIdentity::RN_STUDY);
    EXPECT_EQ(page->tvxTextField(), page->noteText());
    EXPECT_EQ(page->noteText()->htmlText(), QString());
    EXPECT_FALSE(page->scrollArrow()->isVisible());
    EXPECT_FALSE(page->isButtonVisible(B::PREVIOUS));
    EXPECT_TRUE(page->includeHiddenButtonInLayout(B::PREVIOUS));
    EXPECT_TRUE(page->isButtonVisible(B::NEXT));
    EXPECT_EQ(page->chapterLabel()->text(), QString());
    // The page announced its toolbar state, on the instructions page too.
    ASSERT_EQ(shown.controller.events.size(), 1);
    EXPECT_EQ(shown.controller.events[0].toolbar(), JRVSuiteToolbarStateIdentity::RN_STUDY);
    // The picture: as large as fits within half the page, with its own proportions.
    const QSizeF natural = page->directionsGraphic()->naturalSize();
    const double s = qMin(0.5 * 480 / natural.width(), 0.5 * 700 / natural.height());
    const QRectF picture = UILayout::exactGeometry(page->directionsGraphic());
    EXPECT_NEAR(picture.width(), natural.width() * s, 0.01);
    EXPECT_NEAR(picture.height(), natural.height() * s, 0.01);
}

// Each note with the setup's format, its acronyms, its chapter and page lines, its place and
// Previous from the second note on. A stored size that names none gives size 32 and a warning.
TEST(NotePage, ShowsEachNoteWithTheSetupFormatAndItsPlace)
{
    struct Case {
        int index;
        const char* size;
        const char* family;
        qreal pixels;
        const char* title;
        bool previous;
        const char* pageLine;
        bool acronym;
    };
    const Case cases[] = {
        {0, "XX-Large", "Georgia", 48, "1 of 3", false, "Page: 1-1", true},
        {1, "Small", "Courier New", 24, "2 of 3", true, "Page: 1-2", false},
        {2, "Huge", "Arial", 32, "3 of 3", true, "Page: ", true},
    };
    open();
    setSetting(Setting::RN_INSTRUCTIONS_SHOWN, "true");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        setSetting(Setting::FONT_SIZE, c.size);
        setSetting(Setting::FONT_FAMILY, c.family);
        const CommonModel& model = study(AppId::JRV_NALVE, c.index);
        LogCapture log;
        ShownPage<RNEvenNoteView> shown;
        RNEvenNoteView* page = shown.page;
        EXPECT_FALSE(page->showsInstructions());
        EXPECT_FALSE(page->directions()->isVisible());
        EXPECT_TRUE(page->noteContents()->isVisible());
        ASSERT_TRUE(page->noteText()->textFormat().has_value());
        EXPECT_EQ(page->noteText()->textFormat()->fontFamily, c.family);
        EXPECT_EQ(page->noteText()->textFormat()->fontSize, c.pixels);
        EXPECT_EQ(log.contains("Unknown font size \"Huge\""), c.pixels == 32);
        QTextDocument stored;
        stored.setHtml(model.currentQuestion().questionText());
        EXPECT_EQ(plainText(page->noteText()), stored.toPlainText().simplified()) << "the note as stored";
        EXPECT_EQ(marksAcronym(page->noteText()), c.acronym);
        EXPECT_EQ(page->chapterLabel()->text(), "Chapter: 1A");
        EXPECT_EQ(page->pageLabel()->text(), c.pageLine);
        EXPECT_EQ(page->getViewTitle(), c.title);
        EXPECT_EQ(page->isButtonVisible(B::PREVIOUS), c.previous);
        EXPECT_EQ(page->backgroundColor(), shown.controller.background);
    }
}

// Past the last note there is no current note: the title is empty, not "0 of 3", Previous
// hides, and a page that appears then reports the missing note.
TEST(NotePage, WithoutACurrentNoteTheTitleIsEmpty)
{
    open();
    setSetting(Setting::RN_INSTRUCTIONS_SHOWN, "true");
    CommonModel& model = study(AppId::JRV_NALVE, 2);
    ShownPage<RNOddNoteView> shown;
    EXPECT_EQ(shown.page->getViewTitle(), "3 of 3");
    model.moveToNextQuestion();
    ASSERT_EQ(model.currentQuestionIndex(), -1);
    EXPECT_EQ(shown.page->getViewTitle(), QString());
    EXPECT_FALSE(shown.page->isButtonVisible(B::PREVIOUS));

    LogCapture log;
    ShownPage<RNEvenNoteView> late;
    EXPECT_TRUE(log.contains("[RNEvenNoteView:onWillAppear]"));
    EXPECT_TRUE(log.contains("[RNEvenNoteView:onHasAppeared]"));
}

// The hint shows while the note is taller than its field, and a resize asks again.
TEST(NotePage, TheScrollHintFollowsTheNotesHeight)
{
    open();
    setSetting(Setting::RN_INSTRUCTIONS_SHOWN, "true");
    setSetting(Setting::FONT_SIZE, "Small");
    study(AppId::JRV_NALVE, 1);
    ShownPage<RNOddNoteView> longNote(QSize(480, 700));
    EXPECT_TRUE(longNote.page->scrollArrow()->isVisible());
    longNote.resize(QSize(1400, 1400));
    EXPECT_FALSE(longNote.page->scrollArrow()->isVisible());
    longNote.resize(QSize(480, 700));
    EXPECT_TRUE(longNote.page->scrollArrow()->isVisible());

    study(AppId::JRV_NALVE, 0);
    ShownPage<RNOddNoteView> shortNote(QSize(480, 700));
    EXPECT_FALSE(shortNote.page->scrollArrow()->isVisible());
}

// Both faces show their instructions while "fcInstructionsShown" is not "true", with the
// instructions' title and the piles' counts; only the question face tells the model.
TEST(FlashCardFace, BothFacesShowTheirInstructionsFirst)
{
    struct Case {
        bool question;
        const char* text;
        const char* picture;
        bool marksModel;
    };
    const Case cases[] = {
        {true, "instruction.flashCardQuestion", "FC/directions2", true},
        {false, "instruction.flashCardAnswer", "FC/directions4", false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CommonModel& model = study(AppId::JRV_BRESK);
        model.setSelectedAnswerId(-1);  // one card on the bad pile
        model.setShowingInstructions(false);
        ShownFace shown(c.question);
        FCFaceView* face = shown.face;
        EXPECT_TRUE(face->showsInstructions());
        EXPECT_TRUE(face->directions()->isVisible());
        EXPECT_FALSE(face->noteContents()->isVisible());
        EXPECT_EQ(face->instructionsText()->htmlText(), instructionsText(c.text));
        EXPECT_EQ(face->directionsGraphic()->artworkName(), c.picture);
        EXPECT_EQ(face->getViewTitle(), "Instructions");
        EXPECT_EQ(face->getLabelText("lblBadPile"), "1");
        EXPECT_EQ(face->getLabelText("lblGoodPile"), "0");
        EXPECT_EQ(face->tvxTextField(), face->instructionsText());
        EXPECT_EQ(model.showingInstructions(), c.marksModel);
    }
}

// A card gets its acronym map and page line only with a page reference; its answer face shows
// the answer of lowest ordinal; Previous shows from the second card on the question face.
TEST(FlashCardFace, ACardShowsItsTextWithAcronymsOnlyWithAPageReference)
{
    struct Case {
        int index;
        bool question;
        const char* text;
        const char* pageLine;
        bool acronym;
        bool previous;
        bool previousKeepsPlace;
    };
    const Case cases[] = {
        {0, true, "What does PPE protect?", "", false, false, true},
        {0, false, "The wearer", "", false, true, false},
        {1, true, "Who wears PPE?", "Page: 123", true, true, true},
        {1, false, "Everyone on site", "Page: 123", false, true, false},
    };
    open();
    setSetting(Setting::FC_INSTRUCTIONS_SHOWN, "true");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        study(AppId::JRV_BRESK, c.index);
        ShownFace shown(c.question);
        FCFaceView* face = shown.face;
        EXPECT_FALSE(face->showsInstructions());
        EXPECT_TRUE(face->noteContents()->isVisible());
        EXPECT_EQ(face->tvxTextField(), face->noteText());
        EXPECT_EQ(plainText(face->noteText()), c.text);
        EXPECT_EQ(face->pageLabel()->text(), c.pageLine);
        EXPECT_EQ(face->chapterLabel()->text(), "Chapter: 1A");
        EXPECT_EQ(marksAcronym(face->noteText()), c.acronym);
        EXPECT_EQ(face->getViewTitle(), QStringLiteral("%1 of 2").arg(c.index + 1));
        EXPECT_EQ(face->isButtonVisible(B::PREVIOUS), c.previous);
        EXPECT_EQ(face->includeHiddenButtonInLayout(B::PREVIOUS), c.previousKeepsPlace);
        // A tap on the acronym looks it up only where the card has a page reference.
        if (plainText(face->noteText()).contains("PPE")) {
            QPointer<Alert> before = Tell::it().lastPopup();
            tapWord(face->noteText(), "PPE");
            if (c.acronym) {
                ASSERT_NE(Tell::it().lastPopup(), before.data());
                EXPECT_EQ(Tell::it().lastPopup()->title(), "PPE");
                Tell::it().lastPopup()->close();
            } else {
                EXPECT_EQ(Tell::it().lastPopup(), before.data());
            }
        }
    }
}

// The header follows the card's area, centred so that it overhangs both sides alike; the
// instructions picture fits half the width and half the height below the header.
TEST(FlashCardFace, TheHeaderAndThePictureFollowTheCardsArea)
{
    struct Case {
        QSize face;
        double headerWidth, headerHeight, headerX;
        QSizeF questionPicture, answerPicture;
    };
    const Case cases[] = {
        {{800, 1280}, 1692.132, 79.319, -446.066, {400, 78.75}, {400, 176.25}},
        {{1280, 800}, 1692.132, 79.319, -206.066, {640, 126}, {640, 282}},
        // A 1536 x 2048 screen's card area as the navigator rounds it (the exact 732.421875 x
        // 976.5625 gives a header of 1414.214 x 66.291 at -340.896).
        {{732, 977}, 1414.123, 66.287, -341.061, {366, 72.056}, {366, 161.268}},
        {{1000, 1500}, 2048, 96, -524, {500, 98.438}, {500, 220.312}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.face.width()).arg(c.face.height()).toStdString());
        study(AppId::JRV_BRESK);
        ShownPage<FCQuestionView> q(c.face);
        ShownPage<FCAnswerView> a(c.face);
        for (FCFaceView* face : {static_cast<FCFaceView*>(q.page), static_cast<FCFaceView*>(a.page)}) {
            EXPECT_NEAR(face->headerWidth(), c.headerWidth, 0.01);
            EXPECT_NEAR(face->headerHeight(), c.headerHeight, 0.01);
            const QRectF header = UILayout::exactGeometry(face->cardHeader());
            EXPECT_NEAR(header.x(), c.headerX, 0.01);
            EXPECT_EQ(header.y(), 0);
        }
        const QRectF qp = UILayout::exactGeometry(q.page->directionsGraphic());
        const QRectF ap = UILayout::exactGeometry(a.page->directionsGraphic());
        EXPECT_NEAR(qp.width(), c.questionPicture.width(), 0.01);
        EXPECT_NEAR(qp.height(), c.questionPicture.height(), 0.01);
        EXPECT_NEAR(ap.width(), c.answerPicture.width(), 0.01);
        EXPECT_NEAR(ap.height(), c.answerPicture.height(), 0.01);
        // The picture lies below the header, inside the face.
        EXPECT_GE(q.page->directions()->geometry().top() + qp.top(), c.headerHeight - 1);
    }
}
