// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Little-endian fields at explicit offsets of a record held in a QByteArray. The
// caller makes sure the field lies inside the array.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace korvalis {

inline uint32_t GetU32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

inline void PutU32(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline uint64_t GetU64(const QByteArray& b, int at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

inline void PutU64(QByteArray& b, int at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline double GetDouble(const QByteArray& b, int at) {
    const uint64_t bits = GetU64(b, at);
    double d;
    static_assert(sizeof d == sizeof bits);
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline void PutDouble(QByteArray& b, int at, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof d);
    PutU64(b, at, bits);
}

}  // namespace korvalis
