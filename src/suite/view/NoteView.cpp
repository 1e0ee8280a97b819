#include "NoteView.h"

#include "controller/IScreenData.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/QuestionData.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr qreal RING_SPACING = 96;
}

NoteView::NoteView(IInputSink* data, qreal ringOffset, QWidget* parent)
    : StudyPageView(data, JRVSuiteToolbarStateIdentity::RN_STUDY, QStringLiteral("RN/directions2"),
                    QStringLiteral("noteText"), parent),
      _ringOffset(ringOffset)
{
}

CommonModel& NoteView::model() const
{
    return RNModel::it();
}

bool NoteView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    return isShownPastTheFirst(button);
}

bool NoteView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const
{
    return true;
}

TvxTextField* NoteView::tvxTextField() const
{
    return noteText();
}

TvxTextField* NoteView::scrollTextField() const
{
    return StudyPageView::tvxTextField();
}

void NoteView::onWillAppear()
{
    StudyPageView::onWillAppear();
    // The first Next stores the setting and turns to the same note (the page-forward step).
    if (!isSettingTrue(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN)) {
        showInstructions(JRVSuiteInstructionsIdentity::REVIEW_NOTE);
    } else {
        showContent();
        const QuestionData note = model().currentQuestion();
        applyTextFormat(false);
        applyAcronyms();
        noteText()->setHtmlText(note.questionText());
        setChapterLine(note.chapterId());
        setPageLine(note.pageRef());
    }
    if (IScreenData* c = screenData())
        _backgroundColor = c->backgroundColor();
}

void NoteView::onHasAppeared()
{
    appearWithCurrentQuestion();
}

QRectF NoteView::binderRingsRect() const
{
    return QRectF(0, 0, qMax(28.0, width() * 0.07), height());
}

QRectF NoteView::pageEdge() const
{
    const qreal edge = qMax(6.0, width() * 0.012);
    return QRectF(width() - edge, 0, edge, height());
}

qreal NoteView::ringHole() const
{
    return qMax(6.0, binderRingsRect().width() * 0.26);
}

void NoteView::onHasRotated()
{
    // The sheet's text keeps clear of the punched holes.
    const QRectF strip = binderRingsRect();
    const qreal left = strip.right() + ringHole();
    const QRectF sheet(left, 0, pageEdge().left() - left, height());
    layoutGroups(sheet, QSizeF(size()));
    updateScrollHint();
}

void NoteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF strip = binderRingsRect();
    // The cover in a deeper shade of the edition's colour, so that it stands out from the
    // screen's own fill around a capped card.
    p.fillRect(strip, QColor(QRgb(_backgroundColor)).darker(150));

    QLinearGradient shade(pageEdge().topLeft(), pageEdge().topRight());
    shade.setColorAt(0, QColor(0xE8E8E8));
    shade.setColorAt(1, QColor(0xA8A8A8));
    p.fillRect(pageEdge(), shade);

    // The rings: each passes through a punched hole near the sheet's edge and over the strip.
    const qreal hole = ringHole();
    QLinearGradient metal(0, -hole, 0, hole);
    metal.setColorAt(0, QColor(0xF4F4F8));
    metal.setColorAt(0.5, QColor(0xA9ABB4));
    metal.setColorAt(1, QColor(0x6E707A));
    for (qreal y = RING_SPACING * (0.5 + _ringOffset); y < height() - hole; y += RING_SPACING) {
        const QPointF punched(strip.right() + hole * 0.9, y);
        p.setPen(QPen(QColor(0xC8C8C8), 1));
        p.setBrush(QColor(0x303030));
        p.drawEllipse(punched, hole / 2, hole / 2);
        p.save();
        p.translate(0, y);
        metal.setStart(0, -hole);
        p.setPen(QPen(QBrush(metal), hole * 0.42, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From the hole, up over the strip's edge and down into the cover.
        const QRectF loop(strip.right() - strip.width() * 0.55, -hole * 0.75, strip.width() * 0.55 + hole * 0.9,
                          hole * 1.5);
        p.drawArc(loop, 0, 180 * 16);
        p.restore();
    }
}
