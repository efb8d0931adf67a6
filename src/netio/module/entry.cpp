// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network module's one entry: the program finds these two functions by name once
// it has loaded the module (net/network_module.h).
#include <QtGlobal>

#include "net/network_module.h"
#include "netio/linked_network.h"

extern "C" Q_DECL_EXPORT int korvalis_network_version() { return korvalis::kNetworkModuleVersion; }

extern "C" Q_DECL_EXPORT korvalis::Network* korvalis_network() {
    static korvalis::LinkedNetwork network;
    return &network;
}
