/*
 * Shows four filter buttons with their question counts and a two-segment bar for the study order.
 * The constructor builds two parallel button lists, and showCounts writes the same captions and
 * enabled state into both, reads the stored order and then calls arrange. That call comes last
 * because the layout measures the captions. A tap on a count button handler goes to filterTapped
 * with the matching state, while a pick on the bar goes to onOrderChanged, which changes
 * _isShuffled only after the setting was saved.
 */
#include "OrderedBreakdownView.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/view/ButtonGrid.h"
#include "suite/view/ScreenButton.h"
#include "view/ErrorBoundary.h"
#include "view/UILayout.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"
#include "view/skin/SkinnedButtonBar.h"

#include <algorithm>
#include <climits>

namespace {
const double GAP = 16;
// The order bar at scale 1: two segments of the blue face.
const QSizeF BAR_SIZE(400, 50);
const int BAR_CAPTION_SIZE = 24;
// The check and cross faces carry their emblem in the left 80 of their 280, with a little room.
const double EMBLEM_WIDTH = 84;
const int SMALLEST_CAPTION_SIZE = 12;
// Holds no alpha bits; QColor built from a QRgb ignores alpha, so the caption is opaque.
const QRgb BAR_CAPTION_COLOR = 0x002B4E;

// These values index the skins, names, labels and enabled arrays and both button lists, so GOOD
// must stay 0, ALL must stay last and the arrays must keep the same order.
enum Count { GOOD, BAD, UNSEEN, ALL };

const JRVSuiteQuestionStateIdentity* filterOf(int count)
{
    switch (count) {
    case GOOD:
        return Q::CORRECT;
    case BAD:
        return Q::INCORRECT;
    case UNSEEN:
        return Q::UNSEEN;
    default:
        return Q::ALL;
    }
}

QString text(const QString& key)
{
    return Resource::it().getString(key);
}
}  // namespace

OrderedBreakdownView::OrderedBreakdownView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const Texts& texts,
                                           QWidget* parent)
    : BreakdownView(data, app, parent), _texts(texts), _vertButtons(new QWidget(this)),
      _horizButtons(new QWidget(this)), _orderBar(new SkinnedButtonBar(BlueButtonBarSkin::instance(), {}, this))
{
    _vertButtons->setObjectName(QStringLiteral("vertButtons"));
    _horizButtons->setObjectName(QStringLiteral("horizButtons"));
    _orderBar->setObjectName(QStringLiteral("orderBar"));
    makeCopies(_vertButtons, _vert, QStringLiteral("btnVert"));
    makeCopies(_horizButtons, _horiz, QStringLiteral("btnHoriz"));
    _horizButtons->hide();
    connect(_orderBar, &SkinnedButtonBar::selectionChanged, this, &OrderedBreakdownView::onOrderChanged);
}

void OrderedBreakdownView::makeCopies(QWidget* group, QList<SkinnedButton*>& copies, const QString& prefix)
{
    // The last two share the plain blue skin, and arrange compares against that instance to tell
    // which buttons carry no emblem.
    const ButtonSkin* skins[] = {CheckBlueButtonSkin::instance(), RedXBlueButtonSkin::instance(),
                                 BlueButtonSkin::instance(), BlueButtonSkin::instance()};
    const char* names[] = {"Good", "Bad", "Unseen", "All"};
    for (int count = GOOD; count <= ALL; ++count) {
        SkinnedButton* b = countButton(skins[count], prefix + QLatin1String(names[count]), filterOf(count));
        // As a child of the group, a button is positioned relative to the group's corner and is
        // shown or hidden with it.
        b->setParent(group);
        copies.append(b);
    }
}

void OrderedBreakdownView::btnGood_clickHandler()
{
    filterTapped(Q::CORRECT);
}

void OrderedBreakdownView::btnBad_clickHandler()
{
    filterTapped(Q::INCORRECT);
}

void OrderedBreakdownView::btnUnseen_clickHandler()
{
    filterTapped(Q::UNSEEN);
}

void OrderedBreakdownView::btnAll_clickHandler()
{
    filterTapped(Q::ALL);
}

void OrderedBreakdownView::showCounts(const QMap<QString, int>& totals)
{
    // QMap::value gives 0 for a missing key, so a state without an entry counts as no questions.
    const int c = totals.value(Q::CORRECT->name());
    const int i = totals.value(Q::INCORRECT->name());
    const int u = totals.value(Q::UNSEEN->name());
    // Seen questions have no button of their own but belong to the total: 3 correct, 2 incorrect,
    // 4 unseen and 1 seen give 10 for All, although the other buttons add up to 9.
    const int total = c + i + u + totals.value(Q::SEEN->name());
    // The padding function may be null, which means captions without leading spaces; arrange then
    // uses a left margin to keep them off the emblem.
    const auto pad = [this](int n) { return _texts.padding ? _texts.padding(n) : QString(); };
    const QString separator = QStringLiteral(": ");
    _goodLabel = pad(c) + text(_texts.goodKey) + separator + QString::number(c);
    _badLabel = pad(i) + text(_texts.badKey) + separator + QString::number(i);
    _unseenLabel = text(QStringLiteral("button.unseen")) + separator + QString::number(u);
    _allLabel = text(QStringLiteral("button.all")) + separator + QString::number(total);
    _buttonNames = {text(QStringLiteral("button.inOrder")), text(_texts.shuffledKey)};
    // The bar is constructed without labels, so they are set before an index is selected and
    // before arrange styles the segments.
    _orderBar->setLabels(_buttonNames);

    const QString labels[] = {_goodLabel, _badLabel, _unseenLabel, _allLabel};
    // A count of zero disables its button, so an empty set of questions cannot be chosen.
    const bool enabled[] = {c > 0, i > 0, u > 0, total > 0};
    for (const QList<SkinnedButton*>* copies : {&_vert, &_horiz}) {
        for (int count = GOOD; count <= ALL; ++count) {
            copies->at(count)->setText(labels[count]);
            copies->at(count)->setEnabled(enabled[count]);
        }
    }
    // The stored order, shown without being written back.
    _isShuffled = AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::QUESTION_SET_SORT_ORDER)
                  == Order::SHUFFLED->name();
    // Any stored value other than the shuffled name, an empty one included, shows as in order.
    _orderBar->setSelectedIndex(_isShuffled ? 1 : 0);
    // New counts change the caption lengths, so the sizes are fitted again.
    arrange(scale());
}

void OrderedBreakdownView::onOrderChanged(int index)
{
    const Order* order = index == 0 ? Order::SEQUENTIAL : Order::SHUFFLED;
    // The result decides what happens next: true lets _isShuffled follow the pick, false leaves it
    // as it was and moves the bar back to it.
    const bool saved = ErrorBoundary::run(location("onOrderChanged"), [order] {
        AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::QUESTION_SET_SORT_ORDER, order->name());
    });
    if (saved)
        _isShuffled = order == Order::SHUFFLED;
    else
        _orderBar->setSelectedIndex(_isShuffled ? 1 : 0);  // the bar keeps showing what is stored
}

int OrderedBreakdownView::captionClearOfEmblem(const SkinnedButton* button, double scale) const
{
    // The leading spaces move the centred caption right; where a long caption would still
    // reach the emblem it is drawn smaller.
    const QString caption = button->text();
    // The caption ends in a digit, so trimmed() takes off only the leading spaces and the
    // difference in length is their number.
    const QString leading = caption.left(caption.size() - caption.trimmed().size());
    const double width = STANDARD_BUTTON_WIDTH * scale;
    QFont f = button->font();
    // A size already at or below the smallest is returned as it is, even if the text still reaches
    // the emblem. The font needs a pixel size, since pixelSize() is -1 for a font set in points
    // and the loop would not run.
    while (f.pixelSize() > SMALLEST_CAPTION_SIZE) {
        const QFontMetricsF fm(f);
        // The left side is where the visible text begins. At scale 1 and a width of 280, a caption
        // 180 wide with 30 of leading spaces begins at 50 + 30 = 80, short of 84, so the next
        // smaller size is tried.
        if ((width - fm.horizontalAdvance(caption)) / 2 + fm.horizontalAdvance(leading) >= EMBLEM_WIDTH * scale)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    return f.pixelSize();
}

void OrderedBreakdownView::arrange(double scale)
{
    // The height test avoids dividing by zero before the view has a size. A square view has a
    // ratio of exactly 1 and counts as landscape.
    const bool portrait = height() > 0 && double(width()) / height() < 1;
    _vertButtons->setVisible(portrait);
    _horizButtons->setVisible(!portrait);
    // Only the visible group is laid out; the other keeps its old geometry until the orientation
    // changes and arrange runs again.
    QWidget* group = portrait ? _vertButtons : _horizButtons;
    const QList<SkinnedButton*>& copies = portrait ? _vert : _horiz;

    // The column of four in portrait, two columns of two side by side in landscape, with the
    // order bar below; a screen too small for them at the scale has them give way.
    const ButtonGrid grid{QSizeF(STANDARD_BUTTON_WIDTH, STANDARD_BUTTON_HEIGHT), GAP, portrait ? 1 : 2};
    // Measured at scale 1 so that the room available divided by it gives a scale directly.
    const QSizeF atOne = grid.blockSize(int(copies.size()), 1);
    const QSizeF whole(std::max(atOne.width(), BAR_SIZE.width()), atOne.height() + 2 * GAP + BAR_SIZE.height());
    // The smallest of the three wins, leaving a margin of GAP on each side. A block 400 wide in a
    // view 352 wide allows at most (352 - 32) / 400 = 0.8, whatever scale was asked for.
    const double s = std::min({scale, (width() - 2 * GAP) / whole.width(), (height() - 2 * GAP) / whole.height()});
    const QSizeF block = grid.blockSize(int(copies.size()), s);
    const double top = (height() - whole.height() * s) / 2;
    UILayout::setExactGeometry(group, QRectF((width() - block.width()) / 2, top, block.width(), block.height()));
    QList<QWidget*> buttons;
    // Stays at this value when there is no padding, so the later minimum leaves the fonts alone.
    int emblemCaption = INT_MAX;
    for (SkinnedButton* b : copies) {
        // Must come before captionClearOfEmblem, which starts from the button's current font and
        // only makes it smaller.
        scaleCaption(b, s);
        buttons.append(b);
        if (b->skin() == BlueButtonSkin::instance())
            continue;
        // Captions without leading spaces are centred in the room right of the emblem.
        b->setContentsMargins(_texts.padding ? 0 : qRound(EMBLEM_WIDTH * s), 0, 0, 0);
        if (_texts.padding)
            emblemCaption = std::min(emblemCaption, captionClearOfEmblem(b, s));
    }
    // Both emblem buttons keep one caption size.
    for (SkinnedButton* b : {copies[GOOD], copies[BAD]}) {
        // If one caption fits at 20 and the other only at 17, both are drawn at 17.
        QFont f = b->font();
        f.setPixelSize(std::min(f.pixelSize(), emblemCaption));
        b->setFont(f);
    }
    // The rectangle starts at 0, 0 because the buttons are children of the group, which is already
    // placed in the view.
    grid.place(buttons, QRectF(QPointF(0, 0), block), s);

    const QSizeF bar = BAR_SIZE * s;
    // Repeats the parts of whole: the block, two gaps, then the bar. Changing the spacing in one
    // place needs the same change in the other, or the column is no longer centred.
    UILayout::setExactGeometry(
        _orderBar, QRectF((width() - bar.width()) / 2, top + block.height() + 2 * GAP * s, bar.width(), bar.height()));
    for (int i = 0; i < _orderBar->count(); ++i) {
        SkinnedButton* segment = _orderBar->segment(i);
        ScreenButton::scaleCaption(segment, BAR_CAPTION_SIZE, s);
        QPalette pal = segment->palette();
        pal.setColor(QPalette::ButtonText, QColor(BAR_CAPTION_COLOR));
        segment->setPalette(pal);
    }
}
