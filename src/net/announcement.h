// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding games on the local network without typing an address: a listening server
// announces its game in a small UDP multicast datagram about once a second, and the
// connect dialog lists the servers it has heard lately. The game's own TCP protocol is
// untouched; this only fills in a host and a port. Here: the datagram's form, what a
// heard server is, and where announcements travel; the sockets that send and hear
// them are in netio/discovery.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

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

// The interfaces, hop limit and timing that discovery uses.
struct DiscoveryNetwork {
    // Off: nothing is sent or heard (a copy of the program inside a test).
    bool enabled = true;
    QString group = QString::fromLatin1(kDiscoveryGroup);
    uint16_t port = kDiscoveryPort;
    // The interfaces by name. Empty: every interface that is up and can multicast,
    // loopback when there is none.
    QStringList interfaces;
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
    static DiscoveryNetwork LoopbackOnly(uint16_t port, int announceMs, int keepMs) {
        DiscoveryNetwork net;
        net.port = port;
        net.ttl = 0;
        net.announceMs = announceMs;
        net.keepMs = keepMs;
        net.interfaces = {QStringLiteral("lo")};
        return net;
    }
};

}  // namespace korvalis
