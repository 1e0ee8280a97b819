#include "ScoreSummaryView.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "controller/IScreenData.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/SummaryButtonSet.h"
#include "view/ScaleModeIdentity.h"
#include "view/UILayout.h"
#include "view/ViewAspect.h"
#include "view/skin/Artwork.h"
#include "view/skin/SkinnedButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {
const LayoutAlignment CENTRED{0.5, 0.5, 0.5, 0.5};
// Where the figures go in the summary picture's own 800 by 800: the top left corners of the
// answered, correct, incorrect and score boxes; each figure sits in the white part of its
// box, below the box's label band.
const QPointF BOXES[] = {{95, 215}, {415, 215}, {95, 465}, {415, 465}};
const QSizeF BOX(290, 215);
const double LABEL_BAND = 60;
// A figure's centre below its box's top.
const double FIGURE_CENTRE_Y = 125;
// The parts of the picture's drawing, shadows and strokes included, which the buttons leave
// free: the medal, the ribbon under it and the board.
const QRectF DRAWING[] = {{QPointF(343, 11), QPointF(459, 129)},
                          {QPointF(218.4, 134.9), QPointF(581.6, 186.9)},
                          {QPointF(55.5, 159.5), QPointF(744.5, 696)}};
// The frame picture and the width of its border, in its own units.
const QSizeF FRAME_SIZE(612, 792);
const double FRAME_BORDER = 30;
// Room left and right of a caption inside its button.
const int CAPTION_MARGIN = 6;

// Multiplying before the integer division matters, since 2 / 3 alone would be 0. A denominator of
// zero or less gives "0%".
QString percent(int numerator, int denominator)
{
    // Rounded down: two correct of three is 66%.
    return QString::number(denominator > 0 ? numerator * 100 / denominator : 0) + QLatin1Char('%');
}
}  // namespace

// With 6 correct, 2 incorrect and 2 unseen of 10 questions, multiple choice shows 8 answered, 2
// incorrect and 600 / 8 = 75%. The final exam shows 8 answered, 4 incorrect and 600 / 10 = 60%. A
// state missing from the totals counts as 0.
ScoreSummaryView::Figures ScoreSummaryView::figures(const QMap<QString, int>& totals, int questionCount, bool finalExam)
{
    const int c = totals.value(Q::CORRECT->name());
    const int i = totals.value(Q::INCORRECT->name());
    const int u = totals.value(Q::UNSEEN->name());
    Figures f;
    f.answered = QString::number(c + i);
    f.correct = QString::number(c);
    // The final exam counts a skipped question as incorrect.
    const int incorrect = finalExam ? i + u : i;
    f.incorrect = QString::number(incorrect);
    f.score = finalExam ? percent(c, questionCount) : percent(c, c + i);
    // Follows the incorrect figure as shown, so a final exam with skipped questions but no wrong
    // answers still enables this review.
    f.reviewIncorrectEnabled = incorrect > 0;
    return f;
}

ScoreSummaryView::ScoreSummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const QString& decoration,
                                   const QString& summary, bool finalExam, QWidget* parent)
    : SummaryView(data, app, decoration, parent), _finalExam(finalExam), _summary(picture(summary)),
      _statsGroup(new QWidget(this))
{
    _summary->setObjectName(QStringLiteral("summary"));
    raiseFrame();
    _statsGroup->setObjectName(QStringLiteral("statsGroup"));
    _statsGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    const char* names[] = {"answeredStat", "correctStat", "incorrectStat", "scoreStat"};
    for (const char* name : names) {
        auto* label = new QLabel(_statsGroup);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        _statLabels.append(label);
    }
    _vertButtons = buttonSet(QStringLiteral("vertButtons"), QString());
    _horizButtons = buttonSet(QStringLiteral("horizButtons"), QStringLiteral("Horiz"));
}

SummaryButtonSet* ScoreSummaryView::buttonSet(const QString& name, const QString& suffix)
{
    auto* set = new SummaryButtonSet(QSizeF(STANDARD_BTN_WIDTH, STANDARD_BTN_HEIGHT), this);
    set->setObjectName(name);
    const auto add = [&](const char* id, const std::function<void()>& onTap, QList<SkinnedButton*>& copies) {
        SkinnedButton* b = button(QLatin1String(id) + suffix, onTap);
        copies.append(b);
        set->addButton(b);
    };
    add(
        "btnReviewIncorrect", [this] { btnReviewIncorrect_clickHandler(); }, _reviewIncorrect);
    add(
        "btnReviewAll", [this] { btnReviewAll_clickHandler(); }, _reviewAll);
    if (_finalExam) {
        add(
            "btnLeave", [this] { closeTapped(); }, _quit);
    } else {
        add(
            "btnQuit", [this] { quitTapped(); }, _quit);
        add(
            "btnContinue", [this] { continueTapped(); }, _continue);
    }
    return set;
}

void ScoreSummaryView::btnReviewIncorrect_clickHandler()
{
    reviewTapped(Q::INCORRECT);
}

void ScoreSummaryView::btnReviewAll_clickHandler()
{
    reviewTapped(Q::ALL);
}

void ScoreSummaryView::onWillAppear()
{
    SummaryView::onWillAppear();
    _reviewIncorrectLabel = Resource::it().getString(B::REVIEW_INCORRECT->name());
    _reviewAllLabel = Resource::it().getString(B::REVIEW_ALL->name());
    for (SkinnedButton* b : _reviewIncorrect)
        b->setText(_reviewIncorrectLabel);
    for (SkinnedButton* b : _reviewAll)
        b->setText(_reviewAllLabel);
    // The final exam's one way out is captioned as the others' Quit.
    for (SkinnedButton* b : _quit)
        b->setText(_quitLabel);
    for (SkinnedButton* b : _continue)
        b->setText(_continueLabel);

    // Without screen data the colour keeps its last value; the initial 0 makes the figures black.
    if (IScreenData* screen = screenData())
        _statsColor = screen->backgroundColor();
    CommonModel* m = model();
    _stats = figures(m->sessionQuestionStateTotals(), m->sessionQuestionCount(), _finalExam);
    const QString texts[] = {_stats.answered, _stats.correct, _stats.incorrect, _stats.score};
    for (int i = 0; i < _statLabels.size(); ++i) {
        _statLabels[i]->setText(texts[i]);
        QPalette pal = _statLabels[i]->palette();
        pal.setColor(QPalette::WindowText, QColor(QRgb(_statsColor)));
        _statLabels[i]->setPalette(pal);
    }
    for (SkinnedButton* b : _reviewIncorrect)
        b->setEnabled(_stats.reviewIncorrectEnabled);
}

void ScoreSummaryView::layoutComponents()
{
    // Both aspects use the same rows, built afresh for each, because what differs between them,
    // the buttons and the figures' place, is set in onHasRotated.
    const auto rows = [this] {
        return QList<UILayout>{
            UILayout(myMask(), Scale::STRETCH, std::nullopt),    UILayout(background(), Scale::STRETCH, std::nullopt),
            UILayout(decoration(), Scale::FIT_OUTSIDE, CENTRED), UILayout(_summary, Scale::FIT_INSIDE, CENTRED),
            UILayout(frame(), Scale::STRETCH, std::nullopt),
        };
    };
    // The limit of 1 between the two aspects matches the W / H test in onHasRotated.
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList(rows());
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList(rows());
    _aspectsLayout = {portrait, landscape};
}

void ScoreSummaryView::onHasRotated()
{
    const double W = width();
    const double H = height();
    if (_originalSummaryWidth == 0) {
        const QSizeF natural = _summary->naturalSize();
        _originalSummaryWidth = natural.width();
        _originalSummaryHeight = natural.height();
        _statsGroup->resize(qRound(_originalSummaryWidth), qRound(_originalSummaryHeight));
    }
    const bool portrait = H > 0 && W / H < 1;
    const double m = portrait ? std::min(W, H) - 40 : std::min(W, H) + 100;
    _scale = m / STANDARD_MIN_WIDTH;
    _vertButtons->setVisible(portrait);
    _horizButtons->setVisible(!portrait);

    // The figures group covers the centred picture exactly, at the factor that fits it in.
    const double k = _originalSummaryWidth > 0 && _originalSummaryHeight > 0
                         ? std::min(W / _originalSummaryWidth, H / _originalSummaryHeight)
                         : 0;
    const QSizeF stats(_originalSummaryWidth * k, _originalSummaryHeight * k);
    UILayout::setExactGeometry(
        _statsGroup, QRectF((W - stats.width()) / 2, (H - stats.height()) / 2, stats.width(), stats.height()));
    placeStats();

    // The buttons keep clear of the drawing, inside the frame (stretched over the screen) where
    // that shows them as large, at their scale where the room allows.
    const double insetX = W * FRAME_BORDER / FRAME_SIZE.width();
    const double insetY = H * FRAME_BORDER / FRAME_SIZE.height();
    const QRectF inside(insetX, insetY, std::max(0.0, W - 2 * insetX), std::max(0.0, H - 2 * insetY));
    QList<QRectF> drawing;
    for (const QRectF& part : DRAWING)
        drawing << QRectF(_statsGroup->pos() + part.topLeft() * k, part.size() * k);
    SummaryButtonSet* set = portrait ? _vertButtons : _horizButtons;
    UILayout::setExactGeometry(set, QRectF(0, 0, W, H));
    set->setScale(_scale);
    set->setRoom(drawing, inside);
    const QSizeF size = set->appliedSize();
    const double captionScale = std::min(size.width() / STANDARD_BTN_WIDTH, size.height() / STANDARD_BTN_HEIGHT);
    for (QWidget* b : set->buttons()) {
        auto* button = static_cast<SkinnedButton*>(b);
        scaleCaption(button, captionScale);
        // A long caption on a narrow button comes down to the button's width.
        QFont f = button->font();
        while (f.pixelSize() > 6
               && QFontMetrics(f).horizontalAdvance(button->text()) > size.width() - 2 * CAPTION_MARGIN)
            f.setPixelSize(f.pixelSize() - 1);
        button->setFont(f);
    }
}

void ScoreSummaryView::placeStats()
{
    // Taken from the group's width as placed, in whole pixels, so the figures follow the group
    // itself.
    const double k = _originalSummaryWidth > 0 ? _statsGroup->width() / _originalSummaryWidth : 0;
    for (int i = 0; i < _statLabels.size(); ++i) {
        QLabel* label = _statLabels[i];
        // The height is twice the way from the label band to the figure's centre, 2 * (125 - 60) =
        // 130, so centred text lands 125 below the box's top.
        const QRectF white(BOXES[i].x(), BOXES[i].y() + LABEL_BAND, BOX.width(), 2 * (FIGURE_CENTRE_Y - LABEL_BAND));
        UILayout::setExactGeometry(label, QRectF(white.topLeft() * k, white.size() * k));
        QFont f = label->font();
        // Kept at 1 or more, because QFont does not accept a pixel size of 0.
        f.setPixelSize(std::max(1, qRound(STATS_FONT_SIZE * k)));
        f.setBold(true);
        label->setFont(f);
    }
}
