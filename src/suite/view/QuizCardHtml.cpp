/*
 * Turns a question's answers and their stored order into list HTML, and works out separately which
 * answers to mark. build and marks both name a position through answerClass, so a mark finds the
 * span written for the same position. The functions work only on their arguments and the constant
 * letter table.
 */
#include "QuizCardHtml.h"

namespace QuizCardHtml {

const QStringList ANSWER_LETTER{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

QString letterAt(qsizetype position)
{
    // A negative position also gives an empty string, so callers need no range check.
    return position >= 0 && position < ANSWER_LETTER.size() ? ANSWER_LETTER.at(position) : QString();
}

QString answerClass(qsizetype position)
{
    return QStringLiteral("answer") + letterAt(position);
}

namespace {
// The pointer leads into the caller's list and is valid only while that list is unchanged; null
// means no answer has the id.
const Answer* answerWithId(const QList<Answer>& answers, int id)
{
    for (const Answer& answer : answers)
        if (answer.id == id)
            return &answer;
    return nullptr;
}
}  // namespace

QString build(Kind kind, const Card& card, bool withCorrectAnswerLine)
{
    // A stored order shorter than the question's answers (content changed since it was
    // stored) must not be read past its end.
    const qsizetype items = kind == Kind::MultipleChoice ? card.answers.size() : card.order.size();
    QString html = card.questionText + QStringLiteral("<br/><ol>");
    // Stays empty when the solution is not found in the order, and the line then ends without a
    // letter.
    QString correctLetter;
    for (qsizetype i = 0; i < items; ++i) {
        // With answers 11, 12, 13 and the order 13, 11, multiple choice writes three items: 13 as
        // A, 11 as B and an empty C.
        const Answer* answer = i < card.order.size() ? answerWithId(card.answers, card.order.at(i)) : nullptr;
        // The final exam compares the stored id itself, so the letter is found even if the answer
        // is no longer in the card.
        const bool isSolution = kind == Kind::MultipleChoice ? answer && answer->id == card.solutionId
                                                             : card.order.at(i) == card.solutionId;
        if (isSolution)
            correctLetter = letterAt(i);
        html += QStringLiteral("<li><span class='") + answerClass(i) + QStringLiteral("'>")
                + (answer ? answer->text : QString()) + QStringLiteral("</span></li>");
    }
    html += QStringLiteral("</ol>");
    if (!withCorrectAnswerLine)
        return html;
    // The bold element stays open to the end of the text.
    const QString line = QStringLiteral("<br/><b>Correct Answer: ") + correctLetter;
    if (kind == Kind::FinalExam)
        return html + line;
    for (const Answer& answer : card.answers)
        if (answer.id == card.solutionId)
            html += line;
    return html;
}

QList<Marked> marks(const QList<int>& order, int selectedId, int solutionId, bool solutionUnanswered)
{
    QList<Marked> result;
    // Stops at the last letter, because later positions would all share the bare class "answer".
    for (qsizetype i = 0; i < order.size() && i < ANSWER_LETTER.size(); ++i) {
        const int id = order.at(i);
        // With the order 9, 7, choosing 7 when 9 is right marks B incorrect and A correct;
        // choosing 9 marks only A.
        if (id == selectedId && selectedId != solutionId)
            result.append({answerClass(i), Mark::Incorrect});
        if (id == solutionId)
            result.append({answerClass(i), solutionUnanswered ? Mark::Unanswered : Mark::Correct});
    }
    return result;
}

}  // namespace QuizCardHtml
