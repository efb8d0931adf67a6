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
#include <vector>

#include "net/announcement.h"
#include "net/network.h"

class QUdpSocket;

namespace korvalis {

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

// While started, sends the announcement every announceMs milliseconds (and once at
// once). Fails quietly: a network that forbids multicast leaves the game as it was.
class GameAnnouncer : public QObject, public Announcer {
    Q_OBJECT
public:
    explicit GameAnnouncer(DiscoveryNetwork net = DiscoveryNetwork::Lan(),
                           QObject* parent = nullptr);
    ~GameAnnouncer() override;
    // While condition (when given) holds, each tick sends; otherwise it sends nothing
    // (the server stopped listening, or a client waits or plays).
    void start(uint16_t tcpPort, const QByteArray& nameBytes,
               std::function<bool()> condition = {}) override;
    void stop() override;
    bool active() const override { return timer_.isActive(); }
    // Announcements handed to the network so far.
    int sent() const override { return sent_; }

private:
    void announce();

    DiscoveryNetwork net_;
    QUdpSocket* socket_ = nullptr;
    QTimer timer_;
    QByteArray datagram_;
    std::function<bool()> condition_;
    int sent_ = 0;
};

// The interfaces net names: those named, or when none is, every one that is up and
// can multicast (loopback when there is none).
QList<QNetworkInterface> ChosenInterfaces(const DiscoveryNetwork& net);

// While started, keeps the list of servers heard. A port already taken or a network
// without multicast leaves the list empty and says nothing.
class GameListener : public QObject, public HeardList {
    Q_OBJECT
public:
    explicit GameListener(DiscoveryNetwork net = DiscoveryNetwork::Lan(),
                          QObject* parent = nullptr);
    ~GameListener() override;
    // False when the socket could not be bound (the list then stays empty).
    bool start() override;
    void stop() override;
    bool listening() const override { return socket_ != nullptr; }
    const std::vector<HeardGame>& games() const override { return heard_.games(); }
    void onChanged(std::function<void()> changed) override;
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
