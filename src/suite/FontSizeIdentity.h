#pragma once
#include "NamedIdentity.h"

// The text sizes of study pages and cards, in the order the setup screens offer them; the name is
// the stored value of the fontSize setting, the number its size().
#define JRV_FONT_SIZE_IDENTITIES(X) \
    X(SMALL, "Small", 24)           \
    X(MEDIUM, "Medium", 28)         \
    X(LARGE, "Large", 34)           \
    X(XLARGE, "X-Large", 38)        \
    X(XXLARGE, "XX-Large", 48)

class FontSizeIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(FontSizeIdentity, JRV_FONT_SIZE_IDENTITIES);

    // The constant registered under the name, or nullptr.
    static const FontSizeIdentity* lookup(const QString& name);

    int size() const { return _size; }

private:
    FontSizeIdentity(const QString& name, int size);

    int _size;
};
