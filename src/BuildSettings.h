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
// The version as the about screens show it: a label for people ("1.0") and the number.
QString versionLabel();
QString version();
int buildNumber();
// Whether a web page may be asked for over plain http from the loopback host: never in the
// apps; in the tests' copy only once a test has pointed the web site at its own server.
bool allowsPlainLoopback();
// The tests' copy only (the apps' copy does not define it, so they cannot call it): points
// primaryBaseURL() at a web server of the test on the loopback host, over plain http.
// Call it before the configuration is first used.
void useLoopbackWebServer(quint16 port);
// The tests' copy only: primaryBaseURL() gives this address as the build would have it (an
// empty one gives the build's own again). Call it before the configuration is first used.
void usePrimaryBaseURL(const QString& base);
}
