/*
 * Keeps one process-wide registry of toolbars, in the order they were first defined, and shows or
 * searches those that belong to a set. A set holds only identities and looks each toolbar up anew
 * at every call, so a redefined toolbar reaches sets that already exist. The listener has to be
 * set before the toolbars are defined, because buttons are connected during definition.
 */
#include "ViewToolbarSet.h"

#include "TestReset.h"
#include "view/ErrorBoundary.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <utility>

namespace {
struct Registry {
    QList<const JRVSuiteToolbarIdentity*> order;
    QHash<const JRVSuiteToolbarIdentity*, std::shared_ptr<ViewToolbar>> toolbars;
    ViewToolbarSet::Listener listener;
};

Registry& registry()
{
    // Allocated once and never deleted, so no destructor runs over the toolbars at exit.
    static Registry* instance = new Registry;
    return *instance;
}
}

ViewToolbarSet::Listener ViewToolbarSet::setListener(Listener listener)
{
    return TestReset::exchange(registry().listener, std::move(listener));
}

void ViewToolbarSet::defineToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                                   const QList<ViewToolbarElement>& elements, bool top)
{
    Registry& r = registry();
    // A redefined identity keeps its first place and is not listed twice.
    if (!r.toolbars.contains(identity))
        r.order.append(identity);
    // This drops the registry's hold on an earlier toolbar, so don't keep a pointer from toolbar()
    // across a redefinition.
    r.toolbars.insert(identity, std::make_shared<ViewToolbar>(identity, container, elements, top));
    if (!r.listener)
        return;
    // The buttons capture this copy; a later setListener() doesn't change buttons already
    // connected.
    const Listener listener = r.listener;
    for (const ViewToolbarElement& e : elements) {
        // A label takes no taps; the listener would ignore it anyway.
        auto* b = qobject_cast<QAbstractButton*>(e.visual());
        if (!b)
            continue;
        QPointer<QAbstractButton> guarded(b);
        QObject::connect(b, &QAbstractButton::clicked, b, [listener, guarded] {
            if (guarded)
                ErrorBoundary::run(QStringLiteral("ViewToolbarSet:onClick"), [&] { listener(guarded); });
        });
    }
}

const ViewToolbar* ViewToolbarSet::toolbar(const JRVSuiteToolbarIdentity* identity)
{
    auto it = registry().toolbars.constFind(identity);
    return it == registry().toolbars.constEnd() ? nullptr : it.value().get();
}

QList<const ViewToolbar*> ViewToolbarSet::toolbars()
{
    QList<const ViewToolbar*> list;
    // defineToolbar() fills order and toolbars together, so no entry here is null.
    for (const JRVSuiteToolbarIdentity* id : registry().order)
        list.append(toolbar(id));
    return list;
}

QList<const ViewToolbar*> ViewToolbarSet::shownToolbars() const
{
    QList<const ViewToolbar*> list;
    // Identities not yet defined, or whose toolbar has no container, are skipped.
    for (const JRVSuiteToolbarIdentity* id : _toolbars)
        if (const ViewToolbar* t = toolbar(id); t && t->container())
            list.append(t);
    return list;
}

void ViewToolbarSet::showToolbars(SuiteView* screen) const
{
    // Hiding is a full pass of its own: mixed with showing, it could hide a container that two
    // toolbars share after it was shown.
    for (const ViewToolbar* t : toolbars())
        if (t->container())
            t->container()->setVisible(false);
    for (const ViewToolbar* t : shownToolbars()) {
        t->container()->setVisible(true);
        t->updateElements(screen);
    }
}

const ViewToolbarElement* ViewToolbarSet::findButtonByIdentity(const JRVSuiteButtonIdentity* button) const
{
    // The first match in the order of add() wins.
    for (const ViewToolbar* t : shownToolbars())
        if (const ViewToolbarElement* e = t->findButtonByIdentity(button))
            return e;
    return nullptr;
}

const ViewToolbarElement* ViewToolbarSet::findButtonById(const QString& id) const
{
    for (const ViewToolbar* t : shownToolbars())
        if (const ViewToolbarElement* e = t->findButtonById(id))
            return e;
    return nullptr;
}

const ViewToolbarElement* ViewToolbarSet::findLabel(const QString& id) const
{
    for (const ViewToolbar* t : shownToolbars())
        if (const ViewToolbarElement* e = t->findLabel(id))
            return e;
    return nullptr;
}
