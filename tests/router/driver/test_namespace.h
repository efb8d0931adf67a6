// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The router tests' programs ask a router and connect across the namespaces the tests
// make; run anywhere else they would reach the machine's own network, so they refuse.
#pragma once

#include <QNetworkInterface>

namespace korvalis::testing {

// True where every interface but loopback is one the tests made (their names begin
// with "krv"): inside a namespace of theirs.
inline bool InTestNamespace() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (!(i.flags() & QNetworkInterface::IsLoopBack) && !i.name().startsWith("krv"))
            return false;
    return true;
}

}  // namespace korvalis::testing
