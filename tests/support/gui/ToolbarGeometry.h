#pragma once
// Checks of the toolbars as a person sees them in a window of any size: each element shown
// at its height for the shell's scale, inside the window and clear of its neighbours, each
// caption whole, and the title drawn clear of every element beside it.
#include "suite/toolbar/AppToolbars.h"
#include "suite/toolbar/ToolbarTitle.h"
#include "suite/toolbar/ViewToolbarSet.h"
#include "view/skin/SkinnedButton.h"

#include <QFontInfo>
#include <QList>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace ToolbarGeometry {

// Where a component is drawn in the window.
inline QRect inWindow(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

inline ToolbarTitle* title(const AppToolbars& toolbars)
{
    return qobject_cast<ToolbarTitle*>(toolbars.component(QStringLiteral("topLabel")));
}

// The set of the current toolbar state, shown in `window` at scale `k`.
inline void expectWholeAndApart(const AppToolbars& toolbars, const QWidget* window, double k)
{
    const auto scaled = [k](int design) { return qRound(design * k); };
    const QRect bounds = window->rect();
    EXPECT_NEAR(toolbars.scale(), k, 1e-9);
    EXPECT_EQ(inWindow(window, toolbars.topToolbar()), QRect(0, 0, bounds.width(), scaled(55)));
    EXPECT_EQ(inWindow(window, toolbars.bottomToolbar()),
              QRect(0, bounds.height() - scaled(55), bounds.width(), scaled(55)));

    const ViewToolbarSet* set = toolbars.toolbarSet(toolbars.currentToolbar());
    ASSERT_NE(set, nullptr);
    QList<QRect> shown[2];  // by area: bottom, top
    QList<QRect> besideTitle;
    for (const JRVSuiteToolbarIdentity* id : set->toolbarIds()) {
        const ViewToolbar* toolbar = ViewToolbarSet::toolbar(id);
        if (!toolbar)
            continue;
        // The row's captions of one full size are drawn in one size ("Missed It" as large as
        // "Got It" beside it).
        std::map<int, std::set<int>> drawnSizes;
        for (const ViewToolbarElement& e : toolbar->elements())
            if (auto* b = qobject_cast<const SkinnedButton*>(e.visual()); b && !b->isHidden() && b->skin()) {
                const int fitted = b->fittedCaptionSize();
                drawnSizes[QFontInfo(b->labelFont()).pixelSize()].insert(
                    b->captionSizeLimit() > 0 ? std::min(fitted, b->captionSizeLimit()) : fitted);
            }
        for (const auto& [full, drawn] : drawnSizes)
            EXPECT_EQ(drawn.size(), 1u) << "captions of size " << full << " drawn in " << drawn.size() << " sizes";
        for (const ViewToolbarElement& e : toolbar->elements()) {
            const QWidget* w = e.visual();
            if (w->isHidden())
                continue;
            const std::string name = w->objectName().toStdString();
            EXPECT_EQ(w->height(), scaled(toolbar->top() && e.isButton() ? 80 : 85)) << name;
            if (auto* b = qobject_cast<const SkinnedButton*>(w)) {
                EXPECT_EQ(b->font().pixelSize(), scaled(22)) << name;
                EXPECT_EQ(b->shownCaption(), b->text()) << name << ": its caption is cut off";
            }
            const QRect r = inWindow(window, w);
            EXPECT_TRUE(bounds.contains(r))
                << name << " is cut off at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            for (const QRect& other : shown[toolbar->top()])
                EXPECT_FALSE(r.intersects(other)) << name << " overlaps a neighbour";
            shown[toolbar->top()].append(r);
            if (toolbar->top() && w != title(toolbars))
                besideTitle.append(r);
        }
    }

    const ToolbarTitle* t = title(toolbars);
    ASSERT_NE(t, nullptr);
    if (t->isHidden())
        return;
    EXPECT_EQ(t->font().pixelSize(), scaled(AppToolbars::TOOLBAR_LABEL_SIZE));
    const QString drawn = t->shownText();
    if (drawn != t->text()) {
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        EXPECT_TRUE(t->text().startsWith(drawn.chopped(1))) << drawn.toStdString();
    }
    const QRect text = t->textRect().translated(inWindow(window, t).topLeft());
    EXPECT_TRUE(inWindow(window, toolbars.topToolbar()).contains(text));
    for (const QRect& r : besideTitle)
        EXPECT_FALSE(text.intersects(r)) << "the title is drawn under an element";
}

}  // namespace ToolbarGeometry
