// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network made of this folder's parts: Qt's sockets, the LAN announcements over
// UDP, the router's mapping over UPnP and NAT-PMP. The network module hands it to the
// program; a test links it directly.
#pragma once

#include "net/network.h"

namespace korvalis {

class LinkedNetwork : public Network {
public:
    std::unique_ptr<SocketLayer> MakeSockets() override;
    std::unique_ptr<Announcer> MakeAnnouncer(const DiscoveryNetwork& net) override;
    std::unique_ptr<HeardList> MakeHeardList(const DiscoveryNetwork& net) override;
    std::unique_ptr<PortMapping> MakePortMapping(const RouterNetwork& net) override;
};

}  // namespace korvalis
