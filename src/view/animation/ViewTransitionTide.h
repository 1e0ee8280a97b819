#pragma once
#include <QString>

// The two tides of a page turn, by the names the drivers pass.
struct ViewTransitionTide {
    // The outgoing screen is the page: it turns away and uncovers the incoming one.
    static inline const QString OUT = QStringLiteral("out");
    // The incoming screen is the page: it turns in and covers the outgoing one.
    static inline const QString IN = QStringLiteral("in");
};
