// The connection windows' status lines, as the match's connection decisions want them.
#include "ui/connection_windows.h"

#include <QPushButton>

#include "net/host_names.h"
#include "platform/text.h"
#include "ui/tconsf.h"
#include "ui/tcservf.h"
#include "ui/tmainf.h"

namespace korvalis {

namespace {
const QString kQ = QStringLiteral("\"");
const QString kSocketError = QStringLiteral("Eroare in crearea conexiunii");
}  // namespace

void ConnectionStatus::ServerListening() {
    if (!main_.CServF) return;
    // The server listens on every address; the player is shown those a client on
    // another computer can type, not the any-address.
    main_.CServF->SetStatus(QStringLiteral("Asteapta ( User: ") + kQ +
                            PlainShown(sockets_.LocalHostName()) + kQ + QStringLiteral("  IP: ") +
                            kQ + ClientUsableAddresses().join(QStringLiteral(", ")) + kQ +
                            QStringLiteral(" )"));
}

void ConnectionStatus::ClientWaiting() {
    TCServF* dialog = main_.CServF;
    if (!dialog) return;
    dialog->SetStatus(QStringLiteral("Accesare : ( User: ") + kQ +
                      PlainShown(sockets_.WaitingClientName()) + kQ + QStringLiteral(" IP: ") + kQ +
                      ShownAddress(sockets_.WaitingClientAddress()) + kQ + QStringLiteral(" )"));
    dialog->SetB(true);
    dialog->Bren->setEnabled(false);
}

void ConnectionStatus::Connecting() {
    if (main_.ConSF)
        main_.ConSF->SetStatus(QStringLiteral("Conectare ( User: ") + kQ +
                               PlainShown(sockets_.ClientHost()) + kQ + QStringLiteral(" )"));
}

bool ConnectionStatus::WaitingConnectionGone(bool serverSide) {
    const bool serverShown = main_.CServF && main_.CServF->isVisible();
    const bool connectShown = main_.ConSF && main_.ConSF->isVisible();
    if (serverShown) {
        main_.CServF->SetB(false);
        // The waiting client has gone: the server listens on for the next one.
        if (serverSide && sockets_.IsServerActive()) {
            ServerListening();
            main_.CServF->Bren->setEnabled(true);
        }
    }
    if (connectShown) {
        main_.ConSF->SetStatus(QStringLiteral("Serverul nu accepta"));
        main_.ConSF->SetInputs(true);
    }
    return serverShown || connectShown;
}

QString ConnectionStatus::ConnectionFailed() {
    if (main_.CServF) {
        main_.CServF->SetStatus(kSocketError);
        main_.CServF->SetB(false);
    }
    if (main_.ConSF) {
        main_.ConSF->SetStatus(kSocketError);
        main_.ConSF->SetInputs(true);
    }
    if (main_.CServF && main_.CServF->isVisible()) return main_.CServF->objectName();
    if (main_.ConSF && main_.ConSF->isVisible()) return main_.ConSF->objectName();
    return QStringLiteral("Mainf");
}

}  // namespace korvalis
