// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/announcement.h"

#include <algorithm>

namespace korvalis {
namespace {

// Turns a server's port and name into one datagram and back, both directions relying on the same
// fixed offsets, so the two must change together.
constexpr char kMagic[4] = {'K', 'R', 'V', 'S'};

// The bytes Windows-1250 leaves unassigned: a name holding one was not written by us.
bool Unassigned(uint8_t b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

}  // namespace

QByteArray EncodeAnnouncement(uint16_t port, const QByteArray& nameBytes) {
    const QByteArray name = nameBytes.left(kAnnounceMaxName);
    QByteArray out(kMagic, 4);
    out.append(char(kAnnounceVersion));
    // Low byte first, whatever the host's byte order: port 0x1234 goes out as 0x34, then 0x12.
    out.append(char(port & 0xFF));
    out.append(char(port >> 8));
    out.append(char(name.size()));
    out.append(name);
    return out;
}

std::optional<Announcement> DecodeAnnouncement(const QByteArray& d) {
    // The size is checked first, because the fixed offsets up to byte 7 are read below without a
    // check of their own.
    if (d.size() < kAnnounceHeaderSize || d.size() > kAnnounceMaxSize) return std::nullopt;
    if (!std::equal(kMagic, kMagic + 4, d.constData())) return std::nullopt;
    const auto byte = [&](int i) { return static_cast<uint8_t>(d[i]); };
    if (byte(4) != kAnnounceVersion) return std::nullopt;
    const int n = byte(7);
    // The length byte must account for the whole datagram: n = 5 needs exactly 13 bytes.
    if (n > kAnnounceMaxName || d.size() != kAnnounceHeaderSize + n) return std::nullopt;
    Announcement a;
    a.port = static_cast<uint16_t>(byte(5) | (byte(6) << 8));
    if (a.port == 0) return std::nullopt;
    a.name = d.mid(kAnnounceHeaderSize, n);
    for (char c : a.name)
        if (Unassigned(static_cast<uint8_t>(c))) return std::nullopt;
    return a;
}

}  // namespace korvalis
