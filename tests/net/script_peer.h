// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted connection the test writes the peer's bytes into, and a PeerHandler that
// writes down every call the reader makes, in order.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "net/protocol.h"

namespace korvalis::testing {

class ScriptConnection : public Connection {
public:
    qint64 bytesAvailable() const override { return in.size(); }
    QByteArray receive(qint64 maxBytes) override {
        const qint64 n = std::min<qint64>({maxBytes, in.size(), chunk});
        QByteArray part = in.left(n);
        in.remove(0, n);
        return part;
    }
    void send(const QByteArray& bytes) override { sent.append(bytes); }

    QByteArray in;           // arrived, not yet received
    QByteArray sent;         // everything the reader's side sent
    qint64 chunk = 1 << 20;  // most bytes one receive hands over
};

class RecordingPeer : public PeerHandler {
public:
    bool IsConnected() const override { return connected; }
    bool IsGameOverRunning() const override { return gameOverRunning; }
    void AcceptStep(Connection& conn) override {
        log << "accept";
        connected = true;
        conn.send(MsgName(ownNick));
    }
    void OnFleet(const std::array<uint8_t, 9>& b) override {
        QStringList parts;
        for (uint8_t v : b) parts << QString::number(v);
        record("fleet " + parts.join(','));
    }
    void OnChat(const QByteArray& text) override { record("chat " + QString::fromLatin1(text)); }
    void OnFirstMove(uint8_t first) override { record("first " + QString::number(first)); }
    void OnShot(uint8_t col, uint8_t row) override {
        record(QString("shot %1,%2").arg(col).arg(row));
    }
    void OnName(const QByteArray& name) override { record("name " + QString::fromLatin1(name)); }
    void OnEndChoice(uint8_t choice) override { record("end " + QString::number(choice)); }

    void record(const QString& line) {
        log << line;
        if (after) after(line);
    }

    bool connected = true;
    bool gameOverRunning = false;
    QByteArray ownNick = "Ion";
    QStringList log;
    // Runs after each recorded message: where a test plays the pump of an animation.
    std::function<void(const QString&)> after;
};

}  // namespace korvalis::testing
