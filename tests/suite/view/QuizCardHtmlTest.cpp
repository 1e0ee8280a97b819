// The card HTML of the question and answer cards, for stored orders that match the question's
// answers, fall short of them or name answers it no longer has.
#include "suite/view/QuizCardHtml.h"

#include <gtest/gtest.h>

using QuizCardHtml::Kind;

namespace {
// Checks the two results of QuizCardHtml that have to agree: the HTML that build makes of a
// question, its answers and a stored order, and the list of class names that marks gives for the
// choice and the solution. Both name an answer by the letter of its position in the order, as in
// "answerB", and not by its id. The tables feed one test body each, and small helpers put the
// expected HTML together from the same pieces for nearly every case.
const QString Q = QStringLiteral("<p>Which?</p>");

// The ids start at 11, so an id can't be mistaken for a position: the order {13, 11} must list a3
// and then a1. A count of zero gives an empty list.
QList<QuizCardHtml::Answer> answers(int count)
{
    QList<QuizCardHtml::Answer> list;
    for (int i = 1; i <= count; ++i)
        list.append({10 + i, QStringLiteral("a%1").arg(i)});
    return list;
}

// An empty letter leaves the class as plain "answer", and an empty text leaves an empty span. Both
// values go in with one arg call, so a percent sign in the text isn't taken for a placeholder.
QString li(const QString& letter, const QString& text)
{
    return QStringLiteral("<li><span class='answer%1'>%2</span></li>").arg(letter, text);
}

// Without a tail the card ends at the list, which is how a card with no correct-answer line is
// expected.
QString card(const QStringList& items, const QString& tail = QString())
{
    return Q + QStringLiteral("<br/><ol>") + items.join(QString()) + QStringLiteral("</ol>") + tail;
}

// The cases append the letter to this. Used alone, it is the line for a solution that has no
// letter.
const QString CORRECT = QStringLiteral("<br/><b>Correct Answer: ");

struct HtmlCase {
    const char* name;
    Kind kind;
    int answerCount;  // answers 11, 12, ... with texts a1, a2, ...
    // Answer ids in the order they are listed, not positions. It may be shorter or longer than the
    // answers, or hold an id that none of them has.
    QList<int> order;
    // An answer id as well; 0 means that no solution is stored.
    int solutionId;
    bool cheats;
    QString expected;
};
// GoogleTest finds this by the type's namespace, so it must stay beside HtmlCase. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const HtmlCase& c, std::ostream* os)
{
    *os << c.name;
}
}  // namespace

// Its tests are registered as "Orders/CardHtml", so the plain TEST further down can use the name
// CardHtml too.
class CardHtml : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(CardHtml, ListsTheStoredOrderWithItsLetters)
{
    const HtmlCase& c = GetParam();
    EXPECT_EQ(QuizCardHtml::build(c.kind, {Q, answers(c.answerCount), c.order, c.solutionId}, c.cheats), c.expected);
}

// In the first case answer 14 is third in {13, 11, 14, 12}, so the letter is C. The two kinds
// differ in length: for the order {12, 11} with four answers, multiple choice gives four items and
// the exam two. They also differ when no solution is stored: the exam keeps the line without a
// letter.
INSTANTIATE_TEST_SUITE_P(
    Orders, CardHtml,
    ::testing::Values(
        // Spelled out once: single quotes, and the bold element left open.
        HtmlCase{"FullWithCheats",
                 Kind::MultipleChoice,
                 4,
                 {13, 11, 14, 12},
                 14,
                 true,
                 QStringLiteral("<p>Which?</p><br/><ol><li><span class='answerA'>a3</span></li>"
                                "<li><span class='answerB'>a1</span></li><li><span class='answerC'>a4</span></li>"
                                "<li><span class='answerD'>a2</span></li></ol><br/><b>Correct Answer: C")},
        HtmlCase{"FullWithoutCheats",
                 Kind::MultipleChoice,
                 4,
                 {13, 11, 14, 12},
                 14,
                 false,
                 card({li("A", "a3"), li("B", "a1"), li("C", "a4"), li("D", "a2")})},
        // One item per answer: the positions the order lacks are empty and keep their letters.
        HtmlCase{"ShortOrder",
                 Kind::MultipleChoice,
                 4,
                 {12, 11},
                 11,
                 true,
                 card({li("A", "a2"), li("B", "a1"), li("C", ""), li("D", "")}, CORRECT + "B")},
        // The solution among the answers but not in the order: the line without a letter.
        HtmlCase{"ShortOrderWithoutTheSolution",
                 Kind::MultipleChoice,
                 4,
                 {12, 11},
                 14,
                 true,
                 card({li("A", "a2"), li("B", "a1"), li("C", ""), li("D", "")}, CORRECT)},
        // No solution stored: no line at all.
        HtmlCase{"NoSolution", Kind::MultipleChoice, 2, {11, 12}, 0, true, card({li("A", "a1"), li("B", "a2")})},
        HtmlCase{"AnEntryNamingNoAnswer",
                 Kind::MultipleChoice,
                 3,
                 {11, 99, 13},
                 13,
                 false,
                 card({li("A", "a1"), li("B", ""), li("C", "a3")})},
        HtmlCase{"SixAnswers",
                 Kind::MultipleChoice,
                 6,
                 {16, 15, 14, 13, 12, 11},
                 11,
                 true,
                 card({li("A", "a6"), li("B", "a5"), li("C", "a4"), li("D", "a3"), li("E", "a2"), li("F", "a1")},
                      CORRECT + "F")},
        // The final exam lists the stored order, and names the correct letter exactly once.
        HtmlCase{"ExamShortOrder",
                 Kind::FinalExam,
                 4,
                 {12, 11},
                 11,
                 true,
                 card({li("A", "a2"), li("B", "a1")}, CORRECT + "B")},
        HtmlCase{"ExamSolutionNotInTheOrder",
                 Kind::FinalExam,
                 4,
                 {12, 11},
                 14,
                 true,
                 card({li("A", "a2"), li("B", "a1")}, CORRECT)},
        HtmlCase{
            "ExamNoSolution", Kind::FinalExam, 2, {11, 12}, 0, true, card({li("A", "a1"), li("B", "a2")}, CORRECT)},
        HtmlCase{"ExamLongerOrderThanAnswers",
                 Kind::FinalExam,
                 2,
                 {11, 12, 13, 14, 15},
                 12,
                 false,
                 card({li("A", "a1"), li("B", "a2"), li("C", ""), li("D", ""), li("E", "")})},
        HtmlCase{"ExamSixEntries",
                 Kind::FinalExam,
                 6,
                 {11, 12, 13, 14, 15, 16},
                 16,
                 false,
                 card({li("A", "a1"), li("B", "a2"), li("C", "a3"), li("D", "a4"), li("E", "a5"), li("F", "a6")})}),
    [](const auto& info) { return std::string(info.param.name); });

// Past "Z" a position has no letter: its span is of class "answer" alone.
TEST(CardHtml, APositionPastTheLastLetterHasNoLetter)
{
    // The ids 11 to 38 in their own order, so the solution 38 stands at position 27, counted from
    // 0, two places past "Z".
    QList<int> order;
    for (int i = 1; i <= 28; ++i)
        order << 10 + i;
    const QString html = QuizCardHtml::build(Kind::MultipleChoice, {Q, answers(28), order, 38}, true);
    EXPECT_TRUE(html.contains(li("Z", "a26")));
    // The pieces are joined so that the search also proves these two items are neighbours and end
    // the list.
    EXPECT_TRUE(html.contains(li("", "a27") + li("", "a28") + QStringLiteral("</ol>")));
    EXPECT_TRUE(html.endsWith(CORRECT));
    // Positions count from 0, so "Z" is 25 and 26 is the first without a letter. A search that
    // finds nothing gives -1, and that must give no letter either.
    EXPECT_EQ(QuizCardHtml::letterAt(26), QString());
    EXPECT_EQ(QuizCardHtml::letterAt(-1), QString());
}

namespace {
struct MarkCase {
    const char* name;
    // The id of the chosen answer, 0 when the question was left out.
    int selected;
    bool unanswered;       // the card shows the solution as left out
    QStringList expected;  // "class:mark" with I, C or U
};
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}
}  // namespace

class CardMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CardMarks, MarkTheChoiceAndTheSolution)
{
    const MarkCase& c = GetParam();
    QStringList got;
    // The order is fixed for all cases and the solution is 9, at position 3, hence "answerD". The
    // choice 17 is at position 1, hence "answerB".
    for (const QuizCardHtml::Marked& m : QuizCardHtml::marks({41, 17, 23, 9}, c.selected, 9, c.unanswered))
        got << m.className + QLatin1Char(':')
                   + (m.mark == QuizCardHtml::Mark::Incorrect ? "I"
                      : m.mark == QuizCardHtml::Mark::Correct ? "C"
                                                              : "U");
    // The lists are compared in order, so the mark of a wrong choice has to come before that of
    // the solution.
    EXPECT_EQ(got, c.expected);
}

// A right choice gives one mark, not one for the choice and another for the solution. The two
// cases without a choice differ only in the flag, which turns C into U. A choice that the order
// doesn't hold gets no mark, and the solution is still marked.
INSTANTIATE_TEST_SUITE_P(Choices, CardMarks,
                         ::testing::Values(MarkCase{"WrongChoice", 17, false, {"answerB:I", "answerD:C"}},
                                           MarkCase{"RightChoice", 9, false, {"answerD:C"}},
                                           MarkCase{"NoChoice", 0, true, {"answerD:U"}},
                                           MarkCase{"NoChoiceShownBlue", 0, false, {"answerD:C"}},
                                           MarkCase{"ChoiceOutsideTheOrder", 77, false, {"answerD:C"}}),
                         [](const auto& info) { return std::string(info.param.name); });
