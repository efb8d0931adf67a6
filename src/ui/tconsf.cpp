/*
 * Collects a server's host name or address, its port and a nickname, and has the shared NetSession
 * connect to it. Showing the window fills the fields from the Match and the NetSession;
 * BStConClick then checks them, locks them, stores the target and activates the client, in that
 * order. Hiding the window ends the attempt unless the Match's ConnectPending is set, which lets a
 * connection outlive the window. Mainf is disabled in the main window's controls when the window
 * is shown and enabled again when it is hidden.
 */
#include "ui/tconsf.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "match/match.h"
#include "ui/help_viewer.h"
#include "ui/netsession.h"
#include "ui/scaling.h"
#include "ui/tmainf.h"
#include "ui/window_parts.h"

namespace korvalis {

namespace {

// Radio buttons with the same parent exclude each other by Qt's default, so TBRet and TBInt need
// no button group: sharing GBConM is enough.
QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, QRect r, int help) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setProperty("helpContext", help);
    return b;
}

}  // namespace

TConSF::TConSF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TConSF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Conectare"));
    setFixedSize(385, 145);

    GBStare = MakeGroup(this, "GBStare", QStringLiteral("Stare Conexiune"), {8, 8, 369, 33});
    // Plain text: the host name is typed text.
    Lstat = MakeLabel(GBStare, "Lstat", QStringLiteral("Conexiune Inactiva"), {8, 13, 353, 15});

    GBUser = MakeGroup(this, "GBUser", QStringLiteral("User (Server)"), {8, 48, 105, 41});
    EUser = MakeEdit(GBUser, "EUser", {8, 16, 89, 17}, 120);
    GBConM = MakeGroup(this, "GBConM", QStringLiteral("Conectare Prin :"), {120, 48, 97, 41});
    TBRet = Radio(GBConM, "TBRet", QStringLiteral("User"), {8, 16, 49, 17}, 121);
    TBInt = Radio(GBConM, "TBInt", QStringLiteral("IP"), {56, 16, 33, 17}, 122);
    // setChecked emits no clicked signal, so TBConMClick does not run here and EIp is disabled by
    // hand below to match.
    TBRet->setChecked(true);
    BStCon = MakeButton(this, "BStCon", QStringLiteral("Conectare"), {232, 56, 65, 25}, 123);
    BRen = MakeButton(this, "BRen", QStringLiteral("Renunta"), {312, 56, 57, 25}, 124);
    GBIp = MakeGroup(this, "GBIp", QStringLiteral("IP (Server)"), {8, 96, 105, 41});
    EIp = MakeEdit(GBIp, "EIp", {8, 16, 89, 17}, 125);
    EIp->setEnabled(false);
    GBPort = MakeGroup(this, "GBPort", QStringLiteral("Port (Server)"), {120, 96, 97, 41});
    EPort = MakeEdit(GBPort, "EPort", {8, 16, 81, 17}, 11);
    GBNick = MakeGroup(this, "GBNick", QStringLiteral("Nume (nick)"), {224, 96, 153, 41});
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);
    BHelp = MakeButton(this, "BHelp", QStringLiteral("?"), {368, 0, 17, 17});
    BHelp->raise();

    connect(TBRet, &QRadioButton::clicked, this, [this] { TBConMClick(); });
    connect(TBInt, &QRadioButton::clicked, this, [this] { TBConMClick(); });
    connect(BStCon, &QPushButton::clicked, this, [this] { BStConClick(); });
    connect(BRen, &QPushButton::clicked, this, [this] { BRenClick(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
    // textChanged also fires for setText, so FormShow putting a different text into a field runs
    // TxtType as well.
    for (QLineEdit* e : {EUser, EPort, ENick, EIp})
        connect(e, &QLineEdit::textChanged, this, [this] { TxtType(); });
}

void TConSF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

void TConSF::SetInputs(bool on) {
    EPort->setEnabled(on);
    BStCon->setEnabled(on);
    ENick->setEnabled(on);
    // Disabling the group disables both radio buttons in it: the player cannot switch during an
    // attempt, and a later SetInputs(true) reaches the same address field that was locked.
    GBConM->setEnabled(on);
    if (TBRet->isChecked())
        EUser->setEnabled(on);
    else
        EIp->setEnabled(on);
}

void TConSF::SetStatus(const QString& text) { Lstat->setText(text); }

QString TConSF::Status() const { return Lstat->text(); }

void TConSF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;  // restored from the task bar
    PlaceOverCentre(this, &main_, Centred::WholeFrame);
    FormShow();
}

void TConSF::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (e->spontaneous()) return;  // minimised
    FormHide();
}

void TConSF::FormShow() {
    ENick->setText(main_.match().OwnNick);
    main_.controls().setEnabled(QStringLiteral("Mainf"), false);
    SetStatus(QStringLiteral("Conexiune Inactiva"));
    const NetSession& net = main_.net();
    EPort->setText(QString::number(net.ClientPort()));
    EUser->setText(net.ClientHost());
    EIp->setText(net.ClientAddress());
    // SetInputs leaves the unselected address field as it was, so TBConMClick follows to set both
    // fields by the radio buttons.
    SetInputs(true);
    TBConMClick();
}

void TConSF::FormHide() {
    // The close button, Escape and BRenClick all end here, so an attempt not yet pending is
    // dropped whichever way the window is left.
    if (!main_.match().ConnectPending) main_.net().DeactivateClient();
    main_.controls().setEnabled(QStringLiteral("Mainf"), true);
}

void TConSF::TBConMClick() {
    EUser->setEnabled(TBRet->isChecked());
    EIp->setEnabled(TBInt->isChecked());
}

void TConSF::BStConClick() {
    main_.sound().PlayCue(110);
    int port = 0;
    if (!NetSession::ParsePort(EPort->text(), port)) {
        main_.host().ask({QStringLiteral("Portul trebuie sa fie un numar"),
                          QStringLiteral("Eroare"), Buttons::Ok, Icon::Warning, objectName()});
        return;
    }
    const bool byName = TBRet->isChecked();
    // Just the address field in use must be filled: with TBInt selected, an empty EUser passes and
    // an empty EIp is refused. Port 0 is refused in both cases.
    if (port < 1 || (byName && EUser->text().isEmpty()) || (!byName && EIp->text().isEmpty())) {
        main_.host().ask({QStringLiteral("User sau port invalid"), QStringLiteral("Eroare"),
                          Buttons::Ok, Icon::Warning, objectName()});
        return;
    }
    // Locked after both checks, so a refused entry leaves the fields open for correction.
    SetInputs(false);
    NetSession& net = main_.net();
    // The kind of address not chosen goes in as a null string, so the target names the server in
    // one way only.
    if (byName)
        net.SetClientTarget(port, EUser->text(), QString());
    else
        net.SetClientTarget(port, QString(), EIp->text());
    Match& match = main_.match();
    if (!ENick->text().isEmpty()) {
        match.OwnNickSet = true;
        match.OwnNick = ENick->text();
    } else {
        // OwnNick keeps its earlier value; the flag alone records that no name was given.
        match.OwnNickSet = false;
    }
    // A new attempt is not pending until its connection is made, whatever the last
    // match left set, so "Renunta" meanwhile closes it.
    match.ConnectPending = false;
    // Activated last, when the target, the name and the cleared flag are all in place.
    net.ActivateClient();
}

void TConSF::BRenClick() {
    main_.sound().PlayCue(111);
    hide();
}

void TConSF::TxtType() { main_.sound().PlayCueNoStop(101); }

void TConSF::BHelpClick() {
    main_.help().ShowTopic(QStringLiteral("h_w_con"));
    main_.sound().PlayCue(129);
}

}  // namespace korvalis
