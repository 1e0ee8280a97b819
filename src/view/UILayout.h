#pragma once
#include "view/LayoutAlignment.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <optional>

class ScaleModeIdentity;

// One element of an aspect: how it is sized (scale mode, then factor) and placed
// (alignment) within an area (the whole screen, or a reference element laid out before it).
// Geometry is kept exact (real-valued) on the element, so repeated renders do not drift
// through integer rounding; the widget gets the rounded rectangle.
class UILayout {
public:
    // Hides the element at once: it shows only when its aspect is rendered.
    UILayout(QWidget* component, const ScaleModeIdentity* scaleMode, std::optional<LayoutAlignment> alignment,
             double scaleFactor = 1, QWidget* referenceRect = nullptr);

    void render(double width, double height);
    bool isVisible() const;
    void setVisible(bool visible);
    QWidget* component() const { return _component; }

    // The element's exact geometry: the one last set here while the widget still has its
    // rounded form, else the widget's own geometry.
    static QRectF exactGeometry(const QWidget* w);
    static void setExactGeometry(QWidget* w, const QRectF& r);

private:
    QPointer<QWidget> _component;
    const ScaleModeIdentity* _scaleMode;
    std::optional<LayoutAlignment> _alignmentObject;
    double _scaleFactor;
    QPointer<QWidget> _referenceRect;
    bool _hasReference;
};
