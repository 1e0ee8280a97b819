#include "FontSizeIdentity.h"

namespace {
QList<const FontSizeIdentity*>& allValues()
{
    static QList<const FontSizeIdentity*> list;
    return list;
}

NameRegistry<FontSizeIdentity>& registry()
{
    static NameRegistry<FontSizeIdentity> r;
    return r;
}
} // namespace

const FontSizeIdentity* FontSizeIdentity::SMALL = nullptr;
const FontSizeIdentity* FontSizeIdentity::MEDIUM = nullptr;
const FontSizeIdentity* FontSizeIdentity::LARGE = nullptr;
const FontSizeIdentity* FontSizeIdentity::XLARGE = nullptr;
const FontSizeIdentity* FontSizeIdentity::XXLARGE = nullptr;

FontSizeIdentity::FontSizeIdentity(const QString& name, int size)
    : NamedIdentity(name)
    , _size(size)
{
    registry().add(this);
    allValues().append(this);
}

void FontSizeIdentity::registerAll()
{
    if (SMALL)
        return;
    SMALL = new FontSizeIdentity(QStringLiteral("Small"), 24);
    MEDIUM = new FontSizeIdentity(QStringLiteral("Medium"), 28);
    LARGE = new FontSizeIdentity(QStringLiteral("Large"), 34);
    XLARGE = new FontSizeIdentity(QStringLiteral("X-Large"), 38);
    XXLARGE = new FontSizeIdentity(QStringLiteral("XX-Large"), 48);
}

const QList<const FontSizeIdentity*>& FontSizeIdentity::all()
{
    return allValues();
}

const FontSizeIdentity* FontSizeIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
