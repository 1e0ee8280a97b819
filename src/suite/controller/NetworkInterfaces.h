#pragma once
#include <QList>
#include <QString>
#include <functional>

// The device's network interfaces as the controller's connection test sees them: a name and
// whether the interface is active (up, running and holding an address that is neither
// loopback nor link-local). Wireless interfaces are named "wifi", cellular ones
// (point-to-point, phonet, WiMAX) "mobile", the loopback "loopback", any other by its kind.
// Tests replace the list.
namespace NetworkInterfaces {

struct Interface {
    QString name;
    bool active = false;
};

using Provider = std::function<QList<Interface>()>;

// The interfaces in the order the platform lists them.
QList<Interface> list();
// Replaces the platform's list (an empty provider restores it); gives the one it replaced.
Provider setProvider(Provider provider);

}  // namespace NetworkInterfaces
