// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the peer session tells the server and connect windows: their status lines and
// buttons. Each window is reached through a function that gives it when it is made
// (null before): a window not made yet shows its start status when it is.
#pragma once

#include <functional>

#include "match/session.h"

namespace korvalis {

class ConnectDialog;
class ServerDialog;

class ConnectionStatus : public SessionObserver {
public:
    ConnectionStatus(std::function<ServerDialog*()> server, std::function<ConnectDialog*()> client)
        : server_(std::move(server)), client_(std::move(client)) {}

    void ServerListening(const ServerAddresses& where) override;
    void ListeningChanged() override;
    void ClientWaiting(const QString& name, const QString& address) override;
    void Connecting(const QString& host) override;
    void WaitingConnectionGone(bool serverOpen, bool clientOpen,
                               const std::optional<ServerAddresses>& listensOn) override;
    void ConnectionFailed() override;

private:
    std::function<ServerDialog*()> server_;
    std::function<ConnectDialog*()> client_;
};

}  // namespace korvalis
