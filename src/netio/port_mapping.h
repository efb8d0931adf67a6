// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the server's TCP port on the home router, so that a friend on the internet
// can connect: a mapping asked over UPnP-IGD (libminiupnpc) and, where no UPnP router
// answers, over NAT-PMP (libnatpmp; a PCP router answers NAT-PMP requests too). Both
// libraries are blocking, so every request runs on a worker thread of its own; the
// results come back to the user-interface thread as queued calls, and the window
// never waits for the router.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "net/network.h"
#include "net/router.h"

class QThread;

namespace korvalis {

// True for an address a computer on the internet cannot reach: the private ranges
// 10/8, 172.16/12 and 192.168/16, the providers' shared range 100.64/10, loopback,
// link-local, the unspecified and the multicast addresses.
bool IsPrivateOrShared(const QHostAddress& address);

// The global unicast IPv6 addresses (2000::/3) among local: they are internet
// addresses already, and need no mapping. At most `most`, in the order given.
QStringList GlobalIpv6Addresses(const QList<QHostAddress>& local, int most = 2);
QStringList GlobalIpv6Addresses();

// The blocking requests themselves, for the worker thread (and for tools that ask once).
// A mapping is asked for the same outside port as the inside one. An earlier UPnP
// mapping of ours (this computer, our description) on that port is removed first, so
// it is replaced, never duplicated; one to another computer is left alone and reported.
class RouterClient {
public:
    explicit RouterClient(RouterNetwork net);
    ~RouterClient();
    RouterClient(const RouterClient&) = delete;
    RouterClient& operator=(const RouterClient&) = delete;

    // Asks for a mapping of port; a Mapped result is remembered for Renew and Remove.
    // cancelled (when given) is asked between the steps: once true, the rest is skipped.
    RouterResult Map(uint16_t port, const std::function<bool()>& cancelled = {});
    // Asks again for the mapping made, with a fresh lease; false when the router no
    // longer takes it (then Map again).
    bool Renew();
    // Removes the mapping made, if any.
    void Remove();
    bool HasMapping() const;

private:
    struct Upnp;
    RouterResult MapUpnp(uint16_t port, bool& answered);
    RouterResult MapNatpmp(uint16_t port, bool& answered);
    bool NatpmpRequest(uint16_t port, uint32_t lifetime, RouterResult& result);

    RouterNetwork net_;
    std::unique_ptr<Upnp> upnp_;  // the router found, and the mapping made through it
    uint16_t natpmpPort_ = 0;     // the inside port mapped over NAT-PMP, 0 for none
    uint16_t upnpPort_ = 0;       // the port mapped over UPnP, 0 for none
};

class RouterWorker;

// While started, keeps the server's port open on the router: asks once, renews the
// lease at half its length, and removes the mapping on stop and when destroyed (the
// program's exit). Everything the router says arrives through changed(), on the
// thread that owns this object.
class PortMapper : public QObject, public PortMapping {
    Q_OBJECT
public:
    explicit PortMapper(RouterNetwork net = RouterNetwork::Off(), QObject* parent = nullptr);
    // Removes the mapping, waiting for the router at most a few seconds.
    ~PortMapper() override;

    // Asks for a mapping of port (a mapping of another port is removed first). When
    // the network is off, the mapping is only wanted: nothing is sent, the result
    // stays Off.
    void start(uint16_t port) override;
    // Removes the mapping; the result goes back to Off.
    void stop() override;
    // A mapping of port() is wanted (between start and stop).
    bool active() const override { return port_ != 0; }
    uint16_t port() const override { return port_; }
    const RouterResult& result() const override { return result_; }
    const RouterNetwork& network() const override { return net_; }
    void onChanged(std::function<void()> changed) override;
    QStringList GlobalIpv6Addresses(int most) const override;

signals:
    void changed();

private:
    friend class RouterWorker;
    void Deliver(int generation, const RouterResult& result);
    void Renew();

    RouterNetwork net_;
    struct Shared;
    QThread* thread_ = nullptr;
    RouterWorker* worker_ = nullptr;
    std::shared_ptr<Shared> shared_;  // what the worker may still reach after we are gone
    int generation_ = 0;
    uint16_t port_ = 0;
    RouterResult result_;
    QTimer renew_;
};

}  // namespace korvalis
