// What the connection decisions show in the server and connect windows: their status
// lines and buttons, over the two windows and the sockets.
#pragma once

#include "match/match.h"
#include "net/sockets.h"

namespace korvalis {

class TConSF;
class TCServF;

class ConnectionStatus : public ConnectionWindows {
public:
    ConnectionStatus(TCServF& server, TConSF& client, Sockets& sockets)
        : server_(server), client_(client), sockets_(sockets) {}

    void ServerListening() override;
    void ClientWaiting() override;
    void Connecting() override;
    bool WaitingConnectionGone(bool serverSide) override;
    QString ConnectionFailed() override;

private:
    TCServF& server_;
    TConSF& client_;
    Sockets& sockets_;
};

}  // namespace korvalis
