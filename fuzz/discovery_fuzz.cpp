// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary datagrams to the announcement decoder and the list of servers heard,
// as a hostile or foreign sender on the local network would: a datagram is taken only
// when it writes back to the same bytes, a name never passes 50 characters nor holds a
// control character, and the list never passes its bound.
//
// An input whose first byte is 0 is instead a script for the real sockets, on loopback
// only (DiscoveryNetwork::LoopbackOnly, hop limit 0, nothing leaves the machine): real
// datagrams from a plain POSIX socket to a GameListener (one at a time, announcements
// made from the input, floods past what one turn of the loop takes), a GameAnnouncer
// started with the input's port, name and condition, the listener stopped and started
// again, and listeners that cannot start (the port held, no multicast group, discovery
// off). Every datagram sent is taken from the socket, the list keeps to its bound and
// holds what was announced, and an announcer sends exactly when its condition holds.
// The listener stays up across inputs; its expiry runs on the real clock as it will.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "check.h"
#include "loopback.h"
#include "netio/discovery.h"
#include "plain_application.h"
#include "platform/text.h"

using namespace korvalis;

namespace {

void CheckGames(const std::vector<HeardGame>& games) {
    if (games.size() > HeardGames::kMaxHeardGames) std::abort();
    for (const HeardGame& g : games) {
        if (g.name.size() > kAnnounceMaxName || g.port == 0) std::abort();
        for (QChar ch : g.name)
            if (ch.category() == QChar::Other_Control) std::abort();
    }
}

int Codec(const uint8_t* data, size_t size) {
    static HeardGames heard(3000);
    static int64_t now = 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto a = DecodeAnnouncement(bytes);
    if (!a) return 0;
    if (EncodeAnnouncement(a->port, a->name) != bytes) std::abort();
    // The sender's address from the datagram's first bytes, so that many servers are heard.
    const QHostAddress from(static_cast<quint32>(size > 8 ? uint8_t(data[8]) : 0) | 0x0A000000u);
    heard.Heard(from, *a, ++now);
    heard.Expire(now);
    CheckGames(heard.games());
    // Heard from up to 40 more senders at once, so that the list fills and a new
    // server takes the place of the one heard longest ago.
    for (quint32 i = 0; i < a->port % 41; ++i) {
        heard.Heard(QHostAddress(0x0B000000u | i << 8), *a, ++now);
        CheckGames(heard.games());
    }
    return 0;
}

// A UDP port of the system's choice on 127.0.0.1, held (exclusively) or given back.
int UdpPort(int* held) {
    const int fd = LoopbackSocket(SOCK_DGRAM);
    Check(fd >= 0);
    const int port = PortOf(fd);
    if (held)
        *held = fd;
    else
        ::close(fd);
    return port;
}

struct Feed {
    const uint8_t* data;
    size_t size, pos = 0;
    bool empty() const { return pos >= size; }
    uint8_t next() { return pos < size ? data[pos++] : 0; }
    QByteArray bytes(int n) {
        QByteArray out;
        for (int i = 0; i < n && !empty(); ++i) out.append(char(next()));
        return out;
    }
};

class Udp {
public:
    Udp() {
        sender_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        UdpPort(&squatter_);
        Listen();
    }

    void Run(Feed& f) {
        // Four ops an input, and at most one costly one (a flood, a socket made), each
        // of them one op value in 32: an input costs about what a few datagrams do.
        bool costly = false;
        const auto mayCost = [&costly] { return !std::exchange(costly, true); };
        static const bool trace = getenv("DISCOVERY_FUZZ_TRACE") != nullptr;
        QElapsedTimer t;
        t.start();
        for (int ops = 0; !f.empty() && ops < 4; ++ops) {
            const uint8_t op = f.next();
            if (trace) {
                std::fprintf(stderr, "op %d: %lld us\n", lastOp_,
                             (long long)t.nsecsElapsed() / 1000);
                t.restart();
            }
            lastOp_ = op % 32;
            switch (op % 32) {
                case 22:
                    if (mayCost()) Flood(f.next());
                    break;
                case 23:
                    if (mayCost()) Announcer(f);
                    break;
                case 24:
                    if (mayCost()) Restart();
                    break;
                case 25:
                    if (mayCost()) CannotStart(f.next());
                    break;
                default:
                    if (op % 32 < 14)
                        Send(f.bytes(f.next() % 70));
                    else if (op % 32 < 22)
                        Announce(f);
                    else
                        Pump();
                    break;
            }
        }
        Settle();
        if (trace)
            std::fprintf(stderr, "op %d: %lld us\n", lastOp_, (long long)t.nsecsElapsed() / 1000);
        lastOp_ = 32;
        // Every datagram sent was taken, and nothing else.
        Check(listener_->received() - base_ == expected_);
        CheckGames(listener_->games());
    }

private:
    // A listener on a free port. Between its stop and its start again another program
    // may take the port (announcers bind ports of the system's choice all the time):
    // then it listens on another one.
    void Listen() {
        for (int tries = 0; tries < 20; ++tries) {
            if (!listener_) {
                net_ = DiscoveryNetwork::LoopbackOnly(uint16_t(UdpPort(nullptr)), 3600 * 1000, 200);
                Check(!ChosenInterfaces(net_).isEmpty() && net_.ttl == 0);
                listener_ = std::make_unique<GameListener>(net_);
                QObject::connect(listener_.get(), &GameListener::changed, [this] { ++changes_; });
                to_.sin_family = AF_INET;
                to_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                to_.sin_port = htons(net_.port);
            }
            if (listener_->start()) {
                base_ = listener_->received();
                expected_ = 0;
                return;
            }
            Check(!listener_->listening() && listener_->games().empty());
            listener_.reset();
        }
        Check(!"no port to listen on");
    }

    void Pump() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Until the listener has taken every datagram sent to it (they are on loopback by
    // now); a bound only stops a stuck run.
    void Settle() {
        for (int turn = 0; turn < 20000; ++turn) {
            Pump();
            if (!listener_->listening() || listener_->received() - base_ >= expected_) return;
            if (turn > 8) ::usleep(50);
        }
        Check(!"the listener never took the datagrams sent to it");
    }
    void Send(const QByteArray& d) {
        if (::sendto(sender_, d.constData(), size_t(d.size()), 0, reinterpret_cast<sockaddr*>(&to_),
                     sizeof to_) == d.size())
            Count(1);
    }
    void Count(int n) {
        if (!listener_->listening()) return;

        expected_ += n;
    }
    // A well-formed announcement from 127.0.0.1: once taken, the list holds it.
    void Announce(Feed& f) {
        const uint16_t port = uint16_t(f.next() | f.next() << 8);
        const QByteArray name = f.bytes(f.next() % (kAnnounceMaxName + 4));
        const QByteArray d = EncodeAnnouncement(port, name);
        const bool valid = DecodeAnnouncement(d).has_value();
        Send(d);
        if (!listener_->listening()) return;
        Settle();
        if (!valid) return;
        const QString shown = PlainShown(FromSingleByte(name.left(kAnnounceMaxName)));
        bool found = false;
        for (const HeardGame& g : listener_->games())
            found = found ||
                    (g.host == QStringLiteral("127.0.0.1") && g.port == port && g.name == shown);
        Check(found);
    }
    // More datagrams than one turn of the loop takes: the rest waits for the next turn.
    void Flood(uint8_t n) {
        const QByteArray d = EncodeAnnouncement(uint16_t(1 + n), "flood");
        const int count = 65 + n % 8;
        int sent = 0;
        for (int i = 0; i < count; ++i)
            if (::sendto(sender_, d.constData(), size_t(d.size()), 0,
                         reinterpret_cast<sockaddr*>(&to_), sizeof to_) == d.size())
                ++sent;
        Count(sent);
        Settle();
    }
    // An announcer on loopback: one datagram for each interface when its condition
    // holds (or it has none), none otherwise; the listener hears them.
    void Announcer(Feed& f) {
        const uint8_t how = f.next();
        const uint16_t port = uint16_t(f.next() | f.next() << 8);
        const QByteArray name = f.bytes(how >> 3);
        GameAnnouncer announcer(how & 4 ? DiscoveryNetwork::Off() : net_);
        const int condition = (how & 3) % 3;  // 0: none, 1: holds, 2: does not
        std::function<bool()> when;
        if (condition) when = [condition] { return condition == 1; };
        announcer.start(port, name, when);
        const bool on = !(how & 4);
        Check(announcer.active() == on);
        const int expect = on && condition != 2 ? int(ChosenInterfaces(net_).size()) : 0;
        Check(announcer.sent() == expect);
        Count(expect);
        Settle();
        announcer.stop();
        Check(!announcer.active());
    }
    void Restart() {
        Settle();  // what was sent is taken before the socket goes
        const bool had = !listener_->games().empty();
        const int changesBefore = changes_;
        listener_->stop();
        Check(!listener_->listening() && listener_->games().empty());
        Check(changes_ - changesBefore == (had ? 1 : 0));
        Listen();
    }
    // A listener that cannot start says so and hears nothing.
    void CannotStart(uint8_t how) {
        DiscoveryNetwork net = net_;
        switch (how % 4) {
            case 0:  // the port held by a socket that does not share it
                net.port = uint16_t(PortOf(squatter_));
                break;
            case 1:
                net.group = QStringLiteral("127.0.0.1");
                break;  // not a group
            case 2:
                net = DiscoveryNetwork::Off();
                break;
            default:
                // The interfaces the program would choose on the network (only named
                // here: nothing is sent on them).
                for (const QNetworkInterface& i : ChosenInterfaces(DiscoveryNetwork::Lan()))
                    Check(i.isValid());
                return;
        }
        GameListener other(net);
        Check(!other.start());
        Check(!other.listening() && other.games().empty());
    }

    DiscoveryNetwork net_;
    std::unique_ptr<GameListener> listener_;
    int changes_ = 0;
    int sender_ = -1, squatter_ = -1;
    sockaddr_in to_{};

    int lastOp_ = 32;  // for DISCOVERY_FUZZ_TRACE: the op being timed (32: the start)
    // What the listener has taken since it started, and should have.
    int64_t base_ = 0, expected_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || data[0] != 0) return Codec(data, size);
    StartPlainApplication("fuzz_discovery");
    static Udp* udp = new Udp;
    Feed f{data, size, 1};
    udp->Run(f);
    return 0;
}
