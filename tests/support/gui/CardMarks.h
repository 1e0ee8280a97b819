#pragma once
// The answers of a multiple-choice or final-exam card as a person sees them: each answer's
// line dragged into view, as a finger would, and the colour it is drawn in read from a grab
// of the window; and the answers' order and solution as the session stores them.
#include "gui/PixelProbe.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/view/QuizCardHtml.h"
#include "suite/view/QuizCardView.h"
#include "view/TvxTextField.h"
#include "view/TvxTextFieldHtmlImporter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace CardMarks {

inline const QColor RED{QRgb(TvxTextField::INCORRECT_COLOR)};
inline const QColor BLUE{QRgb(TvxTextField::CORRECT_COLOR)};
inline const QColor GREEN{QRgb(TvxTextField::UNANSWERED_COLOR)};
constexpr int TOLERANCE = 40;
// Enough pixels of a colour for a bold answer of a few letters.
constexpr int INK = 12;

// The answer ids of the card's question in the order the session shows them.
inline QList<int> storedOrder(const QuizCardView& card)
{
    return AnswerOrderData::fetch(AppModel::it().sessionId(), card.model().currentQuestionId()).answer();
}

inline int solutionOf(const QuizCardView& card)
{
    return QuestionData::fetchById(card.model().currentQuestionId()).solutionId();
}

// An answer the choice buttons can reach that is not the solution.
inline int wrongAnswerOf(const QuizCardView& card)
{
    const QList<int> order = storedOrder(card);
    for (int i = 0; i < order.size() && i < 4; ++i)
        if (order[i] != solutionOf(card))
            return order[i];
    return 0;
}

// The band of the card's text (field coordinates) that the answer's line covers.
inline QRectF answerLine(const QuizCardView& card, const QString& className)
{
    TvxTextField* field = card.pageText();
    const QTextDocument* doc = field->document();
    if (!doc)
        return {};
    for (const TvxTextFieldHtmlImporter::Element& e : field->elements()) {
        if (e.styleName.compare(className, Qt::CaseInsensitive) != 0)
            continue;
        QTextCursor cursor(const_cast<QTextDocument*>(doc));
        cursor.setPosition(e.start);
        return doc->documentLayout()->blockBoundingRect(cursor.block()).translated(0, -field->scrollPosition());
    }
    return {};
}

// Drags the card's text, as a finger would, until the answer's line shows whole.
inline void dragIntoView(const QuizCardView& card, const QString& className)
{
    TvxTextField* field = card.pageText();
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QRectF line = answerLine(card, className);
        qreal step = 0;
        if (line.bottom() > field->height())
            step = -std::min(line.bottom() - field->height() + 4, field->height() - 10.0);
        else if (line.top() < 0)
            step = std::min(-line.top() + 4, field->height() - 10.0);
        if (step == 0)
            return;
        const QPointF from = field->mapToGlobal(QPointF(field->width() / 2, step < 0 ? field->height() - 5 : 5));
        field->mouseDownHandler(from);
        field->mouseMoveHandler(from + QPointF(0, step));
        field->mouseUpHandler(from + QPointF(0, step));
    }
}

// "I", "C" or "U" by the colour the answer's line is drawn in, "-" when it is black.
inline QString markOf(const QImage& image, const QRect& band)
{
    if (band.isEmpty())
        return QStringLiteral("?");
    if (PixelProbe::countNear(image, RED, TOLERANCE, band) >= INK)
        return QStringLiteral("I");
    if (PixelProbe::countNear(image, BLUE, TOLERANCE, band) >= INK)
        return QStringLiteral("C");
    if (PixelProbe::countNear(image, GREEN, TOLERANCE, band) >= INK)
        return QStringLiteral("U");
    return QStringLiteral("-");
}

// The mark of every answer on the card, position A first ("I--C"), each dragged into view
// and read from a grab of the window.
inline QString marksOn(QWidget& window, const QuizCardView& card)
{
    TvxTextField* field = card.pageText();
    QString marks;
    for (int i = 0; i < storedOrder(card).size(); ++i) {
        const QString className = QuizCardHtml::answerClass(i);
        dragIntoView(card, className);
        const QRectF line = answerLine(card, className).intersected(QRectF(field->rect()));
        const QRect band(field->mapTo(&window, line.topLeft().toPoint()), line.size().toSize());
        marks += markOf(window.grab().toImage(), band);
    }
    return marks;
}

// What a person would expect: the chosen answer red unless right, the solution blue (green
// where it shows a question left out).
inline QString expectedMarks(const QuizCardView& card, int chosen, bool green)
{
    const int solution = solutionOf(card);
    QString marks;
    for (int id : storedOrder(card))
        marks += id == solution ? (green ? "U" : "C") : id == chosen ? "I" : "-";
    return marks;
}

}  // namespace CardMarks
