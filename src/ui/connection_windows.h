// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the connection decisions show in the server and connect windows: their status
// lines and buttons, over the two windows and the sockets. Each window is reached
// through a function that makes it if it is not made yet.
#pragma once

#include <functional>

#include "match/match.h"
#include "net/sockets.h"

namespace korvalis {

class TConSF;
class TCServF;

class ConnectionStatus : public ConnectionWindows {
public:
    ConnectionStatus(std::function<TCServF&()> server, std::function<TConSF&()> client,
                     Sockets& sockets)
        : server_(std::move(server)), client_(std::move(client)), sockets_(sockets) {}

    void ServerListening() override;
    void ClientWaiting() override;
    void Connecting() override;
    bool WaitingConnectionGone(bool serverSide) override;
    QString ConnectionFailed() override;

private:
    std::function<TCServF&()> server_;
    std::function<TConSF&()> client_;
    Sockets& sockets_;
};

}  // namespace korvalis
