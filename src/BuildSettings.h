#pragma once
#include <QByteArray>
#include <QString>

// Values fixed when the project is configured. The web addresses are defined in a
// small library of their own, so the tests link a copy that points at loopback.
namespace BuildSettings {
QString sku();
QByteArray keySeed();
int keyMultiplier();
QString primaryBaseURL();
QString regURL();
QString version();
int buildNumber();
}
