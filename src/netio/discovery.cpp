// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netio/discovery.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>
#include <algorithm>

#include "netio/host_names.h"
#include "platform/text.h"

namespace korvalis {
namespace {

// How many datagrams one turn of the event loop takes: a flood then shares the loop
// with the window's own events instead of holding it.
constexpr int kDatagramsPerTurn = 64;

}  // namespace

bool HeardGames::Heard(const QHostAddress& from, const Announcement& a, int64_t nowMs) {
    const QString name = PlainShown(FromSingleByte(a.name));
    const QString host = ShownAddress(from);
    for (HeardGame& g : games_) {
        if (g.host == host && g.port == a.port) {
            g.lastHeardMs = nowMs;
            if (g.name == name) return false;
            g.name = name;
            return true;
        }
    }
    // The entry heard longest ago among those of one host, or among all.
    const auto dropOldest = [this](const QString* ofHost) {
        auto oldest = games_.end();
        for (auto g = games_.begin(); g != games_.end(); ++g)
            if ((!ofHost || g->host == *ofHost) &&
                (oldest == games_.end() || g->lastHeardMs < oldest->lastHeardMs))
                oldest = g;
        if (oldest != games_.end()) games_.erase(oldest);
    };
    const auto sameHost = std::count_if(games_.begin(), games_.end(),
                                        [&](const HeardGame& g) { return g.host == host; });
    if (static_cast<size_t>(sameHost) >= kMaxPerHost)
        dropOldest(&host);
    else if (games_.size() >= kMaxHeardGames)
        dropOldest(nullptr);
    games_.push_back(HeardGame{host, a.port, name, nowMs});
    return true;
}

bool HeardGames::Expire(int64_t nowMs) {
    const auto before = games_.size();
    std::erase_if(games_, [&](const HeardGame& g) { return nowMs - g.lastHeardMs > keepMs_; });
    return games_.size() != before;
}

QList<QNetworkInterface> ChosenInterfaces(const DiscoveryNetwork& net) {
    if (!net.interfaces.isEmpty()) {
        QList<QNetworkInterface> named;
        for (const QString& name : net.interfaces) {
            const QNetworkInterface i = QNetworkInterface::interfaceFromName(name);
            if (i.isValid()) named.append(i);
        }
        return named;
    }
    QList<QNetworkInterface> lan, loop;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning)) continue;
        if (i.type() == QNetworkInterface::Loopback)
            loop.append(i);
        else if (f & QNetworkInterface::CanMulticast)
            lan.append(i);
    }
    return lan.isEmpty() ? loop : lan;
}

// --- GameAnnouncer ---

GameAnnouncer::GameAnnouncer(DiscoveryNetwork net, QObject* parent)
    : QObject(parent), net_(std::move(net)) {
    connect(&timer_, &QTimer::timeout, this, &GameAnnouncer::announce);
}

GameAnnouncer::~GameAnnouncer() { stop(); }

void GameAnnouncer::start(uint16_t tcpPort, const QByteArray& nameBytes,
                          std::function<bool()> condition) {
    stop();
    if (!net_.enabled) return;
    condition_ = std::move(condition);
    datagram_ = EncodeAnnouncement(tcpPort, nameBytes);
    socket_ = new QUdpSocket(this);
    // Bound first: the multicast options need a socket to go on.
    socket_->bind(QHostAddress::AnyIPv4, 0);
    socket_->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(net_.ttl));
    socket_->setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
    timer_.start(net_.announceMs);
    announce();
}

void GameAnnouncer::stop() {
    timer_.stop();
    if (socket_) {
        socket_->close();
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

void GameAnnouncer::announce() {
    if (!socket_ || (condition_ && !condition_())) return;
    // One copy on each interface: a host on two networks is found from both.
    for (const QNetworkInterface& i : ChosenInterfaces(net_)) {
        socket_->setMulticastInterface(i);
        if (socket_->writeDatagram(datagram_, QHostAddress(net_.group), net_.port) ==
            datagram_.size())
            ++sent_;
    }
}

// --- GameListener ---

GameListener::GameListener(DiscoveryNetwork net, QObject* parent)
    : QObject(parent), net_(std::move(net)), heard_(net_.keepMs) {
    connect(&expiry_, &QTimer::timeout, this, [this] {
        if (heard_.Expire(nowMs())) emit changed();
    });
    resume_.setSingleShot(true);
    connect(&resume_, &QTimer::timeout, this, &GameListener::readSome);
}

GameListener::~GameListener() { stop(); }

bool GameListener::start() {
    stop();
    if (!net_.enabled) return false;
    auto* socket = new QUdpSocket(this);
    // Shared, so that two copies on one machine both hear, and a port in use elsewhere
    // does not stop the dialog.
    if (!socket->bind(QHostAddress::AnyIPv4, net_.port,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        delete socket;
        return false;
    }
    bool joined = false;
    for (const QNetworkInterface& i : ChosenInterfaces(net_))
        joined = socket->joinMulticastGroup(QHostAddress(net_.group), i) || joined;
    if (!joined) {
        delete socket;
        return false;
    }
    socket_ = socket;
    connect(socket_, &QUdpSocket::readyRead, this, &GameListener::readSome);
    expiry_.start(std::max(50, net_.keepMs / 4));
    return true;
}

void GameListener::stop() {
    expiry_.stop();
    resume_.stop();
    if (socket_) {
        socket_->close();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    const bool had = !heard_.games().empty();
    heard_.Clear();
    if (had) emit changed();
}

void GameListener::readSome() {
    if (!socket_) return;
    bool changedNow = false;
    int taken = 0;
    const int64_t now = nowMs();
    while (socket_->hasPendingDatagrams()) {
        if (taken == kDatagramsPerTurn) {
            // The rest waits for the next turn of the loop; readyRead is not emitted
            // again for datagrams already pending.
            resume_.start(0);
            break;
        }
        // One byte more than the largest announcement, so a longer datagram shows
        // itself by its length instead of being read cut down to a valid one.
        const QNetworkDatagram d = socket_->receiveDatagram(kAnnounceMaxSize + 1);
        ++taken;
        ++received_;
        if (const auto a = DecodeAnnouncement(d.data()))
            changedNow = heard_.Heard(d.senderAddress(), *a, now) || changedNow;
    }
    if (changedNow) emit changed();
}

int64_t GameListener::nowMs() const {
    // A steady clock: the wall clock may jump while the dialog is open.
    return QDeadlineTimer::current().deadline();
}

void GameListener::onChanged(std::function<void()> changed) {
    connect(this, &GameListener::changed, this, std::move(changed));
}

}  // namespace korvalis
