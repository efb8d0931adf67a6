// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection windows' status lines, as the match's connection decisions want them.
#include "ui/connection_windows.h"

#include <QPushButton>

#include "net/host_names.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "ui/tconsf.h"
#include "ui/tcservf.h"

namespace korvalis {

namespace {
const QString kQ = QStringLiteral("\"");
const char* const kSocketError = QT_TRID_NOOP("Eroare in crearea conexiunii");
}  // namespace

void ConnectionStatus::ServerListening() {
    // The server listens on every address; the player is shown those a client on
    // another computer can type, not the any-address.
    server_().SetStatus(Tr("Asteapta ( User: ") + kQ + PlainShown(sockets_.LocalHostName()) + kQ +
                        QStringLiteral("  IP: ") + kQ +
                        ClientUsableAddresses().join(QStringLiteral(", ")) + kQ +
                        QStringLiteral(" )"));
}

void ConnectionStatus::ClientWaiting() {
    TCServF* dialog = &server_();
    dialog->SetStatus(Tr("Accesare : ( User: ") + kQ + PlainShown(sockets_.WaitingClientName()) +
                      kQ + QStringLiteral(" IP: ") + kQ +
                      ShownAddress(sockets_.WaitingClientAddress()) + kQ + QStringLiteral(" )"));
    dialog->SetB(true);
    dialog->Bren->setEnabled(false);
}

void ConnectionStatus::Connecting() {
    client_().SetStatus(Tr("Conectare ( User: ") + kQ + PlainShown(sockets_.ClientHost()) + kQ +
                        QStringLiteral(" )"));
}

bool ConnectionStatus::WaitingConnectionGone(bool serverSide) {
    const bool serverShown = server_().isVisible();
    const bool connectShown = client_().isVisible();
    if (serverShown) {
        server_().SetB(false);
        // The waiting client has gone: the server listens on for the next one.
        if (serverSide && sockets_.IsServerActive()) {
            ServerListening();
            server_().Bren->setEnabled(true);
        }
    }
    if (connectShown) {
        client_().SetStatus(Tr("Serverul nu accepta"));
        client_().SetInputs(true);
    }
    return serverShown || connectShown;
}

QString ConnectionStatus::ConnectionFailed() {
    server_().SetStatus(Tr(kSocketError));
    server_().SetB(false);
    client_().SetStatus(Tr(kSocketError));
    client_().SetInputs(true);
    if (server_().isVisible()) return server_().objectName();
    if (client_().isVisible()) return client_().objectName();
    return QStringLiteral("Mainf");
}

}  // namespace korvalis
