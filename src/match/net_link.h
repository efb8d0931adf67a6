// What the match asks of the two sockets; the network session of the main window
// implements it over ServSock and ClSock.
#pragma once

#include <QString>

namespace korvalis {

class NetLink {
public:
    virtual ~NetLink() = default;
    // ResetMatch: close the client socket if it is active, otherwise the server socket.
    virtual void CloseActiveSocket() = 0;
    // The listening socket stops, with its client connection.
    virtual void StopListening() = 0;
    // Both sockets close: the server's and the client's.
    virtual void CloseAll() = 0;
    // This machine's host name.
    virtual QString LocalHostName() = 0;
    // The peer's host name by reverse lookup of its address; empty when there is none.
    // Never blocks the window for more than a second.
    virtual QString PeerHostName() = 0;
    // True when PeerSocket is the client socket's connection (this copy connected).
    virtual bool IsClientSide() const = 0;
};

}  // namespace korvalis
