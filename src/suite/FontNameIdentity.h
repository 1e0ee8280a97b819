#pragma once
#include "NamedIdentity.h"

#include <QHash>

// The font families of study pages and cards, in the order the setup screens offer them. No registry.
#define JRV_FONT_NAME_IDENTITIES(X) \
    X(ARIAL, "Arial")               \
    X(COURIER_NEW, "Courier New")   \
    X(GEORGIA, "Georgia")

class FontNameIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(FontNameIdentity, JRV_FONT_NAME_IDENTITIES);

    // What each family adds to the list font's size for the start indent of a lettered list
    // (TvxTextFieldHtmlImporter::setIndentAdjustments).
    static QHash<QString, qreal> listIndentAdjustments();

private:
    explicit FontNameIdentity(const QString& name) : NamedIdentity(name) {}
};
