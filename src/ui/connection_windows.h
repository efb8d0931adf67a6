// What the connection decisions show in the server and connect windows: their status
// lines and buttons, over the two windows of the main window and its sockets.
#pragma once

#include "match/match.h"
#include "net/sockets.h"

namespace korvalis {

class TMainf;

class ConnectionStatus : public ConnectionWindows {
public:
    ConnectionStatus(TMainf& main, Sockets& sockets) : main_(main), sockets_(sockets) {}

    void ServerListening() override;
    void ClientWaiting() override;
    void Connecting() override;
    bool WaitingConnectionGone(bool serverSide) override;
    QString ConnectionFailed() override;

private:
    TMainf& main_;
    Sockets& sockets_;
};

}  // namespace korvalis
