// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/host_names.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>
#include <memory>

namespace korvalis {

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
        // A link-local IPv6 address needs a scope that has meaning only on its own machine;
        // link-local IPv4 ones stay.
        if (!isV4 && a.isLinkLocal()) continue;
        QStringList& list = isV4 ? v4 : v6;
        if (!list.contains(shown)) list.append(shown);
    }
    QStringList all = v4 + v6;
    if (all.isEmpty()) return {QStringLiteral("127.0.0.1")};
    // IPv4 comes first, so the cut takes IPv6 first: three IPv4 and two IPv6 with most 4 leave
    // three and one.
    return all.mid(0, most);
}

QStringList ClientUsableAddresses() {
    return ClientUsableAddresses(QNetworkInterface::allAddresses());
}

QString ReverseLookup(const QHostAddress& address, int timeoutMs) {
    if (address.isNull()) return QString();
    const QString shown = ShownAddress(address);
    QEventLoop loop;
    QString name;
    bool done = false;
    // The context ends with this call, so an answer that comes after the timeout is
    // never delivered.
    auto context = std::make_unique<QObject>();
    const int id = QHostInfo::lookupHost(shown, context.get(), [&](const QHostInfo& info) {
        done = true;
        // A reverse lookup that finds no name answers with the address itself.
        if (info.error() == QHostInfo::NoError && info.hostName() != shown &&
            info.hostName() != address.toString())
            name = info.hostName();
        loop.quit();
    });
    // Calling quit() before exec() has no effect, so an answer already in must skip the loop or it
    // would wait out the whole timeout.
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // User input and socket events are held back while waiting, so neither can re-enter the
        // caller.
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    if (!done) QHostInfo::abortHostLookup(id);
    return name;
}

}  // namespace korvalis
