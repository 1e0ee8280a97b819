/*
 * Offers three count buttons for review notes and turns a press into a filter. showCounts takes
 * totals keyed by state name and refreshes captions and enabled states, the click handlers pass
 * the matching state to filterTapped, and arrange stacks the buttons in one column that shrinks to
 * fit.
 */
#include "RNBreakdownView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/view/ButtonGrid.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

namespace {
const double GAP = 20;
}  // namespace

RNBreakdownView::RNBreakdownView(IInputSink* data, QWidget* parent)
    : BreakdownView(data, JRVSuiteApplicationIdentity::JRV_NALVE, parent),
      _btnSeen(countButton(BlueButtonSkin::instance(), QStringLiteral("btnSeen"), Q::SEEN)),
      _btnUnseen(countButton(BlueButtonSkin::instance(), QStringLiteral("btnUnseen"), Q::UNSEEN)),
      _btnAll(countButton(BlueButtonSkin::instance(), QStringLiteral("btnAll"), Q::ALL))
{
}

void RNBreakdownView::btnSeen_clickHandler()
{
    filterTapped(Q::SEEN);
}

void RNBreakdownView::btnUnseen_clickHandler()
{
    filterTapped(Q::UNSEEN);
}

void RNBreakdownView::btnAll_clickHandler()
{
    filterTapped(Q::ALL);
}

void RNBreakdownView::showCounts(const QMap<QString, int>& totals)
{
    // A state missing from the map counts as 0, the default that QMap::value falls back to.
    const int seen = totals.value(Q::SEEN->name());
    const int unseen = totals.value(Q::UNSEEN->name());
    _btnSeen->setText(QStringLiteral("Seen: ") + QString::number(seen));
    _btnUnseen->setText(QStringLiteral("Unseen: ") + QString::number(unseen));
    // The total is the sum of the two states above: 3 seen and 5 unseen give "All: 8".
    _btnAll->setText(QStringLiteral("All: ") + QString::number(seen + unseen));
    // A choice with no notes behind it is disabled, so a press cannot ask for an empty set.
    _btnSeen->setEnabled(seen > 0);
    _btnUnseen->setEnabled(unseen > 0);
    _btnAll->setEnabled(seen + unseen > 0);
}

void RNBreakdownView::arrange(double scale)
{
    const ButtonGrid column{QSizeF(STANDARD_BUTTON_WIDTH, STANDARD_BUTTON_HEIGHT), GAP, 1};
    const QList<QWidget*> buttons{_btnSeen, _btnUnseen, _btnAll};
    // On a screen too flat for the column the buttons give way rather than leave it.
    const double s = column.fit(QSizeF(width() - 2 * GAP, height() - 2 * GAP), int(buttons.size()), scale);
    // Captions take the fitted scale rather than the requested one, so the text shrinks together
    // with its button.
    for (QWidget* b : buttons)
        scaleCaption(static_cast<SkinnedButton*>(b), s);
    column.place(buttons, QRectF(rect()), s);
}
