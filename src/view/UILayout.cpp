/*
 * Shows the layouts of the first aspect that holds the screen's ratio, sizing and placing each
 * widget within the screen or a reference widget. Rendering starts from the exact geometry kept on
 * the widget and stores its result back there. Layouts render in list order, so a reference has to
 * come before the layouts that read its geometry.
 */
#include "UILayout.h"

#include "view/ScaleModeIdentity.h"
#include "view/ViewAspect.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {
const char* const EXACT = "jrvExactGeometry";

QRect rounded(const QRectF& r)
{
    // Rounding the edges instead of the size keeps neighbours flush: left 10.4 and width 20.3 give
    // 10 to 31, and an element that starts at 30.7 also starts at 31.
    const int left = int(std::lround(r.left()));
    const int top = int(std::lround(r.top()));
    const int right = int(std::lround(r.left() + r.width()));
    const int bottom = int(std::lround(r.top() + r.height()));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}
}

UILayout::UILayout(QWidget* component, const ScaleModeIdentity* scaleMode, std::optional<LayoutAlignment> alignment,
                   double scaleFactor, QWidget* referenceRect)
    : _component(component), _scaleMode(scaleMode), _alignmentObject(alignment), _scaleFactor(scaleFactor),
      _referenceRect(referenceRect), _hasReference(referenceRect != nullptr)
{
    if (_component)
        _component->hide();
}

QRectF UILayout::exactGeometry(const QWidget* w)
{
    const QVariant v = w->property(EXACT);
    if (v.isValid()) {
        const QRectF r = v.toRectF();
        if (rounded(r) == w->geometry())
            return r;
    }
    return QRectF(w->geometry());
}

void UILayout::setExactGeometry(QWidget* w, const QRectF& r)
{
    w->setProperty(EXACT, r);
    w->setGeometry(rounded(r));
}

bool UILayout::isVisible() const
{
    return _component && !_component->isHidden();
}

void UILayout::setVisible(bool visible)
{
    if (_component)
        _component->setVisible(visible);
}

void UILayout::render(double width, double height)
{
    if (!_component)
        return;
    QRectF area(0, 0, width, height);
    if (_hasReference) {
        // The reference was given but has since been destroyed: keep the geometry instead of
        // falling back to the whole screen.
        if (!_referenceRect)
            return;
        area = exactGeometry(_referenceRect);
    }
    const double W = area.width();
    const double H = area.height();
    QRectF g = exactGeometry(_component);
    double w = g.width();
    double h = g.height();
    if (_scaleMode == ScaleModeIdentity::STRETCH) {
        w = W;
        h = H;
    } else if (_scaleMode == ScaleModeIdentity::FIT_WIDTH) {
        if (w > 0) {
            const double k = W / w;
            w = W;
            h *= k;
        }
    } else if (_scaleMode == ScaleModeIdentity::FIT_HEIGHT) {
        if (h > 0) {
            const double k = H / h;
            w *= k;
            h = H;
        }
    } else if (_scaleMode == ScaleModeIdentity::FIT_INSIDE || _scaleMode == ScaleModeIdentity::FIT_OUTSIDE) {
        if (w > 0 && h > 0) {
            const double kw = W / w;
            const double kh = H / h;
            // A 200 x 100 element in a 400 x 400 area has ratios 2 and 4: inside gives 400 x 200,
            // outside 800 x 400.
            const double k = _scaleMode == ScaleModeIdentity::FIT_INSIDE ? std::min(kw, kh) : std::max(kw, kh);
            w *= k;
            h *= k;
        }
    }
    // After a scale mode the factor does not build up: at 0.5 a width fitted to 400 is left at
    // 200, and the next render fits it to 400 again first.
    w *= _scaleFactor;
    h *= _scaleFactor;
    double x = g.x();
    double y = g.y();
    if (_alignmentObject) {
        // The area's offset goes with the alignment: without one the position is left alone,
        // and adding the offset at each render would move the element further every time.
        x = _alignmentObject->targetXPct * W - _alignmentObject->anchorXPct * w + area.x();
        y = _alignmentObject->targetYPct * H - _alignmentObject->anchorYPct * h + area.y();
    }
    setExactGeometry(_component, QRectF(x, y, w, h));
}

void ViewAspect::apply(QList<ViewAspect>& aspects, double width, double height)
{
    // Hiding is a pass of its own, so a widget listed in several aspects is not hidden again after
    // the matching one has shown it.
    for (ViewAspect& a : aspects)
        for (UILayout& l : a.uiLayoutList())
            l.setVisible(false);
    if (!(height > 0))
        return;
    const double ratio = width / height;
    for (ViewAspect& a : aspects) {
        if (!a.holds(ratio))
            continue;
        for (UILayout& l : a.uiLayoutList()) {
            l.setVisible(true);
            l.render(width, height);
        }
        return;
    }
}
