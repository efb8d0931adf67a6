// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fakes of what the match reaches besides the host and the controls: the sockets
// (NetLink), a connection that records what is sent and can hand it to a second
// copy, and a games list that keeps what it is given.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "net/net_link.h"
#include "net/protocol.h"
#include "records/game_record.h"

namespace korvalis::testing {

class FakeNetLink : public NetLink {
public:
    void CloseActiveSocket() override { ++closes; }
    void StopListening() override { ++stops; }
    void CloseAll() override { ++closesAll; }
    QString LocalHostName() override { return localHost; }
    QString PeerHostName(const Connection*) override { return peerHost; }
    bool IsClientConnection(const Connection*) const override { return clientSide; }
    Connection* AcceptFirstClient() override { return accepted; }

    int closes = 0;
    int stops = 0;
    int closesAll = 0;
    QString localHost = "masina-locala";
    QString peerHost = "masina-vecina";
    bool clientSide = false;
    Connection* accepted = nullptr;
};

// One end of a connection: keeps every send whole and, when linked, puts the bytes
// into the other end's inbox, from which receive() takes them.
class PipeConnection : public Connection {
public:
    qint64 bytesAvailable() const override { return inbox.size(); }
    QByteArray receive(qint64 maxBytes) override {
        QByteArray out = inbox.left(maxBytes);
        inbox.remove(0, out.size());
        return out;
    }
    void send(const QByteArray& bytes) override {
        sent.push_back(bytes);
        if (other != nullptr) other->inbox += bytes;
    }
    // Everything sent, as one byte string.
    QByteArray allSent() const {
        QByteArray all;
        for (const auto& b : sent) all += b;
        return all;
    }

    QByteArray inbox;
    std::vector<QByteArray> sent;
    PipeConnection* other = nullptr;
};

class RecordingGamesList : public GamesList {
public:
    void Record(const GameRecord& record) override {
        records.push_back(record);
        if (onAdd) onAdd();
    }
    // Runs inside Record, as an observer of the log told of the game would.
    std::function<void()> onAdd;
    std::vector<GameRecord> records;
};

}  // namespace korvalis::testing
