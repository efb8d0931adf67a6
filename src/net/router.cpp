// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/router.h"

#include "platform/tr.h"

namespace korvalis {
namespace {

// An outside address worth showing: an IPv4 address other than 0.0.0.0.
bool ShowsAnAddress(const QString& address) {
    return !address.isEmpty() && !address.contains(QLatin1Char(':')) &&
           address != QLatin1String("0.0.0.0");
}

}  // namespace

QString RouterText(const RouterResult& r, uint16_t port) {
    const QString byHand =
        Tr("deschideti portul %1 de mana in router, sau jucati in aceeasi retea").arg(port);
    switch (r.outcome) {
        case RouterOutcome::Off:
            return {};
        case RouterOutcome::Asking:
            return Tr("Routerul este rugat sa deschida portul...");
        case RouterOutcome::Mapped:
            return Tr("Adresa pentru internet: %1 : %2").arg(r.external).arg(r.externalPort);
        case RouterOutcome::NoRouter:
            return Tr("Niciun router nu raspunde: ") + byHand;
        case RouterOutcome::Refused:
            return Tr("Routerul nu deschide portul: ") + byHand;
        case RouterOutcome::SharedAddress: {
            // A router that knows its outside address is private keeps it to itself
            // (miniupnpd does): then there is no address to show.
            const QString address =
                !ShowsAnAddress(r.external)
                    ? Tr("Routerul nu are o adresa publica")
                    : Tr("Routerul are adresa privata sau impartita %1").arg(r.external);
            return address + Tr(": din internet nu se ajunge aici; jucati in aceeasi retea");
        }
        case RouterOutcome::Conflict:
            return Tr("Portul %1 este deschis in router spre alt calculator: alegeti "
                      "alt port")
                .arg(port);
    }
    return {};
}

}  // namespace korvalis
