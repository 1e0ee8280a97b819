#include "NoteView.h"

#include "suite/IScreenData.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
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
    if (button != JRVSuiteButtonIdentity::PREVIOUS)
        return true;
    try {
        return model().currentQuestionIndex() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool NoteView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const
{
    return true;
}

TvxTextField* NoteView::tvxTextField() const
{
    return noteText();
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

void NoteView::onHasRotated()
{
    const QRectF strip = binderRingsRect();
    const QRectF sheet(strip.right(), 0, pageEdge().left() - strip.right(), height());
    layoutGroups(sheet, QSizeF(size()));
    updateScrollHint();
}

void NoteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF strip = binderRingsRect();
    p.fillRect(strip, QColor(QRgb(_backgroundColor)));

    QLinearGradient shade(pageEdge().topLeft(), pageEdge().topRight());
    shade.setColorAt(0, QColor(0xE8E8E8));
    shade.setColorAt(1, QColor(0xA8A8A8));
    p.fillRect(pageEdge(), shade);

    // The rings: a hole in the strip and a loop over the sheet's margin.
    const qreal hole = strip.width() * 0.32;
    for (qreal y = RING_SPACING * (0.5 + _ringOffset); y < height() - hole; y += RING_SPACING) {
        const QPointF centre(strip.width() * 0.4, y);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x202020));
        p.drawEllipse(centre, hole / 2, hole / 2);
        p.setPen(QPen(QColor(0xB0B0B8), hole * 0.45, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x(), y - hole * 0.9, strip.width() * 0.9, hole * 1.8), 90 * 16, -180 * 16);
    }
}
