/*
 * Runs the server side of setting up a match: it listens on a port, then lets the player accept or
 * reject the client that calls. BWaytClick stores the port and activates the server through the
 * NetSession, and SetB switches the window between choosing a port and answering a client.
 * BAccClick hands the connection to the Match and starts the game, while BResClick restarts the
 * server. Hiding the window stops the server unless the Match's ConnectPending is set.
 */
#include "ui/tcservf.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "match/match.h"
#include "net/protocol.h"
#include "platform/text.h"
#include "ui/help_viewer.h"
#include "ui/netsession.h"
#include "ui/scaling.h"
#include "ui/tmainf.h"
#include "ui/window_parts.h"

namespace korvalis {

namespace {

const QString kInactive = QStringLiteral("Serverul este inactiv");

}  // namespace

TCServF::TCServF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TCServF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Creare Server"));
    setProperty("helpContext", 113);
    setFixedSize(410, 96);

    GBStatus = MakeGroup(this, "GBStatus", QStringLiteral("Starea Serverului"), {8, 8, 393, 33});
    // Plain text: host names come from outside.
    Lstat = MakeLabel(GBStatus, "Lstat", kInactive, {8, 13, 377, 15});

    CBPort = MakeGroup(this, "CBPort", QStringLiteral("Portul Serverului"), {8, 48, 97, 41});
    EPort = MakeEdit(CBPort, "EPort", {8, 16, 81, 16}, 11);
    GBNick = MakeGroup(this, "GBNick", QStringLiteral("Nume (nick)"), {112, 48, 153, 41});
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);

    BWayt = MakeButton(this, "BWayt", QStringLiteral("Creaza"), {280, 56, 57, 17}, 110);
    Bren = MakeButton(this, "Bren", QStringLiteral("Renunta"), {336, 56, 65, 17}, 111);
    BAcc = MakeButton(this, "BAcc", QStringLiteral("Accepta"), {280, 72, 57, 17}, 112);
    BRes = MakeButton(this, "BRes", QStringLiteral("Respinge"), {336, 72, 65, 17}, 113);
    BHelp = MakeButton(this, "BHelp", QStringLiteral("?"), {392, 0, 17, 17});
    // The button overlaps the top right corner of GBStatus, which reaches x = 400 while the button
    // starts at 392, so it has to stay on top to be seen and clicked whole.
    BHelp->raise();
    BAcc->setEnabled(false);
    BRes->setEnabled(false);

    connect(BWayt, &QPushButton::clicked, this, [this] { BWaytClick(); });
    connect(Bren, &QPushButton::clicked, this, [this] { BrenClick(); });
    connect(BAcc, &QPushButton::clicked, this, [this] { BAccClick(); });
    connect(BRes, &QPushButton::clicked, this, [this] { BResClick(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
    connect(EPort, &QLineEdit::textChanged, this, [this] { TxtType(); });
    connect(ENick, &QLineEdit::textChanged, this, [this] { TxtType(); });
}

void TCServF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

// Bren is not touched here, so SetB never takes away the way out; FormShow and BResClick enable it
// themselves.
void TCServF::SetB(bool on) {
    BWayt->setEnabled(!on);
    EPort->setEnabled(!on);
    ENick->setEnabled(!on);
    BAcc->setEnabled(on);
    BRes->setEnabled(on);
}

void TCServF::SetStatus(const QString& text) { Lstat->setText(text); }

QString TCServF::Status() const { return Lstat->text(); }

void TCServF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;  // restored from the task bar
    PlaceOverCentre(this, &main_, Centred::WholeFrame);
    FormShow();
}

void TCServF::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (e->spontaneous()) return;  // minimised
    FormHide();
}

void TCServF::FormShow() {
    ENick->setText(main_.match().OwnNick);
    main_.controls().setEnabled(QStringLiteral("Mainf"), false);
    EPort->setText(QString::number(main_.net().ServerPort()));
    SetB(false);
    SetStatus(kInactive);
    Bren->setEnabled(true);
}

void TCServF::FormHide() {
    // The close button and Escape hide the window without going through BrenClick, so the server
    // has to be stopped here too.
    if (!main_.match().ConnectPending) main_.net().DeactivateServer();
    main_.controls().setEnabled(QStringLiteral("Mainf"), true);
}

void TCServF::BWaytClick() {
    main_.sound().PlayCue(110);
    int port = 0;
    if (!NetSession::ParsePort(EPort->text(), port)) {
        main_.host().ask({QStringLiteral("Portul trebuie sa fie un numar"),
                          QStringLiteral("Eroare Port"), Buttons::Ok, Icon::Warning, objectName()});
        return;
    }
    // For a TCP listener port 0 means any free port, not one the player could pass on, so it is
    // refused even though it is a number.
    if (port == 0) {
        main_.host().ask({QStringLiteral("Port Invalid"), QStringLiteral("Eroare Port"),
                          Buttons::Ok, Icon::Warning, objectName()});
        return;
    }
    // Cleared before the server starts: a value left by an earlier match would keep FormHide from
    // stopping this server.
    main_.match().ConnectPending = false;
    // Unlike SetB(true), this leaves ENick enabled, so the name can still be edited while waiting;
    // BAccClick reads it later.
    BWayt->setEnabled(false);
    EPort->setEnabled(false);
    NetSession& net = main_.net();
    net.SetServerPort(port);
    net.ActivateServer();
}

void TCServF::BAccClick() {
    main_.sound().PlayCue(110);
    Match& match = main_.match();
    // Fetched before the Match is changed, so if there is no client left the Match stays as it was
    // and the window stays open.
    Connection* conn = main_.net().AcceptFirstClient();
    if (!conn) return;  // the client has gone meanwhile
    // The peer must be in place before SendToPeer below.
    match.PeerSocket = conn;
    match.Connected = true;
    if (!ENick->text().isEmpty()) {
        match.OwnNickSet = true;
        match.OwnNick = ENick->text();
        // The message carries the name as single-byte text; OwnNick itself keeps the text as
        // typed.
        match.SendToPeer(MsgName(ToSingleByte(match.OwnNick)));
    } else {
        match.OwnNickSet = false;
    }
    hide();  // the socket stays open: a connection is pending
    main_.host().pumpMessages();
    match.StartNewGame();
}

void TCServF::BResClick() {
    main_.sound().PlayCue(111);
    NetSession& net = main_.net();
    // The session keeps the port set by BWaytClick, so the server can be activated again without
    // setting it anew.
    net.DeactivateServer();
    net.ActivateServer();
    main_.match().ConnectPending = false;
    // SetB(false) would not do here: it would also enable Creaza and the port field while the
    // server is active again.
    BAcc->setEnabled(false);
    BRes->setEnabled(false);
    Bren->setEnabled(true);
}

void TCServF::BrenClick() {
    main_.sound().PlayCue(111);
    // Works in two steps: with the server active, the first press stops it and resets the window,
    // and the next one closes the window.
    if (!main_.net().IsServerActive()) {
        hide();
        return;
    }
    main_.net().DeactivateServer();
    // Called directly because the window is already visible and no showEvent will come. It refills
    // the name from the Match, replacing one typed but not yet accepted.
    FormShow();
}

void TCServF::TxtType() { main_.sound().PlayCueNoStop(101); }

void TCServF::BHelpClick() {
    main_.help().ShowTopic(QStringLiteral("h_w_csr"));
    main_.sound().PlayCue(129);
}

}  // namespace korvalis
