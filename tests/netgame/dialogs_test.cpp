// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The server and connect dialogs on their own: layout, opening state, the enabling
// routines, refused entries and their boxes, the cues, and the pictures of both.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include "netgame_fixture.h"
#include "netio/port_mapping.h"
#include "records/settings.h"
#include "support/match_access.h"
#include "support/text_fit.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/help_viewer.h"

namespace korvalis::testing {
namespace {

// Drives the two network dialogs of a running copy through their controls and reads back what a
// player would see: geometry, enabled state, status line, message boxes and sound cues. Place and
// CheckLayout compare a dialog with a table of expected controls; the other tests open it from the
// main window's menu handlers, click, and call SettleAll before reading the result. The router and
// announcement tests also write the settings file in the current directory, so they remove it
// first and last. A box or cue is recorded by the copy's host or player, and those records are
// cleared before the step being measured.
struct Place {
    const char* name;
    const char* parent;
    QRect rect;
    // Null skips the text check, as for edit fields and the list, whose content is not a fixed
    // caption; an empty string is still compared.
    const char* text;
    // Zero skips the check, so it doesn't claim that the control has no help context.
    int help;
};

// The three kinds of widget that carry a caption keep it under different names. Anything else
// gives an empty string, which is why the tables pass null for an edit field.
QString TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QString();
}

// Positions are relative to the parent, so the parent's name is checked along with the rectangle.
// A control that isn't found ends this function at once, leaving the later places unchecked, but
// the calling test goes on.
void CheckLayout(QWidget* dialog, const std::vector<Place>& places) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* w = dialog->findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent);
        EXPECT_EQ(w->geometry(), p.rect);
        if (p.text) {
            EXPECT_EQ(TextOf(w), p.text);
        }
        if (p.help) {
            EXPECT_EQ(w->property("helpContext").toInt(), p.help);
        }
    }
}

TEST_F(NetGameTest, ServerDialogLayout) {
    Copy& a = copy();
    ServerDialog& d = a.serv();
    EXPECT_EQ(d.objectName(), "TCServF");
    EXPECT_EQ(d.windowTitle(), "Creare Server");
    EXPECT_EQ(d.size(), QSize(410, 212));
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    // With no parent the dialog is a window of its own, so it has to be kept on top by the flag
    // above.
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.property("helpContext").toInt(), 113);
    // The empty parent name for Lrouter is a real expectation: its parent is a widget without an
    // object name, and 0, 0 is its place inside that widget.
    const std::vector<Place> places = {
        {"GBStatus", "TCServF", {8, 8, 393, 113}, "Starea Serverului", 0},
        {"Lstat", "GBStatus", {8, 13, 377, 41}, "Serverul este inactiv", 0},
        {"Lrouter", "", {0, 0, 377, 54}, "", 0},
        {"CBPort", "TCServF", {8, 128, 97, 41}, "Portul Serverului", 0},
        {"EPort", "CBPort", {8, 16, 81, 16}, nullptr, 11},
        {"GBNick", "TCServF", {112, 128, 153, 41}, "Nume (nick)", 0},
        {"ENick", "GBNick", {8, 16, 137, 17}, nullptr, 10},
        {"BWayt", "TCServF", {280, 136, 57, 17}, "Creaza", 110},
        {"Bren", "TCServF", {336, 136, 65, 17}, "Renunta", 111},
        {"BAcc", "TCServF", {280, 152, 57, 17}, "Accepta", 112},
        {"BRes", "TCServF", {336, 152, 65, 17}, "Respinge", 113},
        {"CBAnunt", "TCServF", {8, 174, 257, 17}, "Anunta in reteaua locala", 0},
        {"CBRouter", "TCServF", {8, 191, 257, 17}, "Deschide portul in router", 0},
        {"BHelp", "TCServF", {392, 0, 17, 17}, "?", 0},
    };
    CheckLayout(&d, places);
    EXPECT_EQ(d.ENick->maxLength(), 50);
    EXPECT_EQ(d.Lstat->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.Lrouter->textFormat(), Qt::PlainText);
    // The table can't say where the router line ends up in the group box, so it is mapped there.
    // It starts at 54, right where Lstat ends: 13 + 41.
    EXPECT_EQ(d.Lrouter->mapTo(d.GBStatus, QPoint(0, 0)), QPoint(8, 54));
    EXPECT_FALSE(d.BAcc->isEnabled());
    EXPECT_FALSE(d.BRes->isEnabled());
}

TEST_F(NetGameTest, ConnectDialogLayout) {
    Copy& a = copy();
    ConnectDialog& d = a.con();
    EXPECT_EQ(d.objectName(), "TConSF");
    EXPECT_EQ(d.windowTitle(), "Conectare");
    // The list of games heard on the network lies below the fields of before.
    EXPECT_EQ(d.size(), QSize(385, 233));
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d.parentWidget(), nullptr);
    // The list of games ends at 160 + 65 = 225, within the window's height of 233.
    const std::vector<Place> places = {
        {"GBStare", "TConSF", {8, 8, 369, 33}, "Stare Conexiune", 0},
        {"Lstat", "GBStare", {8, 13, 353, 15}, "Conexiune Inactiva", 0},
        {"GBUser", "TConSF", {8, 48, 105, 41}, "User (Server)", 0},
        {"EUser", "GBUser", {8, 16, 89, 17}, nullptr, 120},
        {"GBConM", "TConSF", {120, 48, 97, 41}, "Conectare Prin :", 0},
        {"TBRet", "GBConM", {8, 16, 49, 17}, "User", 121},
        {"TBInt", "GBConM", {56, 16, 33, 17}, "IP", 122},
        {"BStCon", "TConSF", {232, 56, 65, 25}, "Conectare", 123},
        {"BRen", "TConSF", {312, 56, 57, 25}, "Renunta", 124},
        {"GBIp", "TConSF", {8, 96, 105, 41}, "IP (Server)", 0},
        {"EIp", "GBIp", {8, 16, 89, 17}, nullptr, 125},
        {"GBPort", "TConSF", {120, 96, 97, 41}, "Port (Server)", 0},
        {"EPort", "GBPort", {8, 16, 81, 17}, nullptr, 11},
        {"GBNick", "TConSF", {224, 96, 153, 41}, "Nume (nick)", 0},
        {"ENick", "GBNick", {8, 16, 137, 17}, nullptr, 10},
        {"BHelp", "TConSF", {368, 0, 17, 17}, "?", 0},
        {"LGames", "TConSF", {8, 144, 185, 15}, "Jocuri in retea", 0},
        {"LBGames", "TConSF", {8, 160, 369, 65}, nullptr, 126},
    };
    CheckLayout(&d, places);
    EXPECT_TRUE(d.TBRet->isChecked());
    // Connecting by user name is chosen at first, so the address field starts disabled.
    EXPECT_FALSE(d.EIp->isEnabled());
    EXPECT_EQ(d.ENick->maxLength(), 50);
    EXPECT_EQ(d.Lstat->textFormat(), Qt::PlainText);
}

TEST_F(NetGameTest, DialogsOpenInTheirStartStateAndLockTheMainWindow) {
    Copy& a = copy();
    // The nick is put straight into the match's state, so both dialogs must take it from there
    // when they open.
    Arrange(a.match()).OwnNick = "Ana";
    a.main().MCreareClick();
    ScriptedHost::SettleAll();
    ServerDialog& s = a.serv();
    ASSERT_TRUE(s.isVisible());
    EXPECT_FALSE(a.main().isEnabled("Mainf"));
    EXPECT_EQ(s.EPort->text(), "33247");
    EXPECT_EQ(s.ENick->text(), "Ana");
    EXPECT_EQ(s.Status(), "Serverul este inactiv");
    EXPECT_TRUE(s.BWayt->isEnabled());
    EXPECT_TRUE(s.Bren->isEnabled());
    // Over the main window's centre.
    EXPECT_LE((s.frameGeometry().center() - a.main().frameGeometry().center()).manhattanLength(),
              2);
    s.Bren->click();  // inactive: closes
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(a.main().isEnabled("Mainf"));

    // The second dialog can open only because closing the first gave the main window back; the
    // same lock is then checked for this one.
    a.main().MConectareClick();
    ScriptedHost::SettleAll();
    ConnectDialog& c = a.con();
    ASSERT_TRUE(c.isVisible());
    EXPECT_FALSE(a.main().isEnabled("Mainf"));
    EXPECT_EQ(c.EPort->text(), "33247");
    EXPECT_EQ(c.EUser->text(), "");
    EXPECT_EQ(c.ENick->text(), "Ana");
    EXPECT_EQ(c.Status(), "Conexiune Inactiva");
    EXPECT_TRUE(c.EUser->isEnabled());
    EXPECT_FALSE(c.EIp->isEnabled());
    c.TBInt->click();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(c.EUser->isEnabled());
    EXPECT_TRUE(c.EIp->isEnabled());
    c.BRen->click();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(a.main().isEnabled("Mainf"));
}

TEST_F(NetGameTest, SetBAndSetInputsEnableTheirControls) {
    Copy& a = copy();
    ServerDialog& s = a.serv();
    // True comes first, so the second round proves that SetB also undoes what it did, and the
    // dialog ends ready to create a server.
    for (bool on : {true, false}) {
        s.SetB(on);
        EXPECT_EQ(s.BWayt->isEnabled(), !on);
        EXPECT_EQ(s.EPort->isEnabled(), !on);
        EXPECT_EQ(s.ENick->isEnabled(), !on);
        EXPECT_EQ(s.BAcc->isEnabled(), on);
        EXPECT_EQ(s.BRes->isEnabled(), on);
    }
    ConnectDialog& c = a.con();
    for (bool byAddress : {false, true}) {
        (byAddress ? c.TBInt : c.TBRet)->setChecked(true);
        // setChecked does not send the clicked signal, so the handler that follows a click on the
        // choice is called by hand.
        c.TBConMClick();
        ScriptedHost::SettleAll();
        // Off comes before on, so the last round shows the chosen field being enabled again while
        // the other one stays off.
        for (bool on : {false, true}) {
            SCOPED_TRACE(QString("address %1 on %2").arg(byAddress).arg(on).toStdString());
            c.SetInputs(on);
            for (QWidget* w : std::initializer_list<QWidget*>{c.EPort, c.BStCon, c.ENick, c.GBConM})
                EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
            // Only the chosen address field follows; the other keeps its state (off).
            EXPECT_EQ((byAddress ? c.EIp : c.EUser)->isEnabled(), on);
            EXPECT_FALSE((byAddress ? c.EUser : c.EIp)->isEnabled());
        }
    }
}

TEST_F(NetGameTest, RefusedEntriesShowABoxAndChangeNothing) {
    // Each case is one attempt: which dialog, what is typed, and the box expected. An entry that
    // isn't wholly a number has its own message, so 50x is not read as 50. In the connect dialog a
    // port of zero or below and an empty address share one message.
    struct Case {
        bool server;
        const char* port;
        bool byAddress;
        const char* where;
        const char* text;
        const char* caption;
    } cases[] = {
        {true, "0", false, "", "Port Invalid", "Eroare Port"},
        {true, "portul", false, "", "Portul trebuie sa fie un numar", "Eroare Port"},
        {true, "", false, "", "Portul trebuie sa fie un numar", "Eroare Port"},
        {false, "0", false, "localhost", "User sau port invalid", "Eroare"},
        {false, "-5", true, "127.0.0.1", "User sau port invalid", "Eroare"},
        {false, "5000", false, "", "User sau port invalid", "Eroare"},
        {false, "5000", true, "", "User sau port invalid", "Eroare"},
        {false, "50x", false, "localhost", "Portul trebuie sa fie un numar", "Eroare"},
    };
    Copy& a = copy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" / ") + c.port);
        // Cleared for each case, so the count of one further down belongs to this attempt alone.
        a.host.asked.clear();
        if (c.server) {
            a.main().MCreareClick();
            ScriptedHost::SettleAll();
            a.serv().EPort->setText(c.port);
            a.serv().BWayt->click();
            ScriptedHost::SettleAll();
            EXPECT_TRUE(a.serv().BWayt->isEnabled());
            EXPECT_TRUE(a.serv().EPort->isEnabled());
            EXPECT_FALSE(a.net().IsServerActive());
            EXPECT_EQ(a.serv().Status(), "Serverul este inactiv");
            // Hidden without clicking Renunta, so nothing but the refused attempt itself can have
            // brought the controls back to their start state.
            a.serv().hide();
        } else {
            a.main().MConectareClick();
            ScriptedHost::SettleAll();
            ConnectDialog& d = a.con();
            (c.byAddress ? d.TBInt : d.TBRet)->click();
            // The choice has to take effect before the address is typed, since it decides which of
            // the two fields is in use.
            ScriptedHost::SettleAll();
            (c.byAddress ? d.EIp : d.EUser)->setText(c.where);
            d.EPort->setText(c.port);
            d.BStCon->click();
            ScriptedHost::SettleAll();
            EXPECT_TRUE(d.BStCon->isEnabled());
            EXPECT_FALSE(a.net().IsClientActive());
            EXPECT_EQ(d.Status(), "Conexiune Inactiva");
            d.hide();
        }
        // The box is read by index just below, so a missing one has to end the test here.
        ASSERT_EQ(a.host.asked.size(), 1u);
        const MessageBox& box = a.host.asked[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.icon, Icon::Warning);
        EXPECT_EQ(box.buttons, Buttons::Ok);
        // The owner is the dialog the player was typing in, not the main window behind it.
        EXPECT_EQ(box.owner, c.server ? "TCServF" : "TConSF");
    }
}

// These ports are numbers and not zero, so the dialog itself lets them through and the refusal
// comes from starting the server. That is why the status line changes here, unlike for the refused
// entries, while the controls still return to their start state.
TEST_F(NetGameTest, ServerPortOutsideTheRangeIsASocketError) {
    Copy& a = copy();
    for (const char* port : {"70000", "-1"}) {
        a.host.asked.clear();
        a.main().MCreareClick();
        ScriptedHost::SettleAll();
        a.serv().EPort->setText(port);
        a.serv().BWayt->click();
        ScriptedHost::SettleAll();
        EXPECT_EQ(a.serv().Status(), "Eroare in crearea conexiunii");
        ASSERT_EQ(a.host.asked.size(), 1u);
        EXPECT_EQ(a.host.asked[0].text, "Portul trebuie sa fie intre 1 si 65535");
        EXPECT_TRUE(a.serv().BWayt->isEnabled());
        EXPECT_FALSE(a.net().IsServerActive());
        a.serv().hide();
    }
}

// Renunta has two steps: while listening it only stops the server and leaves the dialog open for
// another try, and a click once inactive closes it. Closing the window does both at once.
TEST_F(NetGameTest, RenuntaWhileListeningReturnsToInactive) {
    Copy& a = copy();
    listen(a, "Ana");
    a.serv().Bren->click();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(a.serv().isVisible());
    EXPECT_FALSE(a.net().IsServerActive());
    EXPECT_EQ(a.serv().Status(), "Serverul este inactiv");
    EXPECT_TRUE(a.serv().BWayt->isEnabled());
    // Closing the dialog stops the server too.
    listen(a, "Ana");
    a.serv().close();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(a.net().IsServerActive());
    EXPECT_TRUE(a.main().isEnabled("Mainf"));
}

TEST_F(NetGameTest, EscapeWhileListeningDoesWhatRenuntaDoes) {
    Copy& a = copy();
    listen(a, "Ana");
    // Opening the dialog and starting the server may have played cues of their own; only those of
    // the click are wanted.
    a.player.clear();
    a.serv().Bren->click();
    ScriptedHost::SettleAll();
    // The whole list is kept, not just its first cue, so that Escape below is compared with
    // everything the button plays.
    const std::vector<int> renunta = a.player.cues();
    ASSERT_FALSE(renunta.empty());
    EXPECT_EQ(renunta.front(), 111);

    listen(a, "Ana");
    a.player.clear();
    QTest::keyClick(&a.serv(), Qt::Key_Escape);
    ScriptedHost::SettleAll();
    // The server stops and the window stays, back in its start state, with Renunta's cues.
    EXPECT_TRUE(a.serv().isVisible());
    EXPECT_FALSE(a.net().IsServerActive());
    EXPECT_EQ(a.serv().Status(), "Serverul este inactiv");
    EXPECT_TRUE(a.serv().BWayt->isEnabled());
    EXPECT_FALSE(a.main().isEnabled("Mainf"));
    EXPECT_EQ(a.player.cues(), renunta);
    // Inactive, Escape closes it as Renunta does.
    QTest::keyClick(&a.serv(), Qt::Key_Escape);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(a.serv().isVisible());
    EXPECT_TRUE(a.main().isEnabled("Mainf"));
}

TEST_F(NetGameTest, DialogCues) {
    Copy& a = copy();
    a.main().MCreareClick();
    ScriptedHost::SettleAll();
    a.player.clear();
    // Text set by the program counts as an edit as well, so no key has to be pressed to hear the
    // cue.
    a.serv().EPort->setText("0");
    ASSERT_FALSE(a.player.requests.empty());
    EXPECT_EQ(a.player.requests.back().name, "#101");
    // The typing cue is requested with noStop set, which is checked on the request itself because
    // the list of cue numbers doesn't carry it.
    EXPECT_TRUE(a.player.requests.back().noStop);
    a.player.clear();
    // The port is still 0, so this attempt is refused: the button's cue is heard even though no
    // server starts, and the warning adds none.
    a.serv().BWayt->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.player.cues(), std::vector<int>{110});
    a.player.clear();
    a.serv().BHelp->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.player.cues(), std::vector<int>{129});
    a.player.clear();
    a.serv().Bren->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.player.cues(), std::vector<int>{111});

    a.main().MConectareClick();
    ScriptedHost::SettleAll();
    a.player.clear();
    a.con().EUser->setText("x");
    a.con().EIp->setText("y");
    // One cue for each field, the address field included, although it is disabled while the user
    // name is the chosen way.
    EXPECT_EQ(a.player.cues(), (std::vector<int>{101, 101}));
    a.player.clear();
    a.con().BHelp->click();
    ScriptedHost::SettleAll();
    a.con().BRen->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.player.cues(), (std::vector<int>{129, 111}));
    // The help buttons above opened the viewer, which is a window of its own and would stay up.
    a.program->help().hide();
}

// The longest statuses both dialogs show, at normal and enlarged size: every text
// fits (the waiting server's line, with this machine's name and three addresses, on
// the lines it wraps to). Pictures of both for a person to look at when
// KORVALIS_SHOT_DIR names a directory.
TEST_F(NetGameTest, DialogTextsFitAtBothSizes) {
    // The same copy is used at both sizes, so the second pass also shows that the texts still fit
    // after a resize, not just in a freshly built window.
    Copy& a = copy();
    const QString waiting =
        "Asteapta ( User: \"statie-de-lucru-7.laborator.exemplu.ro\"  IP: \"192.168.100.200, "
        "2a02:2f0e:d10f:b500:1234:5678:9abc:def0, 2a02:2f0e:d10f:b500:a1b2:c3d4:e5f6:789a\" )";
    const QString shots = qEnvironmentVariable("KORVALIS_SHOT_DIR");
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& status : {QString("Serverul este inactiv"), waiting}) {
            a.serv().SetStatus(status);
            a.con().SetStatus(
                "Conectare ( User: "
                "\"statie-de-lucru-7.laborator.facultatea-de-matematica.exemplu.ro\" )");
            for (QWidget* d : std::initializer_list<QWidget*>{&a.serv(), &a.con()}) {
                SCOPED_TRACE(d->objectName().toStdString() + (pass ? " enlarged" : "") + " " +
                             status.left(8).toStdString());
                const QStringList tight = TextsThatDoNotFit(d);
                EXPECT_TRUE(tight.isEmpty()) << tight.join('\n').toStdString();
                // The name holds the dialog and the size but not the status, so the second status
                // writes over the first and the picture left is the one with the waiting line.
                if (!shots.isEmpty())
                    d->grab().save(
                        QDir(shots).filePath(d->objectName() + (pass ? "_mare" : "") + ".png"));
            }
        }
        // What the router did, each answer with a long IPv6 address of this computer
        // below it, beside the longest waiting line.
        for (RouterOutcome outcome :
             {RouterOutcome::Asking, RouterOutcome::Mapped, RouterOutcome::NoRouter,
              RouterOutcome::Refused, RouterOutcome::SharedAddress, RouterOutcome::Conflict}) {
            RouterResult r;
            r.outcome = outcome;
            r.external = "100.127.255.254";
            // The highest port is also among the widest to draw, five digits long, and it appears
            // in the IPv6 line as well.
            r.externalPort = 65535;
            a.serv().SetStatus(waiting);
            SetStatusText(a.serv().Lrouter, RouterText(r, 65535) +
                                                "\nAdresa IPv6 pentru internet: "
                                                "2a02:2f0e:d10f:b500:1234:5678:9abc:def0 : 65535");
            SCOPED_TRACE(a.serv().Lrouter->text().toStdString() + (pass ? " enlarged" : ""));
            const QStringList tight = TextsThatDoNotFit(&a.serv());
            EXPECT_TRUE(tight.isEmpty()) << tight.join('\n').toStdString();
            if (!shots.isEmpty())
                a.serv().grab().save(QDir(shots).filePath(QStringLiteral("TCServF_router%1%2.png")
                                                              .arg(static_cast<int>(outcome))
                                                              .arg(pass ? "_mare" : "")));
        }
        // Emptied so that the next pass again measures the status line without a router answer
        // below it.
        SetStatusText(a.serv().Lrouter, QString());
        // Only after the first pass: the enlarging happens once, between the two rounds of
        // measuring.
        if (pass == 0) {
            a.serv().RescaleWindow(3, 2);
            a.con().RescaleWindow(3, 2);
        }
    }
    // One and a half times 410 by 212 is exact. The connect dialog gives 577.5 by 349.5, and both
    // halves are rounded up.
    EXPECT_EQ(a.serv().size(), QSize(615, 318));
    EXPECT_EQ(a.con().size(), QSize(578, 350));
    // The connect status, cut to its line, is still there whole for whoever asks.
    EXPECT_EQ(
        a.con().Status(),
        "Conectare ( User: \"statie-de-lucru-7.laborator.facultatea-de-matematica.exemplu.ro\" )");
    // The label keeps the end of the line, so the cut falls before it; the tooltip holds the uncut
    // text.
    EXPECT_TRUE(a.con().Lstat->text().endsWith("exemplu.ro\" )"));
    EXPECT_EQ(a.con().Lstat->toolTip(), a.con().Status());
}

// "Deschide portul in router", on at first: the mapping is wanted exactly while the
// server listens, a game through it included, and not once the connection ends or the
// player gives up; off, it is not wanted. The choice is kept across runs. (A test's
// copies send nothing to any router: their router network is off.)
TEST_F(NetGameTest, TheRouterPortIsWantedWhileTheServerListensWhenChosen) {
    // A choice left by an earlier run would hide the default that is checked first.
    QFile::remove(QDir::current().filePath(SettingsFileName));
    Copy& a = copy();
    Copy& b = copy();
    a.main().MCreareClick();
    ServerDialog& d = a.serv();
    EXPECT_TRUE(d.CBRouter->isChecked()) << "on by default";
    EXPECT_FALSE(d.router().active());
    const int port = listen(a, "Ana");
    ASSERT_NE(port, 0);
    // The request need not be active the moment listening starts, so it is waited for; the
    // checkbox clicks below, by contrast, must act at once.
    ASSERT_TRUE(SpinUntil([&] { return d.router().active(); }));
    EXPECT_EQ(d.router().port(), port);
    d.CBRouter->click();
    EXPECT_FALSE(d.router().active());
    d.CBRouter->click();
    EXPECT_TRUE(d.router().active());

    // Respinge listens anew at once: the mapping stays wanted throughout.
    dial(b, port, "Ion");
    // The status beginning with this word tells that the caller has reached the server, and only
    // then is there someone to refuse.
    ASSERT_TRUE(SpinUntil([&] { return d.Status().startsWith("Accesare"); }));
    d.BRes->click();
    // Stopping could come a little later through the event loop, so it is given time to happen
    // before the mapping is checked.
    SpinFor(50);
    EXPECT_TRUE(d.router().active());
    b.con().BRen->click();

    // A game through the server keeps it; the end of the connection ends it.
    b.con().BStCon->click();
    // Waits until both copies are in the match, so the next check covers a game in progress and
    // not just a listening server.
    accept(a, b);
    SpinFor(50);
    EXPECT_TRUE(d.router().active());
    b.main().MDeconectareClick();
    // The box shows that the server's side has noticed the end; the mapping is awaited separately,
    // since it may be given up only afterwards.
    ASSERT_TRUE(SpinUntil([&] { return a.asked("Conexiune Intrerupta"); }));
    EXPECT_TRUE(SpinUntil([&] { return !d.router().active(); }));

    // Renunta ends it too.
    ASSERT_NE(listen(a, "Ana"), 0);
    ASSERT_TRUE(SpinUntil([&] { return d.router().active(); }));
    d.Bren->click();
    EXPECT_TRUE(SpinUntil([&] { return !d.router().active(); }));
    // The fallback passed is the opposite of what is expected, so a choice missing from the file
    // can't pass for a stored one. The same is done below for the other value.
    EXPECT_TRUE(Settings(QDir::current()).Flag(setting::OpenRouterPort, false));

    // Off, remembered by the next run, which then does not ask.
    d.CBRouter->click();
    EXPECT_FALSE(Settings(QDir::current()).Flag(setting::OpenRouterPort, true));
    // Both copies are gone before the next one is made, so it starts as a new run would and knows
    // the choice only from the file.
    drop(b);
    drop(a);
    Copy& c = copy();
    c.main().MCreareClick();
    EXPECT_FALSE(c.serv().CBRouter->isChecked());
    ASSERT_NE(listen(c, "Ion"), 0);
    // Listening alone makes the mapping active shortly afterwards when the box is on, so an
    // immediate check would prove little.
    SpinFor(50);
    EXPECT_FALSE(c.serv().router().active());
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("Brevo.opt")));
    // The stored choice is off here and would otherwise become the starting state of a later test
    // in the same directory.
    QFile::remove(QDir::current().filePath(SettingsFileName));
}

// "Anunta in reteaua locala", on at first: off, the listening server is not announced
// on the local network; on again, it is. The choice is kept across runs in the
// program's own settings file, the options file left alone.
TEST_F(NetGameTest, TheServerIsAnnouncedOnTheLanOnlyWhenChosen) {
    QFile::remove(QDir::current().filePath(SettingsFileName));
    QUdpSocket probe;
    // Port 0 lets the system choose a free one. The socket lives to the end of the test, so the
    // port stays taken while both copies use the network made from it.
    probe.bind(QHostAddress::AnyIPv4, 0);
    const DiscoveryNetwork net = DiscoveryNetwork::LoopbackOnly(probe.localPort(), 40, 400);
    Copy& a = copy(net);
    a.main().MCreareClick();
    ScriptedHost::SettleAll();
    ServerDialog& d = a.serv();
    EXPECT_TRUE(d.CBAnunt->isChecked()) << "on by default";
    // Turned off before the server starts, so the check after listening covers the start itself;
    // the clicks that follow cover changing the choice while the server runs.
    d.CBAnunt->click();
    ScriptedHost::SettleAll();
    ASSERT_NE(listen(a, "Ana"), 0);
    EXPECT_FALSE(d.announcer().active()) << "announced although the player chose not to";
    d.CBAnunt->click();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(d.announcer().active());
    d.CBAnunt->click();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(d.announcer().active());
    // The first click stops the server and the second, now inactive, closes the dialog.
    d.Bren->click();
    ScriptedHost::SettleAll();
    d.Bren->click();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(Settings(QDir::current()).Flag(setting::AnnounceOnLan, true));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("Brevo.opt")));

    // The next run remembers it; on again, it announces again.
    drop(a);
    // The new copy gets the same network, so only the remembered choice can keep it from
    // announcing.
    Copy& b = copy(net);
    b.main().MCreareClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(b.serv().CBAnunt->isChecked());
    b.serv().CBAnunt->click();
    ScriptedHost::SettleAll();
    ASSERT_NE(listen(b, "Ion"), 0);
    EXPECT_TRUE(b.serv().announcer().active());
    EXPECT_TRUE(Settings(QDir::current()).Flag(setting::AnnounceOnLan, false));
    QFile::remove(QDir::current().filePath(SettingsFileName));
}

// Each dialog's accepting button is its default: Enter, in a field or anywhere in the
// dialog, presses it.
TEST_F(NetGameTest, EnterPressesEachDialogsAcceptingButton) {
    // Each case says how to bring the dialog up, which button should be the default, and where
    // Enter is typed. They are functions because the widgets belong to a copy that doesn't exist
    // until the loop makes it.
    struct Case {
        const char* what;
        std::function<void(Copy&)> open;
        std::function<QPushButton*(Copy&)> button;
        std::function<QWidget*(Copy&)> enterIn;
    };
    const std::vector<Case> cases{
        {"the computer's: Accepta", [](Copy& c) { c.main().MCalculatorClick(); },
         [](Copy& c) { return c.program->calcf().BAcc; },
         [](Copy& c) -> QWidget* { return c.program->calcf().ENick; }},
        {"the colours: Accepta", [](Copy& c) { c.main().MColClick(); },
         [](Copy& c) { return c.program->colf().BAcc; },
         [](Copy& c) -> QWidget* { return &c.program->colf(); }},
        {"the server's: Creaza",
         [](Copy& c) {
             c.main().MCreareClick();
             ScriptedHost::SettleAll();
             // Enter really presses Creaza here, so the port has to be one the server can listen
             // on, not one that may be in use.
             c.serv().EPort->setText(QString::number(FreePort()));
         },
         [](Copy& c) { return c.serv().BWayt; },
         [](Copy& c) -> QWidget* { return c.serv().ENick; }},
        {"the server's with a caller: Accepta",
         [](Copy& c) {
             c.main().MCreareClick();
             ScriptedHost::SettleAll();
             // Puts the buttons in the state they have with a caller waiting, without a
             // connection. Creaza is then disabled, so the default has to move to Accepta in the
             // same dialog.
             c.serv().SetB(true);
         },
         [](Copy& c) { return c.serv().BAcc; }, [](Copy& c) -> QWidget* { return &c.serv(); }},
        {"the connect dialog's: Conectare", [](Copy& c) { c.main().MConectareClick(); },
         [](Copy& c) { return c.con().BStCon; }, [](Copy& c) -> QWidget* { return c.con().EPort; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, dropped at its end, so a dialog or server started by one Enter
        // can't affect the next.
        Copy& a = copy();
        c.open(a);
        QPushButton* accept = c.button(a);
        ASSERT_TRUE(accept->isVisible());
        EXPECT_TRUE(accept->isDefault());
        // The spy is attached before the key is sent, and exactly one click is expected, so a key
        // handled both by the field and by the dialog would fail.
        QSignalSpy pressed(accept, &QPushButton::clicked);
        QTest::keyClick(c.enterIn(a), Qt::Key_Return);
        ScriptedHost::SettleAll();
        EXPECT_EQ(pressed.count(), 1);
        drop(a);
    }
}

}  // namespace
}  // namespace korvalis::testing
