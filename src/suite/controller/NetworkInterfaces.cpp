/*
 * Answers each interface query from an installed provider or, without one, by walking the
 * interfaces Qt reports for the host. The provider sits in one variable shared by the whole
 * program and is read afresh on each query, so a replacement takes effect at the next call.
 */
#include "NetworkInterfaces.h"

#include "TestReset.h"

#include <QNetworkInterface>
#include <algorithm>
#include <utility>

namespace {
// Starts out empty, and an empty std::function tests false, which is what selects the platform's
// list.
NetworkInterfaces::Provider g_provider;

QString kindName(QNetworkInterface::InterfaceType type)
{
    switch (type) {
    case QNetworkInterface::Wifi:
        return QStringLiteral("wifi");
    case QNetworkInterface::Ppp:
    case QNetworkInterface::Phonet:
    case QNetworkInterface::Ieee80216:
        return QStringLiteral("mobile");
    case QNetworkInterface::Loopback:
        return QStringLiteral("loopback");
    case QNetworkInterface::Virtual:
        return QStringLiteral("virtual");
    case QNetworkInterface::Ethernet:
        return QStringLiteral("ethernet");
    case QNetworkInterface::Slip:
        return QStringLiteral("slip");
    case QNetworkInterface::CanBus:
        return QStringLiteral("canbus");
    case QNetworkInterface::Fddi:
        return QStringLiteral("fddi");
    case QNetworkInterface::Ieee802154:
        return QStringLiteral("ieee802154");
    case QNetworkInterface::SixLoWPAN:
        return QStringLiteral("sixlowpan");
    case QNetworkInterface::Ieee1394:
        return QStringLiteral("ieee1394");
    // Also takes the type Qt reports when it cannot determine one.
    default:
        return QStringLiteral("unknown");
    }
}

// An address another host can answer: a link-local one is there without any network.
bool hasRoutableAddress(const QNetworkInterface& nic)
{
    const QList<QNetworkAddressEntry> entries = nic.addressEntries();
    // One match is enough: a link-local address beside a private one passes, while an interface
    // without addresses fails.
    return std::any_of(entries.begin(), entries.end(), [](const QNetworkAddressEntry& entry) {
        const QHostAddress ip = entry.ip();
        return !ip.isNull() && !ip.isLoopback() && !ip.isLinkLocal();
    });
}

QList<NetworkInterfaces::Interface> platformList()
{
    QList<NetworkInterfaces::Interface> result;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        const bool loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        // The loopback flag outranks the reported type, so a loopback keeps its name whatever its
        // type. Up alone is not enough, since an enabled interface may not be running.
        result.append({loopback ? QStringLiteral("loopback") : kindName(nic.type()),
                       flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
                           && hasRoutableAddress(nic)});
    }
    return result;
}
}  // namespace

namespace NetworkInterfaces {

QList<Interface> list()
{
    return g_provider ? g_provider() : platformList();
}

Provider setProvider(Provider provider)
{
    // Handing the returned provider back later, even an empty one, restores the earlier source.
    return TestReset::exchange(g_provider, std::move(provider));
}

}  // namespace NetworkInterfaces
