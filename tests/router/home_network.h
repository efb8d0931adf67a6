// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A home network of network namespaces, made by the test and gone with it:
//
//   home  <prefix>h   192.168.77.10/24, default route via the router
//   router <prefix>r  192.168.77.1/24 inside, <outside>.1/24 outside; forwards and
//                     masquerades with nftables; runs Debian's miniupnpd on its inside
//   internet <prefix>i <outside>.2/24, on the router's outside network
//
// The namespaces are linked only to one another (veth pairs), with no route out: every
// packet the tests send stays among these three. Needs root, ip, nft and miniupnpd;
// Unavailable() says why not.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

namespace korvalis::testing {

enum class RouterSpeaks {
    UpnpAndNatpmp,
    UpnpOnly,
    NatpmpOnly,
    Nothing,  // no router at all: the home host has no route and no gateway
    Silent,   // a router that drops whatever the home host sends it
};

struct RouterSetup {
    RouterSpeaks speaks = RouterSpeaks::UpnpAndNatpmp;
    QString outsideNet = QStringLiteral("81.2.69");  // a /24: router .1, internet host .2
    // Mappings the router holds from the start, each of the TCP port to another
    // computer of the home network (no such computer is there).
    std::vector<int> portsOfAnotherComputer;
};

// A program of ours run inside a namespace, read line by line.
class NsProcess {
public:
    NsProcess(const QString& ns, const QStringList& command);
    ~NsProcess();
    // The next line of its output starting with prefix (earlier lines are passed over),
    // or empty when none comes within timeoutMs.
    QString WaitLine(const QString& prefix, int timeoutMs = 10000);
    void Send(const QByteArray& line);
    // Waits for its end (at most timeoutMs); false when it still runs.
    bool Finished(int timeoutMs = 10000);
    void Kill9();
    QString Output() const { return QString::fromUtf8(seen_); }
    QString Errors();

private:
    QProcess process_;
    QByteArray seen_;
    qsizetype read_ = 0;
};

class HomeNetwork {
public:
    // Empty when the tests can run here, else the reason to skip.
    static QString Unavailable();

    explicit HomeNetwork(RouterSetup setup = {});
    ~HomeNetwork();
    // Empty when the network stands, else what failed.
    const QString& error() const { return error_; }

    QString Home() const { return prefix_ + "h"; }
    QString Router() const { return prefix_ + "r"; }
    QString Internet() const { return prefix_ + "i"; }
    QString OutsideAddress() const { return setup_.outsideNet + ".1"; }

    // The router's forwardings of TCP port to the home host, as miniupnpd wrote them
    // into its nftables chain.
    int Forwardings(int port);
    // Seconds left of the lease miniupnpd keeps for TCP port, if it holds one.
    std::optional<qint64> LeaseLeft(int port);

    // The driver serving port in the home namespace, asking leases of leaseSeconds.
    std::unique_ptr<NsProcess> Serve(int port, int discoverMs = 800, int leaseSeconds = 3600);
    // True when a peer on the internet host reaches the server through the router.
    bool PeerAccepted(int port);

private:
    bool Run(const QStringList& command, QString* out = nullptr);
    bool InNs(const QString& ns, const QString& command, QString* out = nullptr);
    bool Build();
    bool StartMiniupnpd();

    RouterSetup setup_;
    QString prefix_;
    QString error_;
    QTemporaryDir dir_;
    std::vector<QString> namespaces_;
    std::unique_ptr<NsProcess> miniupnpd_;
};

}  // namespace korvalis::testing
