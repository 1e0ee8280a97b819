/*
 * Lays out and fills one side of a flash card. Before each appearance either the instructions or
 * the current card's text is chosen, the latter through the subclass's cardText. A resize
 * recomputes the header's scale first, since the body takes the height left below it.
 */
#include "FCFaceView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/model/FCModel.h"
#include "suite/model/content/QuestionData.h"
#include "view/UILayout.h"
#include "view/skin/Artwork.h"

#include <QLabel>
#include <QRegion>
#include <cmath>

FCFaceView::FCFaceView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, const QString& headerArtwork,
                       const QString& directionsArtwork, const JRVSuiteInstructionsIdentity* instructions,
                       QWidget* parent)
    : StudyPageView(data, state, directionsArtwork, QStringLiteral("noteText"), parent),
      _cardHeader(new Artwork(headerArtwork, this)), _instructions(instructions)
{
    _cardHeader->setObjectName(QStringLiteral("cardHeader"));
}

CommonModel& FCFaceView::model() const
{
    return FCModel::it();
}

QString FCFaceView::getLabelText(const QString& labelId) const
{
    if (labelId == QLatin1String("lblGoodPile"))
        return stateTotal(QStringLiteral("C"));
    if (labelId == QLatin1String("lblBadPile"))
        return stateTotal(QStringLiteral("I"));
    return StudyPageView::getLabelText(labelId);
}

void FCFaceView::onWillAppear()
{
    StudyPageView::onWillAppear();
    // The face is the clip: the header overhangs it.
    setMask(QRegion(rect()));
    // Until the setting is true the instructions take the card's place; the early return means
    // that the current question isn't read at all.
    if (!isSettingTrue(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN)) {
        showInstructions(_instructions);
        onInstructionsShown();
        return;
    }
    showContent();
    const QuestionData question = model().currentQuestion();
    const QString text = cardText(question);
    applyTextFormat(false);
    // Only a card that points into the guide has its acronyms marked and a page line.
    if (!question.pageRef().isEmpty()) {
        applyAcronyms();
        setPageLine(question.pageRef());
    } else {
        // The label outlives the card, so without this it would still show the page of an earlier
        // one.
        pageLabel()->clear();
    }
    setChapterLine(question.chapterId());
    noteText()->setHtmlText(text);
}

void FCFaceView::onHasAppeared()
{
    appearWithCurrentQuestion();
}

void FCFaceView::onHasRotated()
{
    const double w = width();
    const double h = height();
    // A mask keeps its old size when the widget is resized, so it is set anew here.
    setMask(QRegion(rect()));
    // The scale is the square root of the area ratio: at 750 by 500 it is 0.5, so the header is
    // 1024 by 48 and starts at x = -137, overhanging 137 on each side.
    const double k = std::sqrt(w * h) / std::sqrt(TARGET_PRODUCT);
    _headerWidth = HEADER_WIDTH * k;
    _headerHeight = HEADER_HEIGHT * k;
    UILayout::setExactGeometry(_cardHeader, QRectF((w - _headerWidth) / 2, 0, _headerWidth, _headerHeight));
    _padding = padding();
    const QRectF body(0, _headerHeight, w, qMax(0.0, h - _headerHeight));
    layoutGroups(body, QSizeF(w, h - _headerHeight));
    _cardHeader->raise();
    updateScrollHint();
}
