#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The HTML of a question or answer card: the question's text, then its answers as a numbered
// list in the session's stored order, each in a span whose class names its letter, so that
// the text field can mark an answer and tell an answer's start when it places acronyms; the
// question card may end with the correct letter.
namespace QuizCardHtml {

// Position i of an answer order carries letter i.
extern const QStringList ANSWER_LETTER;

// The letter of a position; "" past the last letter.
QString letterAt(qsizetype position);
// The class of the answer at a position: "answer" and its letter.
QString answerClass(qsizetype position);

enum class Kind {
    // One item per answer of the question; the correct-answer line once for each answer that
    // is the solution.
    MultipleChoice,
    // One item per entry of the stored order; the correct-answer line exactly once.
    FinalExam,
};

struct Answer {
    int id;
    QString text;  // HTML
};

struct Card {
    QString questionText;
    QList<Answer> answers;  // in their stored ordinal order
    QList<int> order;       // answer ids, position 0 (A) first
    int solutionId = 0;
};

// A position of the order that is missing, or that names no answer of the question, gives an
// empty item that keeps its letter.
QString build(Kind kind, const Card& card, bool withCorrectAnswerLine);

// The marks of an answer card.
enum class Mark { Incorrect, Correct, Unanswered };
struct Marked {
    QString className;
    Mark mark;
};
// For each position of the order: the chosen answer red unless it is the solution, the
// solution blue, or green where the card shows an answer left out. Positions past the last
// letter have no class of their own and are left alone.
QList<Marked> marks(const QList<int>& order, int selectedId, int solutionId, bool solutionUnanswered);

}  // namespace QuizCardHtml
