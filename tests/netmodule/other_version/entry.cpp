// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A network module of another version: the program must not use what it makes.
#include <QtGlobal>
#include <cstdlib>

#include "net/network_module.h"

extern "C" Q_DECL_EXPORT int korvalis_network_version() {
    return korvalis::kNetworkModuleVersion + 1;
}

extern "C" Q_DECL_EXPORT korvalis::Network* korvalis_network() { std::abort(); }
