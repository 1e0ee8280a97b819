/*
 * Holds what multiple-choice and final-exam cards share, with one static table per app for what
 * differs. showQuestion reads the current question and its stored answer order from the app's
 * model, has QuizCardHtml turn them into HTML and hands that to the text field. The order stays in
 * _answerOrder, from which ReviewAnswerView later works out its marks, so the card must be filled
 * before it is marked.
 */
#include "QuizCardView.h"

#include "IdentityAliases.h"
#include "suite/Config.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"

const QuizCardView::Cards& QuizCardView::multipleChoice()
{
    // Built on the first call and kept until the program ends, since each view holds only a
    // reference to its table.
    static const Cards cards{
        .app = JRVSuiteStudyApp::multipleChoice(),
        .kind = QuizCardHtml::Kind::MultipleChoice,
        .questionState = TS::MC_QUESTION,
        .answerState = TS::MC_ANSWER,
        .reviewState = TS::MC_ANSWER_REVIEW,
        .answerLogLocation = QStringLiteral("MCAnswerView: selectedId ="),
        .hasCounters = true,
        .examToolbar = false,
        .leftOutGreenOnlyInReview = false,
    };
    return cards;
}

const QuizCardView::Cards& QuizCardView::finalExam()
{
    // Outside a review, a selected id of 0 leaves the solution blue here, while multiple choice
    // turns it green.
    static const Cards cards{
        .app = JRVSuiteStudyApp::finalExam(),
        .kind = QuizCardHtml::Kind::FinalExam,
        .questionState = TS::FE_QUESTION,
        .answerState = TS::FE_ANSWER,
        .reviewState = TS::FE_ANSWER_REVIEW,
        .answerLogLocation = QStringLiteral("FEAnswerView: selectedId ="),
        .hasCounters = false,
        .examToolbar = true,
        .leftOutGreenOnlyInReview = true,
    };
    return cards;
}

QuizCardView::QuizCardView(IInputSink* data, const Cards& cards, const JRVSuiteToolbarStateIdentity* state,
                           const QString& directionsArtwork, QWidget* parent)
    : StudyPageView(data, state, directionsArtwork, QStringLiteral("questionText"), parent), _cards(cards)
{
}

CommonModel& QuizCardView::model() const
{
    return _cards.app.model();
}

bool QuizCardView::isInReview() const
{
    return _cards.app.quiz->isInReview();
}

QuestionData QuizCardView::showQuestion(bool withAcronyms, bool withCorrectAnswerLine)
{
    showContent();
    QuestionData question = model().currentQuestion();
    if (withAcronyms)
        applyAcronyms();
    // Kept so that the marks use the very order the HTML was built from.
    _answerOrder = model().answerOrder(question.questionId());
    QuizCardHtml::Card card{question.questionText(), {}, _answerOrder, question.solutionId()};
    // The sequence here does not set the letters: with an order of 7, 5 answer 7 gets A.
    for (const AnswerData& answer : question.distractors())
        card.answers.append({answer.answerId(), answer.answer()});
    const QString html = QuizCardHtml::build(_cards.kind, card, withCorrectAnswerLine);
    // The list font first, so that the letters' indent suits the text.
    applyTextFormat(true);
    pageText()->setHtmlText(html);
    return question;
}

void QuizCardView::setQuestionLines(const QuestionData& question)
{
    setChapterLine(question.chapterId());
    setPageLine(question.pageRef());
}

QString QuizCardView::studyTitle() const
{
    const CommonModel& m = model();
    if (isInReview() && m.reviewType() == JRVSuiteQuestionStateIdentity::INCORRECT) {
        const int position = m.currentReviewIncorrectIndex();
        // The index counts from 1, so zero or less has no place to show.
        if (position <= 0)
            return QString();
        const QMap<QString, int> totals = m.sessionQuestionStateTotals();
        return placeTitle(position - 1, totals.value(QStringLiteral("I")) + totals.value(QStringLiteral("U")));
    }
    return StudyPageView::studyTitle();
}

// ReviewAnswerView asks this only where examToolbar is set.
bool QuizCardView::examButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    if (button == B::SUBMIT)
        return !isInReview();
    if (button == B::CLOSE)
        return isInReview();
    return true;
}
