// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netio/linked_network.h"

#include "netio/discovery.h"
#include "netio/port_mapping.h"
#include "netio/sockets.h"

namespace korvalis {

// Makes the concrete network objects behind the abstract interfaces, a new one at each call, owned
// by the caller alone since no QObject parent is passed. Announcer, listener and port mapper stay
// idle until their start is called.
std::unique_ptr<SocketLayer> LinkedNetwork::MakeSockets() { return std::make_unique<Sockets>(); }

std::unique_ptr<Announcer> LinkedNetwork::MakeAnnouncer(const DiscoveryNetwork& net) {
    return std::make_unique<GameAnnouncer>(net);
}

std::unique_ptr<HeardList> LinkedNetwork::MakeHeardList(const DiscoveryNetwork& net) {
    return std::make_unique<GameListener>(net);
}

std::unique_ptr<PortMapping> LinkedNetwork::MakePortMapping(const RouterNetwork& net) {
    return std::make_unique<PortMapper>(net);
}

}  // namespace korvalis
