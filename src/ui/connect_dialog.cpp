// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/connect_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "match/match.h"
#include "match/session.h"
#include "platform/host.h"
#include "platform/tr.h"
#include "sound/cues.h"
#include "sound/sound.h"

namespace korvalis {

namespace {

// Collects a server's name or address, a port and a nick, and hands them to session_ to connect.
// FormShow fills the fields and starts listener_, whose changes rebuild the list of games;
// choosing a row there copies its host and port into the fields. BStConClick checks the input,
// locks the controls through SetInputs and calls Connect; they stay locked until SetInputs(true)
// is called, on failure, refusal or the next showing. The radio buttons TBRet and TBInt decide
// which of EUser and EIp is enabled and sent.
QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, QRect r, int help) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setProperty("helpContext", help);
    return b;
}

}  // namespace

ConnectDialog::ConnectDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host,
                             const Match& match, PeerSession& session, Network& network,
                             const DiscoveryNetwork& discovery)
    : SecondaryWindow(mainWindow, sound, help,
                      {"TConSF", Tr("Conectare"), QSize(385, 233), Centred::WholeFrame,
                       QStringLiteral("h_w_con"), StaysOnTop}),
      host_(host),
      match_(match),
      session_(session),
      listener_(network.MakeHeardList(discovery)) {
    GBStare = MakeGroup(this, "GBStare", Tr("Stare Conexiune"), {8, 8, 369, 33});
    // Plain text: the host name is typed text.
    Lstat = MakeLabel(GBStare, "Lstat", Tr("Conexiune Inactiva"), {8, 13, 353, 15});

    GBUser = MakeGroup(this, "GBUser", Tr("User (Server)"), {8, 48, 105, 41});
    EUser = MakeEdit(GBUser, "EUser", {8, 16, 89, 17}, 120);
    GBConM = MakeGroup(this, "GBConM", Tr("Conectare Prin :"), {120, 48, 97, 41});
    TBRet = Radio(GBConM, "TBRet", QStringLiteral("User"), {8, 16, 49, 17}, 121);
    TBInt = Radio(GBConM, "TBInt", QStringLiteral("IP"), {56, 16, 33, 17}, 122);
    TBRet->setChecked(true);
    BStCon = MakeButton(this, "BStCon", Tr("Conectare"), {232, 56, 65, 25}, 123);
    BRen = MakeButton(this, "BRen", Tr("Renunta"), {312, 56, 57, 25}, 124);
    BStCon->setDefault(true);  // Enter connects
    GBIp = MakeGroup(this, "GBIp", QStringLiteral("IP (Server)"), {8, 96, 105, 41});
    EIp = MakeEdit(GBIp, "EIp", {8, 16, 89, 17}, 125);
    // Agrees with TBRet being checked above; from then on TBConMClick keeps the two fields in step
    // with the radio buttons.
    EIp->setEnabled(false);
    GBPort = MakeGroup(this, "GBPort", Tr("Port (Server)"), {120, 96, 97, 41});
    EPort = MakeEdit(GBPort, "EPort", {8, 16, 81, 17}, 11);
    GBNick = MakeGroup(this, "GBNick", Tr("Nume (nick)"), {224, 96, 153, 41});
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);
    // The games heard on the local network, below the fields they fill.
    LGames = MakeLabel(this, "LGames", Tr("Jocuri in retea"), {8, 144, 185, 15});
    LBGames = new QListWidget(this);
    LBGames->setObjectName(QStringLiteral("LBGames"));
    LBGames->setGeometry(8, 160, 369, 65);
    LBGames->setProperty("helpContext", 126);
    LBGames->setSelectionMode(QAbstractItemView::SingleSelection);
    LGames->setBuddy(LBGames);
    AddHelpButton(368);
    // Brought to the front of its siblings, so that no group box or list covers it where they
    // overlap.
    BHelp->raise();

    // clicked comes from the user only, not from setChecked, so code that switches the mode has to
    // call TBConMClick itself, as ChooseHeardGame does.
    connect(TBRet, &QRadioButton::clicked, this, [this] { TBConMClick(); });
    connect(TBInt, &QRadioButton::clicked, this, [this] { TBConMClick(); });
    connect(BStCon, &QPushButton::clicked, this, [this] { BStConClick(); });
    connect(BRen, &QPushButton::clicked, this, [this] { BRenClick(); });
    // textChanged also fires when code sets a different text, so filling the fields in FormShow or
    // ChooseHeardGame can run TxtType too.
    for (QLineEdit* e : {EUser, EPort, ENick, EIp})
        connect(e, &QLineEdit::textChanged, this, [this] { TxtType(); });
    listener_->onChanged([this] { ShowHeardGames(); });
    // A double click, or a single one on some desktops, both clicks and activates the item. The
    // second call does no harm, since it fills in the same game again.
    connect(LBGames, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseHeardGame(LBGames->row(item)); });
    connect(LBGames, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseHeardGame(LBGames->row(item)); });
}

void ConnectDialog::ShowHeardGames() {
    // The row chosen stays chosen while the list is renewed around it.
    const QString chosen =
        LBGames->currentItem() ? LBGames->currentItem()->data(Qt::UserRole).toString() : QString();
    // Keeps LBGames from announcing a changed current item while the rows are replaced. The view
    // still repaints, because its model is a separate object whose signals are not blocked.
    const QSignalBlocker quiet(LBGames);
    LBGames->clear();
    // Rows must keep the order of games(): ChooseHeardGame uses the row number as an index into
    // it.
    for (const HeardGame& g : listener_->games()) {
        // Plain text in a list item: the name is what a stranger sent.
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  -  %2 : %3").arg(g.name, g.host).arg(g.port), LBGames);
        // Host and port identify a game, not its name, so one that changes its name stays chosen.
        // With no row chosen before, the empty string matches no key, as a key holds at least the
        // space and the port.
        const QString key = g.host + QLatin1Char(' ') + QString::number(g.port);
        item->setData(Qt::UserRole, key);
        if (key == chosen) LBGames->setCurrentItem(item);
    }
}

void ConnectDialog::ChooseHeardGame(int row) {
    const std::vector<HeardGame>& games = listener_->games();
    // With three games, rows 0 to 2 pass. The list itself is not disabled during a connection
    // attempt, so the state of BStCon tells whether the fields may be changed.
    if (row < 0 || row >= static_cast<int>(games.size()) || !BStCon->isEnabled()) return;
    const HeardGame& g = games[static_cast<size_t>(row)];
    TBInt->setChecked(true);
    TBConMClick();
    EIp->setText(g.host);
    EPort->setText(QString::number(g.port));
}

void ConnectDialog::SetInputs(bool on) {
    EPort->setEnabled(on);
    BStCon->setEnabled(on);
    ENick->setEnabled(on);
    GBConM->setEnabled(on);
    // The field of the other mode is not touched; TBConMClick has disabled it already.
    if (TBRet->isChecked())
        EUser->setEnabled(on);
    else
        EIp->setEnabled(on);
}

// A host name typed in may be longer than the status line: the line is cut in the
// middle, keeping the start of the name and its end (the domain).
void ConnectDialog::SetStatus(const QString& text) { SetElidedText(Lstat, text); }

QString ConnectDialog::Status() const { return FullText(Lstat); }

// The label's width changes with the window, so the place where the text is cut has to be found
// again.
void ConnectDialog::Rescaled() { RefitText(Lstat); }

void ConnectDialog::FormShow() {
    session_.ClientWindowOpened();
    ENick->setText(match_.State().OwnNick);
    SetStatus(Tr("Conexiune Inactiva"));
    EPort->setText(QString::number(session_.ClientPort()));
    EUser->setText(session_.ClientHost());
    EIp->setText(session_.ClientAddress());
    // An earlier attempt may have left the controls locked when the window was hidden.
    SetInputs(true);
    TBConMClick();
    listener_->start();
    // Shows what listener_ holds now, without waiting for its next change.
    ShowHeardGames();
}

// Counterpart of FormShow: listening for games goes on only while the window is shown, and the
// session hears of both ends.
void ConnectDialog::FormHide() {
    listener_->stop();
    session_.ClientWindowClosed();
}

void ConnectDialog::TBConMClick() {
    EUser->setEnabled(TBRet->isChecked());
    EIp->setEnabled(TBInt->isChecked());
}

void ConnectDialog::BStConClick() {
    sound().PlayCue(cue::Confirm);
    int port = 0;
    // Returning here leaves the controls unlocked and the session untouched, so the port can be
    // corrected at once.
    if (!ReadPortField(host_, objectName(), Tr("Eroare"), EPort->text(), port)) return;
    const bool byName = TBRet->isChecked();
    // A port of 0 can be read as a number but is turned down here. Only the field of the chosen
    // mode must be filled; the other may be empty.
    if (port < 1 || (byName && EUser->text().isEmpty()) || (!byName && EIp->text().isEmpty())) {
        host_.ask(
            {Tr("User sau port invalid"), Tr("Eroare"), Buttons::Ok, Icon::Warning, objectName()},
            {});
        return;
    }
    // Locked before Connect, not after: a failure reported while Connect is still running unlocks
    // the controls, and a later lock would leave them disabled.
    SetInputs(false);
    // Exactly one of host name and address is passed, the other as an empty string, even if both
    // fields hold text.
    if (byName)
        session_.Connect(port, EUser->text(), QString(), ENick->text());
    else
        session_.Connect(port, QString(), EIp->text(), ENick->text());
}

void ConnectDialog::BRenClick() {
    sound().PlayCue(cue::Cancel);
    hide();
}

}  // namespace korvalis
