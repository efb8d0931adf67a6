// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the match asks of the link to its peer; the peer session implements it over
// the two sockets, ServSock and ClSock.
#pragma once

#include <QString>

#include "net/protocol.h"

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
    // The host name of the peer on conn, as the look-up made when the connection came
    // has found it; empty when there is none or it has not answered yet. Never waits.
    virtual QString PeerHostName(const Connection* conn) = 0;
    // True when conn is the client socket's connection (this copy connected).
    virtual bool IsClientConnection(const Connection* conn) const = 0;
    // The first client connection of the server, told to go on: the accept byte is
    // written on it, and from now on its bytes are read. Null when no client waits.
    virtual Connection* AcceptFirstClient() = 0;
};

}  // namespace korvalis
