#include "AppToolbars.h"

#include "suite/toolbar/ViewToolbar.h"
#include "view/skin/SkinnedButton.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <utility>

// The layout: the shell's scale, and the rows placed over the areas, their room shared out,
// the title fitted between the buttons beside it and the taps let through between buttons.

double AppToolbars::scaleFor(const QSize& window)
{
    const bool turned = window.width() >= window.height();
    const double w = turned ? DESIGN_HEIGHT : DESIGN_WIDTH;
    const double h = turned ? DESIGN_WIDTH : DESIGN_HEIGHT;
    return std::min({1.0, window.width() / w, window.height() / h});
}

int AppToolbars::scaled(int designSize) const
{
    return std::max(1, qRound(designSize * _scale));
}

void AppToolbars::applyScale()
{
    for (QWidget* area : {_topToolbar, _bottomToolbar})
        area->setFixedHeight(scaled(TOOLBAR_HEIGHT));
    for (const ViewToolbarElement& e : _elements)
        e.applyScale(_scale);
    for (QWidget* c : _topContainers + _bottomContainers) {
        c->layout()->setContentsMargins(scaled(ROW_MARGIN), 0, scaled(ROW_MARGIN), 0);
        c->layout()->setSpacing(scaled(ROW_SPACING));
    }
    for (QWidget* w : std::as_const(_components)) {
        int fontSize = 0;
        if (auto* b = qobject_cast<SkinnedButton*>(w)) {
            fontSize = CAPTION_SIZE;
            b->setLabelScale(_scale);
        } else if (qobject_cast<QLabel*>(w)) {
            fontSize = TOOLBAR_LABEL_SIZE;
        }
        if (fontSize > 0) {
            QFont f = w->font();
            f.setPixelSize(scaled(fontSize));
            w->setFont(f);
        }
        if (auto it = _designWidths.constFind(w); it != _designWidths.constEnd()) {
            if (it->fixed)
                w->setFixedWidth(scaled(it->width));
            else
                w->setMaximumWidth(scaled(it->width));
        }
    }
}

int AppToolbars::overhang() const
{
    // The row's padding, but never less than its tallest element needs once sizes are rounded.
    return std::max(scaled(-ViewToolbar::VERTICAL_PADDING),
                    (scaled(ViewToolbarElement::BOTTOM_BUTTON_SIZE) - scaled(TOOLBAR_HEIGHT) + 1) / 2);
}

void AppToolbars::placeContainers()
{
    const int overhang = this->overhang();
    const QRect window = _host->rect();
    for (const auto& [area, containers] :
         {std::pair{_topToolbar, &_topContainers}, std::pair{_bottomToolbar, &_bottomContainers}}) {
        const QRect a = area->geometry();
        QRect row(a.x(), a.y() + scaled(ROW_TOP) - overhang, a.width(), a.height() + 2 * overhang);
        // An element never passes the window's edge: a row there stands out on the screen's
        // side instead, and its labels keep their text where the row would have put it.
        int shift = 0;
        if (row.top() < window.top())
            shift = window.top() - row.top();
        else if (row.bottom() > window.bottom())
            shift = window.bottom() - row.bottom();
        row.translate(0, shift);
        if (area == _bottomToolbar) {
            const int cover = area->isHidden() ? 0 : std::max(0, a.top() - row.top());
            if (cover != _bottomCover) {
                _bottomCover = cover;
                emit bottomCoverChanged(cover);
            }
        }
        for (QWidget* c : *containers) {
            c->setGeometry(row);
            c->raise();
            const QMargins text(0, std::max(0, -2 * shift), 0, std::max(0, 2 * shift));
            for (QLabel* l : c->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->contentsMargins() != text)
                    l->setContentsMargins(text);
        }
    }
    arrangeRows();
}

void AppToolbars::arrangeRows()
{
    shareRows();
    fitTitle();
    updateMasks();
    matchCaptions();
}

void AppToolbars::matchCaptions()
{
    for (QWidget* c : _topContainers + _bottomContainers) {
        if (c->isHidden())
            continue;
        // Captions of one full size share the smallest size any of them needs to fit its
        // button, so that a long caption drawn smaller never stands beside a larger twin.
        QHash<int, QList<SkinnedButton*>> bySize;
        for (SkinnedButton* b : c->findChildren<SkinnedButton*>(Qt::FindDirectChildrenOnly))
            if (!b->isHidden() && b->skin())
                bySize[QFontInfo(b->labelFont()).pixelSize()].append(b);
        for (auto it = bySize.cbegin(); it != bySize.cend(); ++it) {
            int smallest = it.key();
            for (SkinnedButton* b : it.value())
                smallest = std::min(smallest, b->fittedCaptionSize());
            for (SkinnedButton* b : it.value())
                b->setCaptionSizeLimit(smallest < it.key() ? smallest : 0);
        }
    }
}

void AppToolbars::shareRows()
{
    for (QWidget* c : _topContainers + _bottomContainers) {
        if (c->isHidden())
            continue;
        auto* row = static_cast<QHBoxLayout*>(c->layout());
        QList<SkinnedButton*> sharing;
        int room = c->width() - 2 * scaled(ROW_MARGIN);
        int placed = 0;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            if (!w || (w->isHidden() && !w->sizePolicy().retainSizeWhenHidden()))
                continue;
            ++placed;
            auto* b = qobject_cast<SkinnedButton*>(w);
            if (b && !_designWidths.value(w).fixed)
                sharing.append(b);
            else
                room -= w->maximumWidth();
        }
        if (sharing.isEmpty())
            continue;
        room -= scaled(ROW_SPACING) * (placed - 1);
        // Even shares while every caption fits its share; else a long caption takes more at
        // the expense of the short ones, halfway between even shares and shares by caption.
        const int share = std::max(1, room / int(sharing.size()));
        const bool even = std::all_of(sharing.begin(), sharing.end(),
                                      [&](SkinnedButton* b) { return b->captionWidth() <= share; });
        // Only changes: a new factor asks the host to lay out again, which arranges the rows again.
        for (SkinnedButton* b : sharing)
            if (const int stretch = even ? 1 : b->captionWidth() + share; row->stretch(row->indexOf(b)) != stretch)
                row->setStretchFactor(b, stretch);
    }
}

void AppToolbars::fitTitle()
{
    QWidget* row = component(QStringLiteral("labelOnlyTopToolbar"));
    if (!row || !component(QStringLiteral("topLabel")))
        return;
    // The room between the elements of the other top rows shown, left and right of the middle.
    const int gap = scaled(ROW_SPACING);
    int left = scaled(ROW_MARGIN);
    int right = row->width() - scaled(ROW_MARGIN);
    for (QWidget* c : std::as_const(_topContainers)) {
        if (c == row || c->isHidden())
            continue;
        c->layout()->activate();
        for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            const QRect r = child->geometry().translated(c->pos() - row->pos());
            if (r.center().x() < row->width() / 2)
                left = std::max(left, r.right() + 1 + gap);
            else
                right = std::min(right, r.left() - gap);
        }
    }
    const QMargins room(left, 0, row->width() - std::max(left, right), 0);
    if (row->layout()->contentsMargins() != room)
        row->layout()->setContentsMargins(room);
    row->layout()->activate();
}

void AppToolbars::updateMasks()
{
    for (const auto& [area, containers] :
         {std::pair{_topToolbar, &_topContainers}, std::pair{_bottomToolbar, &_bottomContainers}}) {
        for (QWidget* c : *containers) {
            if (c->testAttribute(Qt::WA_TransparentForMouseEvents) || c->isHidden())
                continue;
            // Taps on the overhang between the buttons reach the screen beneath.
            if (c->layout())
                c->layout()->activate();
            QRegion region(QRect(area->pos() - c->pos(), area->size()) & c->rect());
            for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isHidden())
                    region += child->geometry();
            c->setMask(region);
        }
    }
}

void AppToolbars::showSet(const ViewToolbarSet* set, SuiteView* screen)
{
    set->showToolbars(screen);
    // A set without toolbars gives the screen the whole window.
    const bool bars = !set->toolbarIds().isEmpty();
    _topToolbar->setVisible(bars);
    _bottomToolbar->setVisible(bars);
    arrangeRows();
}
