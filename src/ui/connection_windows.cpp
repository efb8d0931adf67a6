// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection windows' status lines, as the peer session tells them.
#include "ui/connection_windows.h"

#include <QPushButton>
#include <QTimer>

#include "platform/text.h"
#include "platform/tr.h"
#include "ui/connect_dialog.h"
#include "ui/server_dialog.h"

namespace korvalis {

namespace {
// Turns the session's events into status texts and enabled or disabled controls in the server and
// connect windows. Each handler asks server_ or client_ for its dialog at the moment of the event
// and skips one that is null. Nothing about the connection is remembered here: what a handler
// needs comes in its arguments.
const QString kQ = QStringLiteral("\"");
// Only marked for translation here; Tr looks it up when the text is shown.
const char* const kSocketError = QT_TRID_NOOP("Eroare in crearea conexiunii");
}  // namespace

void ConnectionStatus::ServerListening(const ServerAddresses& where) {
    ServerDialog* dialog = server_();
    if (!dialog) return;
    // Several addresses share one pair of quotes, separated by commas.
    dialog->SetStatus(Tr("Asteapta ( User: ") + kQ + PlainShown(where.host) + kQ +
                      QStringLiteral("  IP: ") + kQ + where.addresses.join(QStringLiteral(", ")) +
                      kQ + QStringLiteral(" )"));
}

// The dialog is also the timer's context, so the call is dropped if the dialog is destroyed first.
void ConnectionStatus::ListeningChanged() {
    ServerDialog* dialog = server_();
    if (!dialog) return;
    // Deferred, so that listening anew at once (Respinge) keeps the mapping as it is.
    QTimer::singleShot(0, dialog, [dialog] { dialog->FollowListening(); });
}

void ConnectionStatus::ClientWaiting(const QString& name, const QString& address) {
    ServerDialog* dialog = server_();
    if (!dialog) return;
    dialog->SetStatus(Tr("Accesare : ( User: ") + kQ + PlainShown(name) + kQ +
                      QStringLiteral(" IP: ") + kQ + address + kQ + QStringLiteral(" )"));
    dialog->SetB(true);
    dialog->Bren->setEnabled(false);
}

void ConnectionStatus::Connecting(const QString& host) {
    ConnectDialog* dialog = client_();
    if (!dialog) return;
    dialog->SetStatus(Tr("Conectare ( User: ") + kQ + PlainShown(host) + kQ + QStringLiteral(" )"));
}

void ConnectionStatus::WaitingConnectionGone(bool serverOpen, bool clientOpen,
                                             const std::optional<ServerAddresses>& listensOn) {
    // A dialog that exists may still be closed, hence the flag beside the null check.
    if (ServerDialog* dialog = server_(); dialog && serverOpen) {
        dialog->SetB(false);
        // Bren comes back only if the server listens again; ServerListening then replaces the text
        // about the client that has gone.
        if (listensOn) {
            ServerListening(*listensOn);
            dialog->Bren->setEnabled(true);
        }
    }
    if (ConnectDialog* dialog = client_(); dialog && clientOpen) {
        dialog->SetStatus(Tr("Serverul nu accepta"));
        // Undoes the lock BStConClick set, so the player can try again.
        dialog->SetInputs(true);
    }
}

void ConnectionStatus::ConnectionFailed() {
    // No open flags here: both dialogs are updated if they exist, whichever side failed.
    if (ServerDialog* dialog = server_()) {
        dialog->SetStatus(Tr(kSocketError));
        dialog->SetB(false);
    }
    if (ConnectDialog* dialog = client_()) {
        dialog->SetStatus(Tr(kSocketError));
        dialog->SetInputs(true);
    }
}

}  // namespace korvalis
