/*
 * Each size constant adds itself to a name registry as it is constructed, and lookup reads that
 * registry.
 */
#include "FontSizeIdentity.h"

namespace {
NameRegistry<FontSizeIdentity>& registry()
{
    // Built on first call, so it exists before any constant registers.
    static NameRegistry<FontSizeIdentity> r;
    return r;
}
}  // namespace

FontSizeIdentity::FontSizeIdentity(const QString& name, int size) : NamedIdentity(name), _size(size)
{
    registry().add(this);
}

JRV_IDENTITY_REGISTRATION(FontSizeIdentity, JRV_FONT_SIZE_IDENTITIES);

const FontSizeIdentity* FontSizeIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
