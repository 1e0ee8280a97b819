#pragma once
#include "view/UILayout.h"

#include <QList>

// The layouts applied while the screen's width / height lies in [min, max).
class ViewAspect {
public:
    ViewAspect(double minAspectRatio, double maxAspectRatio) : _min(minAspectRatio), _max(maxAspectRatio) {}

    double minAspectRatio() const { return _min; }
    double maxAspectRatio() const { return _max; }
    void setMinAspectRatio(double v) { _min = v; }
    void setMaxAspectRatio(double v) { _max = v; }
    QList<UILayout>& uiLayoutList() { return _list; }
    const QList<UILayout>& uiLayoutList() const { return _list; }
    void setUiLayoutList(const QList<UILayout>& list) { _list = list; }

    bool holds(double ratio) const { return _min <= ratio && ratio < _max; }

    // Hides every element of every aspect, then shows and renders the first aspect that
    // holds width / height. A height of 0 matches no aspect.
    static void apply(QList<ViewAspect>& aspects, double width, double height);

private:
    double _min;
    double _max;
    QList<UILayout> _list;
};
