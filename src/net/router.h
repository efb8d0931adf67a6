// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the server's TCP port on the home router, so that a friend on the internet
// can connect: what the router was asked and what it answered, as the server window
// shows it. The requests themselves are in netio/port_mapping.h.
#pragma once

#include <QString>
#include <cstdint>

namespace korvalis {

// What the router made of a request.
enum class RouterOutcome {
    Off,            // not asked (the player turned it off, or the server does not listen)
    Asking,         // the request runs
    Mapped,         // the router forwards externalPort of external to this computer
    NoRouter,       // no router answered: forward the port by hand, or play on one network
    Refused,        // a router answered but would not map the port
    SharedAddress,  // the router's own outside address is private or shared by a provider
    Conflict,       // the port is already forwarded to another computer
};

struct RouterResult {
    RouterOutcome outcome = RouterOutcome::Off;
    QString external;           // the router's outside address as shown, when it told it
    uint16_t externalPort = 0;  // Mapped: the outside port that reaches the server
    QString method;             // "UPnP" or "NAT-PMP" once a router answered
    QString detail;             // what the router said, for the log (not shown)

    bool operator==(const RouterResult&) const = default;
};

// The result as the status line shows it, in Romanian; empty for Off.
QString RouterText(const RouterResult& result, uint16_t port);

// Where and how long the router is asked.
struct RouterNetwork {
    // Off: nothing is sent (a copy of the program inside a test, or the player's choice).
    bool enabled = true;
    int discoverMs = 2000;    // how long the UPnP search listens for routers
    int natpmpTries = 3;      // NAT-PMP attempts (250, 500, 1000 ms apart)
    int leaseSeconds = 3600;  // asked for each mapping; renewed at half of it
    QString description = QStringLiteral("Korvalis");  // marks our UPnP mappings

    static RouterNetwork Internet() { return {}; }
    static RouterNetwork Off() {
        RouterNetwork net;
        net.enabled = false;
        return net;
    }
};

}  // namespace korvalis
