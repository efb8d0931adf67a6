// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network code as a module the program loads when it first needs it: the server
// or connect window opens, or the sockets are first told to listen or dial. Until
// then the program has not loaded Qt Network, the Kerberos libraries it links, nor the
// UPnP and NAT-PMP libraries (together about 1.5 MB of memory at start). The module is
// libkorvalis-network.so, built from netio/; it is looked for beside the executable,
// then in the program's library folder of the prefix it runs from, then in the one it
// was configured for. KORVALIS_NETWORK_MODULE names another file (the tests' copies,
// whose executables live elsewhere in the build tree).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "net/network.h"

namespace korvalis {

// Raised whenever an interface of net/network.h changes: a module of another version
// is not used.
constexpr int kNetworkModuleVersion = 1;

// Where the program's network comes from.
class NetworkSource {
public:
    virtual ~NetworkSource() = default;
    // The network, loaded at the first call. Never fails: when the module cannot be
    // loaded, the network's sockets say so in Romanian when told to listen or dial,
    // and its other parts do nothing.
    virtual Network& network() = 0;
};

class NetworkModule : public NetworkSource {
public:
    // places: the files tried, in order.
    explicit NetworkModule(QStringList places);
    ~NetworkModule() override;

    // The one module of this process, looked for in the places above.
    static NetworkModule& ForThisProgram();
    // The places for a program in programDir.
    static QStringList Places(const QString& programDir);

    Network& network() override;
    // Tried, and the module found and loaded.
    bool loaded() const { return network_ && !unavailable_; }

private:
    QStringList places_;
    Network* network_ = nullptr;  // null until the first call; then the module's, or unavailable_
    std::unique_ptr<Network> unavailable_;
};

// A network without the module: the sockets report reason when told to listen or
// dial; nothing is announced, heard or mapped.
std::unique_ptr<Network> UnavailableNetwork(const QString& reason);

// The sockets of a copy before the network is loaded: what is set is kept, and the
// first command that needs the network (listen, dial, a look-up) makes the real
// sockets from source and hands them what was kept.
class DeferredSockets : public SocketLayer {
public:
    explicit DeferredSockets(NetworkSource& source) : source_(source) {}
    ~DeferredSockets() override;

    void SetEvents(SocketEvents* events) override;
    void CloseAll() override;

    int ServerPort() const override;
    void SetServerPort(int port) override;
    bool IsServerActive() const override;
    void ActivateServer() override;
    void DeactivateServer() override;
    bool HasServerClient() const override;
    QString WaitingClientAddress() const override;
    Connection* AcceptFirstClient() override;

    int ClientPort() const override;
    QString ClientHost() const override;
    QString ClientAddress() const override;
    void SetClientTarget(int port, const QString& host, const QString& address) override;
    bool IsClientActive() const override;
    void ActivateClient() override;
    void DeactivateClient() override;

    QString LocalHostName() override;
    QString ServerAddress() const override;
    bool IsClientConnection(const Connection* conn) const override;
    void LookUpName(const QString& address, QObject* context,
                    std::function<void(const QString& name)> answered) override;
    QStringList ClientUsableAddresses() override;

    // The real sockets are made.
    bool made() const { return real_ != nullptr; }

private:
    SocketLayer& Real();

    NetworkSource& source_;
    std::unique_ptr<SocketLayer> real_;
    SocketEvents* events_ = nullptr;
    int serverPort_ = kDefaultPort;
    int clientPort_ = kDefaultPort;
    QString clientHost_;
    QString clientAddress_;
};

}  // namespace korvalis
