// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Host names for the status lines and the default player names.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace korvalis {

// An address as a player reads it: an IPv4 address that reached a dual-stack
// socket is shown as IPv4 ("127.0.0.1", not "::ffff:127.0.0.1").
QString ShownAddress(const QHostAddress& address);

// The addresses a client on another computer can type to reach a server listening on
// every address of this one: IPv4 first, then IPv6, in the order given, without
// loopback, link-local IPv6 (unusable without its interface), the any-addresses and
// repeats; at most `most` of them. "127.0.0.1" alone when none is left.
QStringList ClientUsableAddresses(const QList<QHostAddress>& local, int most = 3);
// The same for this machine's own addresses.
QStringList ClientUsableAddresses();

// The name of address by a reverse lookup, without waiting: answered runs once, as an
// event on the user-interface thread, with the name, or with an empty one when there
// is none or it takes longer than timeoutMs. Nothing runs once context is gone, so a
// caller that no longer wants the answer deletes its context.
void LookUpName(const QHostAddress& address, QObject* context,
                std::function<void(const QString& name)> answered, int timeoutMs = 1000);

}  // namespace korvalis
