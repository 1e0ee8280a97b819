#pragma once
#include "NamedIdentity.h"

// The font families of study pages and cards, in the order the setup screens offer them. No registry.
#define JRV_FONT_NAME_IDENTITIES(X) \
    X(ARIAL, "Arial")               \
    X(COURIER_NEW, "Courier New")   \
    X(GEORGIA, "Georgia")

class FontNameIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(FontNameIdentity, JRV_FONT_NAME_IDENTITIES);

private:
    explicit FontNameIdentity(const QString& name) : NamedIdentity(name) {}
};
