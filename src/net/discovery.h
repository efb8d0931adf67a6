// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding games on the local network without typing an address: a listening server
// announces its game in a small UDP multicast datagram about once a second, and the
// connect dialog lists the servers it has heard lately. The game's own TCP protocol is
// untouched; this only fills in a host and a port.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QUdpSocket;

namespace korvalis {

// The wire form of one announcement, little-endian:
//   0..3  "KRVS"   magic
//   4     1        version
//   5..6  port     the server's TCP port (not 0)
//   7     n        length of the name, at most 50
//   8..   name     the player's name, Windows-1250, n bytes
// A datagram is exactly 8 + n bytes; anything else is not an announcement.
constexpr uint8_t kAnnounceVersion = 1;
constexpr int kAnnounceHeaderSize = 8;
constexpr int kAnnounceMaxName = 50;
constexpr int kAnnounceMaxSize = kAnnounceHeaderSize + kAnnounceMaxName;

// Where announcements travel: an administratively scoped (site-local) group, so they
// stay on the local network, and the UDP port next to the game's TCP port.
constexpr uint16_t kDiscoveryPort = 33248;
inline constexpr char kDiscoveryGroup[] = "239.255.51.48";

struct Announcement {
    uint16_t port = 0;
    QByteArray name;  // as sent, at most kAnnounceMaxName bytes
};

// The name is cut to kAnnounceMaxName bytes.
QByteArray EncodeAnnouncement(uint16_t port, const QByteArray& nameBytes);
// Empty for anything that is not a well-formed announcement of this version: wrong
// magic, version or length, port 0, or a name byte the code page leaves unassigned.
std::optional<Announcement> DecodeAnnouncement(const QByteArray& datagram);

// A server heard lately.
struct HeardGame {
    QString host;  // the sender's address as text, IPv4 without its IPv6 mapping
    uint16_t port = 0;
    QString name;  // plain text: control characters shown as spaces
    int64_t lastHeardMs = 0;
};

// The servers heard in the last keepMs milliseconds, one entry per address and port,
// at most kMaxHeardGames whatever arrives: when full, a new server takes the place of
// the one heard longest ago. One address holds at most kMaxPerHost entries: a new port
// of a host that has them all takes the place of that host's own oldest, so one host
// announcing on many ports pushes no other server off the list.
class HeardGames {
public:
    static constexpr size_t kMaxHeardGames = 32;
    static constexpr size_t kMaxPerHost = 4;

    explicit HeardGames(int64_t keepMs) : keepMs_(keepMs) {}
    // True when the list as shown changed (a new server, or a new name for one).
    bool Heard(const QHostAddress& from, const Announcement& a, int64_t nowMs);
    // Drops the servers not heard for keepMs; true when any went.
    bool Expire(int64_t nowMs);
    void Clear() { games_.clear(); }
    // In the order first heard.
    const std::vector<HeardGame>& games() const { return games_; }

private:
    int64_t keepMs_;
    std::vector<HeardGame> games_;
};

// The interfaces, hop limit and timing that discovery uses.
struct DiscoveryNetwork {
    // Off: nothing is sent or heard (a copy of the program inside a test).
    bool enabled = true;
    QHostAddress group{QString::fromLatin1(kDiscoveryGroup)};
    uint16_t port = kDiscoveryPort;
    // Empty: every interface that is up and can multicast, loopback when there is none.
    QList<QNetworkInterface> interfaces;
    int ttl = 1;  // one hop: the local network only
    int announceMs = 1000;
    int keepMs = 3500;  // a server missing three announcements in a row is gone

    // The local network, as the program uses it.
    static DiscoveryNetwork Lan() { return {}; }
    static DiscoveryNetwork Off() {
        DiscoveryNetwork net;
        net.enabled = false;
        return net;
    }
    // This machine only: loopback, hop limit 0. For tests and for two copies on one host.
    static DiscoveryNetwork LoopbackOnly(uint16_t port, int announceMs, int keepMs);
    QList<QNetworkInterface> chosenInterfaces() const;
};

// While started, sends the announcement every announceMs milliseconds (and once at
// once). Fails quietly: a network that forbids multicast leaves the game as it was.
class GameAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit GameAnnouncer(DiscoveryNetwork net = DiscoveryNetwork::Lan(),
                           QObject* parent = nullptr);
    ~GameAnnouncer() override;
    // While condition (when given) holds, each tick sends; otherwise it sends nothing
    // (the server stopped listening, or a client waits or plays).
    void start(uint16_t tcpPort, const QByteArray& nameBytes, std::function<bool()> condition = {});
    void stop();
    bool active() const { return timer_.isActive(); }
    // Announcements handed to the network so far.
    int sent() const { return sent_; }

private:
    void announce();

    DiscoveryNetwork net_;
    QUdpSocket* socket_ = nullptr;
    QTimer timer_;
    QByteArray datagram_;
    std::function<bool()> condition_;
    int sent_ = 0;
};

// While started, keeps the list of servers heard. A port already taken or a network
// without multicast leaves the list empty and says nothing.
class GameListener : public QObject {
    Q_OBJECT
public:
    explicit GameListener(DiscoveryNetwork net = DiscoveryNetwork::Lan(),
                          QObject* parent = nullptr);
    ~GameListener() override;
    // False when the socket could not be bound (the list then stays empty).
    bool start();
    void stop();
    bool listening() const { return socket_ != nullptr; }
    const std::vector<HeardGame>& games() const { return heard_.games(); }
    // Datagrams taken from the socket so far, good or bad.
    int64_t received() const { return received_; }

signals:
    void changed();

private:
    void readSome();
    int64_t nowMs() const;

    DiscoveryNetwork net_;
    QUdpSocket* socket_ = nullptr;
    HeardGames heard_;
    QTimer expiry_;
    QTimer resume_;
    int64_t received_ = 0;
};

}  // namespace korvalis
