// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network as the rest of the program sees it: the two sockets, the LAN
// announcements, the router's port mapping and name look-ups, behind interfaces. The
// code behind them (netio/) is the only code that uses Qt Network, the UPnP and the
// NAT-PMP libraries; the program loads it as a module the first time a network game
// needs it (net/network_module.h), so a player who never plays over the network never
// loads those libraries. Every call comes on the user-interface thread.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/announcement.h"
#include "net/protocol.h"
#include "net/router.h"

class QObject;

namespace korvalis {

// What the sockets report; the peer session implements it. Every call
// comes on the user-interface thread, from a socket notification or from a call of
// the sockets themselves.
class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    // ServSock listens.
    virtual void ServSockListen() = 0;
    // ServSock began or stopped listening (IsServerActive tells which); for what lives
    // as long as the server listens, as the router's port mapping does.
    virtual void ServSockListeningChanged() {}
    // A client has connected to ServSock and waits for its accept; false turns it
    // away at once, true makes it the client the server holds. otherHeld: a client
    // taken before is still held (it would go).
    virtual bool ServSockClientConnect(bool otherHeld) = 0;
    // ClSock's connection is made; it waits for the accept byte.
    virtual void ClSockConnecting() = 0;
    // The peer, or the connection waiting for its accept, has closed.
    virtual void ClSockDisconnect(bool serverSide) = 0;
    // A socket failed; report is the socket layer's description in the program's
    // language.
    virtual void ServSockClientError(const QString& report) = 0;
    // Bytes wait on an accepted connection (the server's) or on ClSock's.
    virtual void SockReadable(Connection& conn, bool serverSide) = 0;
};

// What drives the two sockets; the peer session alone calls it.
class SocketControl {
public:
    static constexpr int kDefaultPort = 33247;

    virtual ~SocketControl() = default;

    // ServSock. A new port takes effect at the next activation; activating while
    // listening on another port listens anew. A port the system refuses is reported
    // through ServSockClientError.
    virtual int ServerPort() const = 0;
    virtual void SetServerPort(int port) = 0;
    virtual bool IsServerActive() const = 0;
    virtual void ActivateServer() = 0;
    // Stops listening and closes the client connection, without notifications.
    virtual void DeactivateServer() = 0;
    // A client connection is held (waiting for its accept, or accepted).
    virtual bool HasServerClient() const = 0;
    // The address of the client the server holds, as a player reads it; empty when
    // none.
    virtual QString WaitingClientAddress() const = 0;
    // The held client, told to go on: the accept byte is written on it, and from now on
    // its bytes are read. Null when no client waits.
    virtual Connection* AcceptFirstClient() = 0;

    // ClSock. Its target takes effect at the next activation, which drops a
    // connection still open.
    virtual int ClientPort() const = 0;
    virtual QString ClientHost() const = 0;
    virtual QString ClientAddress() const = 0;
    virtual void SetClientTarget(int port, const QString& host, const QString& address) = 0;
    virtual bool IsClientActive() const = 0;
    virtual void ActivateClient() = 0;
    // Closes the client socket without notifications.
    virtual void DeactivateClient() = 0;

    // This machine's host name, and the address of the server ClSock is connected to,
    // as a player reads it (empty when none).
    virtual QString LocalHostName() = 0;
    virtual QString ServerAddress() const = 0;
    // True when conn is the client socket's connection (this copy connected).
    virtual bool IsClientConnection(const Connection* conn) const = 0;

    // The name of address (as ServerAddress or WaitingClientAddress give it) by a
    // reverse look-up, without waiting: answered runs once, as an event, with the name
    // or with an empty one when there is none or it is slow. Nothing runs once context
    // is gone.
    virtual void LookUpName(const QString& address, QObject* context,
                            std::function<void(const QString& name)> answered) = 0;
    // The addresses a client on another computer can type to reach a server listening
    // on every address of this one.
    virtual QStringList ClientUsableAddresses() = 0;
};

// The two sockets of a copy, as the program owns them.
class SocketLayer : public SocketControl {
public:
    // Where the events go; until set, nothing is reported.
    virtual void SetEvents(SocketEvents* events) = 0;
    // Both sockets close: the server's and the client's.
    virtual void CloseAll() = 0;
};

// While started, sends the server's announcement every announceMs milliseconds (and
// once at once). Fails quietly: a network that forbids multicast leaves the game as
// it was.
class Announcer {
public:
    virtual ~Announcer() = default;
    // While condition (when given) holds, each tick sends; otherwise it sends nothing
    // (the server stopped listening, or a client waits or plays).
    virtual void start(uint16_t tcpPort, const QByteArray& nameBytes,
                       std::function<bool()> condition = {}) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
    // Announcements handed to the network so far.
    virtual int sent() const = 0;
};

// While started, keeps the list of servers heard. A port already taken or a network
// without multicast leaves the list empty and says nothing.
class HeardList {
public:
    virtual ~HeardList() = default;
    // Runs whenever the list as shown changes.
    virtual void onChanged(std::function<void()> changed) = 0;
    // False when the socket could not be bound (the list then stays empty).
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool listening() const = 0;
    // In the order first heard.
    virtual const std::vector<HeardGame>& games() const = 0;
};

// While started, keeps the server's port open on the router: asks once, renews the
// lease, and removes the mapping on stop and when destroyed.
class PortMapping {
public:
    virtual ~PortMapping() = default;
    // Runs whenever the router's answer changes.
    virtual void onChanged(std::function<void()> changed) = 0;
    // Asks for a mapping of port (a mapping of another port is removed first). When
    // the network is off, the mapping is only wanted: nothing is sent, the result
    // stays Off.
    virtual void start(uint16_t port) = 0;
    // Removes the mapping; the result goes back to Off.
    virtual void stop() = 0;
    // A mapping of port() is wanted (between start and stop).
    virtual bool active() const = 0;
    virtual uint16_t port() const = 0;
    virtual const RouterResult& result() const = 0;
    virtual const RouterNetwork& network() const = 0;
    // The global IPv6 addresses of this computer, which need no mapping; at most most.
    virtual QStringList GlobalIpv6Addresses(int most) const = 0;
};

// Makes the parts above.
class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<SocketLayer> MakeSockets() = 0;
    virtual std::unique_ptr<Announcer> MakeAnnouncer(const DiscoveryNetwork& net) = 0;
    virtual std::unique_ptr<HeardList> MakeHeardList(const DiscoveryNetwork& net) = 0;
    virtual std::unique_ptr<PortMapping> MakePortMapping(const RouterNetwork& net) = 0;
};

}  // namespace korvalis
