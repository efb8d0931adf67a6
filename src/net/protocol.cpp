// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message builders and the reader. The reader drains the socket itself: Qt does
// not notify again while a read handler runs, so the loop at the end picks up whatever
// came meanwhile.
#include "net/protocol.h"

#include <algorithm>

namespace korvalis {
namespace {

constexpr int kMaxPayload = 255;
constexpr int kMaxName = 50;

QByteArray Framed(uint8_t type, const QByteArray& payload, int maxLength) {
    const qsizetype n = std::min<qsizetype>(payload.size(), maxLength);
    QByteArray msg;
    msg.reserve(2 + n);
    msg.append(static_cast<char>(type));
    msg.append(static_cast<char>(static_cast<uint8_t>(n)));
    msg.append(payload.constData(), n);
    return msg;
}

QByteArray OneByte(uint8_t type, uint8_t value) {
    return Framed(type, QByteArray(1, static_cast<char>(value)), 1);
}

// Takes exactly n bytes the connection said were waiting; fewer only if the
// connection breaks its word, and then the caller drops the message.
QByteArray ReceiveExactly(Connection& conn, qint64 n) {
    QByteArray out = conn.receive(n);  // as a rule all of it at once
    while (out.size() < n) {
        QByteArray part = conn.receive(n - out.size());
        if (part.isEmpty()) break;
        out.append(part);
    }
    return out;
}

}  // namespace

QByteArray AcceptSignal() { return QByteArray(1, '\x01'); }

QByteArray MsgFleet(const Aeroport& ownBoard) {
    QByteArray payload;
    for (const PlaneSpot& p : ownBoard.Planes) {
        payload.append(static_cast<char>(p.col));
        payload.append(static_cast<char>(p.row));
        payload.append(static_cast<char>(p.orientation));
    }
    return Framed(msg::Fleet, payload, 9);
}

QByteArray MsgChat(const QByteArray& text) { return Framed(msg::Chat, text, kMaxPayload); }

QByteArray MsgFirstMove(uint8_t first) { return OneByte(msg::FirstMove, first); }

QByteArray MsgShot(CellPos cell) {
    QByteArray payload;
    payload.append(static_cast<char>(cell.col));
    payload.append(static_cast<char>(cell.row));
    return Framed(msg::Shot, payload, 2);
}

QByteArray MsgName(const QByteArray& name) { return Framed(msg::Name, name, kMaxName); }

QByteArray MsgEndChoice(uint8_t choice) { return OneByte(msg::EndChoice, choice); }

bool Reader::ReadOne(Connection& conn, PeerHandler& handler) {
    // A header waits for both of its bytes, a payload for all of its bytes; nothing
    // is consumed until they are there.
    const qint64 need = RxType > msg::Header ? RxLen : 2;
    if (conn.bytesAvailable() < need) return false;

    if (RxType <= msg::Header) {
        const QByteArray header = ReceiveExactly(conn, 2);
        if (header.size() < 2) return false;
        RxType = static_cast<uint8_t>(header[0]);
        RxLen = static_cast<uint8_t>(header[1]);
        // Types 0 and 1 are never sent; such a header is read and ignored, and the
        // next bytes are taken for a header again.
        if (RxType <= msg::Header) {
            RxType = msg::Header;
            RxLen = 0;
        }
        return true;
    }

    const uint8_t type = RxType;
    const QByteArray payload = ReceiveExactly(conn, RxLen);
    const bool whole = payload.size() == RxLen;
    RxType = msg::Header;
    RxLen = 0;
    if (!whole) return false;
    const auto byte = [&payload](int i) { return static_cast<uint8_t>(payload[i]); };

    // A payload whose length its type does not have is dropped.
    switch (type) {
        case msg::Fleet:
            if (payload.size() == 9) {
                std::array<uint8_t, 9> fleet{};
                for (int i = 0; i < 9; ++i) fleet[static_cast<size_t>(i)] = byte(i);
                handler.OnFleet(fleet);
            }
            break;
        case msg::Chat:
            handler.OnChat(payload);
            break;
        case msg::FirstMove:
            if (payload.size() == 1) handler.OnFirstMove(byte(0));
            break;
        case msg::Shot:
            if (payload.size() == 2) handler.OnShot(byte(0), byte(1));
            break;
        case msg::Name:
            handler.OnName(payload);
            break;
        case msg::EndChoice:
            if (payload.size() == 1) handler.OnEndChoice(byte(0));
            break;
        default:
            // Types 8..255: the handler may speak an extension; a plain one drops them.
            handler.OnOther(type, payload);
            break;
    }
    return true;
}

void Reader::SockRead(Connection& conn, PeerHandler& handler) {
    bool progressed;
    if (!handler.IsConnected() && !handler.IsGameOverRunning()) {
        // The client's first read: the server's accept byte (its value is not examined).
        progressed = conn.bytesAvailable() >= 1 && !ReceiveExactly(conn, 1).isEmpty();
        if (progressed) {
            StartConnection();
            handler.AcceptStep(conn);
        }
    } else {
        progressed = ReadOne(conn, handler);
    }
    // Whatever arrived while a message was handled is read now, one message at a time.
    // A message with an empty payload that came last waits for the next bytes.
    while (progressed && handler.IsConnected() && conn.bytesAvailable() > 0)
        progressed = ReadOne(conn, handler);
    handler.OnReadDone();
}

}  // namespace korvalis
