// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bytes two copies speak: the accept byte, then framed messages (type, length,
// payload), and the reader that turns arriving bytes into calls on the match.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

#include "board/aeroport.h"

namespace korvalis {

// One connection as the reader and SendToPeer see it.
class Connection {
public:
    virtual ~Connection() = default;
    virtual qint64 bytesAvailable() const = 0;
    // Up to maxBytes of what has arrived; returns at once.
    virtual QByteArray receive(qint64 maxBytes) = 0;
    virtual void send(const QByteArray& bytes) = 0;
};

// The message types of the header's first byte. The reader's RxType holds one of
// them, or Header while it waits for a header; types 0 and 1 are never sent.
namespace msg {
inline constexpr uint8_t Header = 1;
inline constexpr uint8_t Fleet = 2;      // nine bytes: column, row, orientation of each aircraft
inline constexpr uint8_t Chat = 3;       // the line's bytes
inline constexpr uint8_t FirstMove = 4;  // one byte: 1 lets the server bomb first
inline constexpr uint8_t Shot = 5;       // two bytes: column, row
inline constexpr uint8_t Name = 6;       // the player's name, at most 50 bytes
inline constexpr uint8_t EndChoice = 7;  // one byte: Continue, or anything else to give up
// The end choice's byte.
inline constexpr uint8_t Continue = 1;
inline constexpr uint8_t GiveUp = 2;
}  // namespace msg

// Builders: each returns the whole message, header and payload.
QByteArray AcceptSignal();
QByteArray MsgFleet(const Aeroport& ownBoard);  // the three Planes in placing order
QByteArray MsgChat(const QByteArray& text);     // at most 255 bytes are sent
QByteArray MsgFirstMove(uint8_t first);
QByteArray MsgShot(CellPos cell);
QByteArray MsgName(const QByteArray& name);  // at most 50 bytes are sent
QByteArray MsgEndChoice(uint8_t choice);     // msg::Continue or msg::GiveUp

// What the reader calls; the match implements it.
class PeerHandler {
public:
    virtual ~PeerHandler() = default;
    virtual bool IsConnected() const = 0;
    virtual bool IsGameOverRunning() const = 0;
    // The client's accept step after the accept byte was consumed: hide the connect
    // dialog, PeerSocket := conn, Connected, pump once, send MsgName, StartNewGame.
    virtual void AcceptStep(Connection& conn) = 0;
    virtual void OnFleet(const std::array<uint8_t, 9>& bytes) = 0;
    virtual void OnChat(const QByteArray& text) = 0;
    virtual void OnFirstMove(uint8_t first) = 0;
    virtual void OnShot(uint8_t col, uint8_t row) = 0;
    virtual void OnName(const QByteArray& name) = 0;
    virtual void OnEndChoice(uint8_t choice) = 0;
    // A message of a type from 8 up, whole; a plain handler drops it.
    virtual void OnOther(uint8_t /*type*/, const QByteArray& /*payload*/) {}
    // The reader has handled everything that had arrived, for now.
    virtual void OnReadDone() {}
};

// Reader state lives as long as the reader; StartConnection resets it when a new
// connection begins, so no connection reads on from the last one's half message.
class Reader {
public:
    uint8_t RxType = msg::Header;
    uint8_t RxLen = 0;
    void SockRead(Connection& conn, PeerHandler& handler);
    // A new connection's bytes begin with a header, whatever the last connection
    // left half read; the accept step and the server's accept call it.
    void StartConnection() {
        RxType = msg::Header;
        RxLen = 0;
    }

private:
    // One step: a header or one whole payload; false when its bytes are not all there.
    bool ReadOne(Connection& conn, PeerHandler& handler);
};

}  // namespace korvalis
