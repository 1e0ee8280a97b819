#include "ViewToolbar.h"

ViewToolbar::ViewToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                         const QList<ViewToolbarElement>& elements, bool top)
    : _identity(identity), _top(top), _container(container), _elements(elements)
{
    // The container fills its area from y = 2; the shell places it (Qt clips children to
    // their parent, so the overhang of the padding is made by the container's geometry).
}

const ViewToolbarElement* ViewToolbar::findButtonByIdentity(const JRVSuiteButtonIdentity* button) const
{
    for (const ViewToolbarElement& e : _elements)
        if (e.button() == button && button != nullptr)
            return &e;
    return nullptr;
}

const ViewToolbarElement* ViewToolbar::findButtonById(const QString& id) const
{
    for (const ViewToolbarElement& e : _elements)
        if (e.isButton() && e.visual()->objectName() == id)
            return &e;
    return nullptr;
}

const ViewToolbarElement* ViewToolbar::findLabel(const QString& id) const
{
    for (const ViewToolbarElement& e : _elements)
        if (e.isLabel() && e.visual()->objectName() == id)
            return &e;
    return nullptr;
}

void ViewToolbar::updateElements(SuiteView* screen) const
{
    for (const ViewToolbarElement& e : _elements)
        e.update(screen);
}
