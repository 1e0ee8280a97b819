#pragma once
#include "suite/toolbar/ViewToolbar.h"

#include <QList>
#include <functional>
#include <memory>

class JRVSuiteToolbarIdentity;
class JRVSuiteToolbarStateIdentity;

// The toolbars shown for one toolbar state. The registry of toolbars and the tap
// listener are shared by every set for the life of the process.
class ViewToolbarSet {
public:
    using Listener = std::function<void(QWidget* component)>;

    // Stores the toolbar under its identity (replacing an earlier one) and, when a
    // listener is set, makes it the tap handler of the toolbar's buttons.
    static void defineToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                              const QList<ViewToolbarElement>& elements, bool top = false);
    // Gives the listener it replaced.
    static Listener setListener(Listener listener);
    static const ViewToolbar* toolbar(const JRVSuiteToolbarIdentity* identity);
    static QList<const ViewToolbar*> toolbars();

    explicit ViewToolbarSet(const JRVSuiteToolbarStateIdentity* state) : _state(state) {}

    void add(const JRVSuiteToolbarIdentity* toolbar) { _toolbars.append(toolbar); }
    const JRVSuiteToolbarStateIdentity* state() const { return _state; }
    const QList<const JRVSuiteToolbarIdentity*>& toolbarIds() const { return _toolbars; }

    // Hides every toolbar, then shows and refreshes this set's toolbars in order.
    void showToolbars(SuiteView* screen) const;
    const ViewToolbarElement* findButtonByIdentity(const JRVSuiteButtonIdentity* button) const;
    const ViewToolbarElement* findButtonById(const QString& id) const;
    const ViewToolbarElement* findLabel(const QString& id) const;

private:
    QList<const ViewToolbar*> shownToolbars() const;

    const JRVSuiteToolbarStateIdentity* _state;
    QList<const JRVSuiteToolbarIdentity*> _toolbars;
};
