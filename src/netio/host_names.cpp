// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netio/host_names.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>
#include <memory>

namespace korvalis {

// Turns addresses into text a player can read, and finds the name behind an address without
// blocking. The address list and the lookup both go through the same shortening of IPv4-mapped
// addresses, so one machine reads alike in both. A lookup's answer and its timeout share one
// callback, which the first of them uses up.
QString ShownAddress(const QHostAddress& address) {
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok) return QHostAddress(v4).toString();
    return address.toString();
}

QStringList ClientUsableAddresses(const QList<QHostAddress>& local, int most) {
    QStringList v4, v6;
    for (const QHostAddress& a : local) {
        if (a.isNull() || a.isLoopback() || a == QHostAddress(QHostAddress::AnyIPv4) ||
            a == QHostAddress(QHostAddress::AnyIPv6) || a.isMulticast())
            continue;
        const QString shown = ShownAddress(a);
        bool isV4 = false;
        a.toIPv4Address(&isV4);
        if (!isV4 && a.isLinkLocal()) continue;
        QStringList& list = isV4 ? v4 : v6;
        if (!list.contains(shown)) list.append(shown);
    }
    QStringList all = v4 + v6;
    if (all.isEmpty()) return {QStringLiteral("127.0.0.1")};
    // Cut after joining: with most 3, two IPv4 and two IPv6 addresses give both IPv4 and the first
    // IPv6.
    return all.mid(0, most);
}

QStringList ClientUsableAddresses() {
    return ClientUsableAddresses(QNetworkInterface::allAddresses());
}

void LookUpName(const QHostAddress& address, QObject* context,
                std::function<void(const QString& name)> answered, int timeoutMs) {
    // Whichever comes first, the answer or the timeout, is the one told.
    auto pending = std::make_shared<std::function<void(const QString&)>>(std::move(answered));
    const auto tell = [pending](const QString& name) {
        if (!*pending) return;
        // Emptied before the call, so a later tell, even one made from inside the callback, finds
        // nothing to run.
        const auto once = std::move(*pending);
        *pending = nullptr;
        once(name);
    };
    if (address.isNull()) {
        // Deferred even here, so the callback never runs before LookUpName returns.
        QTimer::singleShot(0, context, [tell] { tell(QString()); });
        return;
    }
    const QString shown = ShownAddress(address);
    const QString full = address.toString();
    const int id =
        QHostInfo::lookupHost(shown, context, [tell, shown, full](const QHostInfo& info) {
            // A reverse lookup that finds no name answers with the address itself.
            const bool named = info.error() == QHostInfo::NoError && info.hostName() != shown &&
                               info.hostName() != full;
            tell(named ? info.hostName() : QString());
        });
    // This timer fires after an answer too; pending is then empty and nothing is aborted or told.
    QTimer::singleShot(timeoutMs, context, [tell, pending, id] {
        if (*pending) QHostInfo::abortHostLookup(id);
        tell(QString());
    });
}

}  // namespace korvalis
