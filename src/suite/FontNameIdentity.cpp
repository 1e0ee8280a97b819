#include "FontNameIdentity.h"

namespace {
QList<const FontNameIdentity*>& allValues()
{
    static QList<const FontNameIdentity*> list;
    return list;
}
} // namespace

const FontNameIdentity* FontNameIdentity::ARIAL = nullptr;
const FontNameIdentity* FontNameIdentity::COURIER_NEW = nullptr;
const FontNameIdentity* FontNameIdentity::GEORGIA = nullptr;

FontNameIdentity::FontNameIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void FontNameIdentity::registerAll()
{
    if (ARIAL)
        return;
    ARIAL = new FontNameIdentity(QStringLiteral("Arial"));
    COURIER_NEW = new FontNameIdentity(QStringLiteral("Courier New"));
    GEORGIA = new FontNameIdentity(QStringLiteral("Georgia"));
}

const QList<const FontNameIdentity*>& FontNameIdentity::all()
{
    return allValues();
}
