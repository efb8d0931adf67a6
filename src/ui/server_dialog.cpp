// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/server_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "match/match.h"
#include "match/session.h"
#include "net/protocol.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "records/settings.h"
#include "sound/cues.h"
#include "sound/sound.h"

namespace korvalis {

namespace {

const char* const kInactive = QT_TRID_NOOP("Serverul este inactiv");

}  // namespace

ServerDialog::ServerDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host,
                           const Match& match, PeerSession& session, Settings& settings,
                           Network& network, const DiscoveryNetwork& discovery,
                           const RouterNetwork& router)
    : SecondaryWindow(mainWindow, sound, help,
                      {"TCServF", Tr("Creare Server"), QSize(410, 212), Centred::WholeFrame,
                       QStringLiteral("h_w_csr"), StaysOnTop}),
      host_(host),
      match_(match),
      session_(session),
      settings_(settings),
      announcer_(network.MakeAnnouncer(discovery)),
      router_(network.MakePortMapping(router)) {
    setProperty("helpContext", 113);

    GBStatus = MakeGroup(this, "GBStatus", Tr("Starea Serverului"), {8, 8, 393, 113});
    // Plain text: host names come from outside. The waiting status names this machine
    // and up to three addresses, longer than a line: it wraps between its words (an
    // address is never split), on up to three lines, so each address can be read
    // whole and typed on the other computer; cutting it short would hide the very
    // addresses the other player needs.
    Lstat = MakeLabel(GBStatus, "Lstat", Tr(kInactive), {8, 13, 377, 41});
    Lstat->setWordWrap(true);
    // Below it, on up to four lines, what the player gives a friend on the
    // internet, or why there is nothing to give.
    // Its own holder: an empty label straight in the group would be read out under the
    // group's title, though it shows nothing.
    auto* holder = new QWidget(GBStatus);
    holder->setGeometry(8, 54, 377, 54);
    Lrouter = MakeLabel(holder, "Lrouter", QString(), {0, 0, 377, 54});
    Lrouter->setWordWrap(true);
    Lrouter->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CBPort = MakeGroup(this, "CBPort", Tr("Portul Serverului"), {8, 128, 97, 41});
    EPort = MakeEdit(CBPort, "EPort", {8, 16, 81, 16}, 11);
    GBNick = MakeGroup(this, "GBNick", Tr("Nume (nick)"), {112, 128, 153, 41});
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);

    BWayt = MakeButton(this, "BWayt", Tr("Creaza"), {280, 136, 57, 17}, 110);
    Bren = MakeButton(this, "Bren", Tr("Renunta"), {336, 136, 65, 17}, 111);
    BAcc = MakeButton(this, "BAcc", Tr("Accepta"), {280, 152, 57, 17}, 112);
    BRes = MakeButton(this, "BRes", Tr("Respinge"), {336, 152, 65, 17}, 113);
    // The network choices, one row each below the fields.
    CBAnunt = new QCheckBox(Tr("Anunta in reteaua locala"), this);
    CBAnunt->setObjectName(QStringLiteral("CBAnunt"));
    CBAnunt->setGeometry(8, 174, 257, 17);
    CBAnunt->setChecked(true);
    CBRouter = new QCheckBox(Tr("Deschide portul in router"), this);
    CBRouter->setObjectName(QStringLiteral("CBRouter"));
    CBRouter->setGeometry(8, 191, 257, 17);
    CBRouter->setChecked(true);
    AddHelpButton(392);
    BHelp->raise();
    SetB(false);

    connect(BWayt, &QPushButton::clicked, this, [this] { BWaytClick(); });
    connect(Bren, &QPushButton::clicked, this, [this] { BrenClick(); });
    connect(BAcc, &QPushButton::clicked, this, [this] { BAccClick(); });
    connect(BRes, &QPushButton::clicked, this, [this] { BResClick(); });
    connect(CBAnunt, &QCheckBox::clicked, this, [this] { CBAnuntClick(); });
    connect(CBRouter, &QCheckBox::clicked, this, [this] { CBRouterClick(); });
    router_->onChanged([this] { ShowRouter(); });
    connect(EPort, &QLineEdit::textChanged, this, [this] { TxtType(); });
    connect(ENick, &QLineEdit::textChanged, this, [this] { TxtType(); });
}

void ServerDialog::SetB(bool on) {
    // Enter presses the step the window is at: Creaza, or Accepta once a client calls.
    BAcc->setDefault(on);
    BWayt->setDefault(!on);
    BWayt->setEnabled(!on);
    EPort->setEnabled(!on);
    ENick->setEnabled(!on);
    BAcc->setEnabled(on);
    BRes->setEnabled(on);
}

void ServerDialog::SetStatus(const QString& text) { SetStatusText(Lstat, text); }

QString ServerDialog::Status() const { return Lstat->text(); }

void ServerDialog::FormShow() {
    session_.ServerWindowOpened();
    ENick->setText(match_.State().OwnNick);
    EPort->setText(QString::number(session_.ServerPort()));
    SetB(false);
    SetStatus(Tr(kInactive));
    Bren->setEnabled(true);
    CBAnunt->setChecked(settings_.Flag(setting::AnnounceOnLan, true));
    CBRouter->setChecked(settings_.Flag(setting::OpenRouterPort, true));
    FollowListening();
}

void ServerDialog::KeepChoice(const char* key, bool on) {
    QString error;
    if (!settings_.SetFlag(key, on, &error)) {
        // The choice holds for this run all the same.
        host_.ask({Tr("Alegerea nu a putut fi pastrata: ") + error, Tr("Creare Server"),
                   Buttons::Ok, Icon::Warning, objectName()},
                  {});
    }
}

void ServerDialog::CBRouterClick() {
    KeepChoice(setting::OpenRouterPort, CBRouter->isChecked());
    FollowListening();
}

void ServerDialog::FollowListening() {
    const bool listening = session_.Listening();
    const auto port = static_cast<uint16_t>(session_.ServerPort());
    if (!listening || !CBRouter->isChecked())
        router_->stop();
    else if (router_->port() != port)
        router_->start(port);
    ShowRouter();
}

void ServerDialog::ShowRouter() {
    QStringList lines;
    const auto port = static_cast<uint16_t>(session_.ServerPort());
    const QString said = RouterText(router_->result(), port);
    if (!said.isEmpty()) lines << said;
    // A global IPv6 address reaches this computer from the internet as it is.
    if (router_->network().enabled && session_.Listening()) {
        const QStringList v6 = router_->GlobalIpv6Addresses(1);
        if (!v6.isEmpty())
            lines << Tr("Adresa IPv6 pentru internet: %1 : %2").arg(v6.first()).arg(port);
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (text != Lrouter->text()) SetStatusText(Lrouter, text);
}

void ServerDialog::CBAnuntClick() {
    const bool on = CBAnunt->isChecked();
    KeepChoice(setting::AnnounceOnLan, on);
    if (!on) {
        announcer_->stop();
    } else if (session_.Announceable()) {
        StartAnnouncing();
    }
}

void ServerDialog::StartAnnouncing() {
    if (!CBAnunt->isChecked()) return;
    // The name the game will be played under: the one typed, else this machine's.
    const QString name = ENick->text().isEmpty() ? session_.LocalHostName() : ENick->text();
    announcer_->start(static_cast<uint16_t>(session_.ServerPort()), ToSingleByte(name),
                      [this] { return session_.Announceable(); });
}

void ServerDialog::FormHide() {
    announcer_->stop();
    session_.ServerWindowClosed();
}

void ServerDialog::BWaytClick() {
    sound().PlayCue(cue::Confirm);
    int port = 0;
    if (!ReadPortField(host_, objectName(), Tr("Eroare Port"), EPort->text(), port)) return;
    if (port == 0) {
        host_.ask({Tr("Port Invalid"), Tr("Eroare Port"), Buttons::Ok, Icon::Warning, objectName()},
                  {});
        return;
    }
    BWayt->setEnabled(false);
    EPort->setEnabled(false);
    if (session_.Listen(port)) StartAnnouncing();
}

void ServerDialog::BAccClick() {
    sound().PlayCue(cue::Confirm);
    // Once a client is accepted the game is no longer announced.
    if (session_.Accept(ENick->text())) announcer_->stop();
}

void ServerDialog::BResClick() {
    sound().PlayCue(cue::Cancel);
    session_.Reject();
    BAcc->setEnabled(false);
    BRes->setEnabled(false);
    Bren->setEnabled(true);
}

void ServerDialog::BrenClick() {
    sound().PlayCue(cue::Cancel);
    if (!session_.Listening()) {
        hide();
        return;
    }
    announcer_->stop();
    session_.StopServer();
    FormShow();
}

}  // namespace korvalis
