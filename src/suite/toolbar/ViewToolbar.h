#pragma once
#include "suite/toolbar/ViewToolbarElement.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class JRVSuiteToolbarIdentity;

// One toolbar: a row container of the shell's layout and its elements, in order.
// The toolbars of one area lie over one another; only visibility decides which are seen.
class ViewToolbar {
public:
    static constexpr int VERTICAL_PADDING = -15;

    ViewToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                const QList<ViewToolbarElement>& elements = {}, bool top = false);

    const JRVSuiteToolbarIdentity* identity() const { return _identity; }
    bool top() const { return _top; }
    bool bottom() const { return !_top; }
    QWidget* container() const { return _container; }
    const QList<ViewToolbarElement>& elements() const { return _elements; }

    const ViewToolbarElement* findButtonByIdentity(const JRVSuiteButtonIdentity* button) const;
    const ViewToolbarElement* findButtonById(const QString& id) const;
    const ViewToolbarElement* findLabel(const QString& id) const;
    void updateElements(SuiteView* screen) const;

private:
    const JRVSuiteToolbarIdentity* _identity;
    bool _top;
    QPointer<QWidget> _container;
    QList<ViewToolbarElement> _elements;
};
