// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program at its normal size and enlarged: the main window idle,
// placing and mid-battle with the chat panel open, the server, connect, computer,
// colours and games-list windows, the help viewer and the About box. Every text of a
// button, label, check box, radio button and group title must fit the control that
// shows it, inside its window and clear of the controls beside it.
// The same in English, the pictures named with "_en". With KORVALIS_SCREENSHOT_DIR set
// the pictures are also written there as PNG files (tools/screenshots/make_screenshots.sh
// does that for docs/screenshots).
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include "e2e_network.h"
#include "platform/tr.h"
#include "support/text_fit.h"
#include "ui/about_box.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/games_list_window.h"
#include "ui/help_viewer.h"
#include "ui/qt_texts.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {
namespace {

// The language the windows are made in, set before the program's copy is made and
// Romanian again afterwards.
struct SpeakingLanguage {
    explicit SpeakingLanguage(Language language) {
        SetLanguage(language);
        InstallQtTexts();
    }
    ~SpeakingLanguage() {
        SetLanguage(Language::Romanian);
        InstallQtTexts();
    }
};

class ScreenshotsTest : public InTempDir, public ::testing::WithParamInterface<Language> {
protected:
    ScreenshotsTest() : language_(GetParam()) {}
    void SetUp() override {
        InTempDir::SetUp();
        outDir = qEnvironmentVariable("KORVALIS_SCREENSHOT_DIR");
        if (!outDir.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(outDir));
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
        // A few finished games in the list, one with a name longer than its column.
        const double day = 46373.0;
        const std::pair<const char*, const char*> names[] = {
            {"Ana", "Calculator (3)"},
            {"Ana", "Ion"},
            {"Ana", "Calculator (E)"},
            {"Ana-Maria Popescu-Ionescu", "calculatorul-din-biblioteca"}};
        for (int i = 0; i < 4; ++i) {
            GameRecord r;
            r.PlayerName = names[i].first;
            r.OpponentName = names[i].second;
            r.EndTime = day + i + 0.4 + i * 0.05;
            r.Won = i % 2 == 0;
            r.Bombs = static_cast<uint8_t>(17 + 9 * i);
            me.program->glistf().AddGame(r, false);
        }
    }
    MainWindow& main() { return me.main(); }
    Match& match() { return me.program->match(); }

    // Grabs a window as it is now; checks its texts and, when asked, writes it.
    void shoot(QWidget* window, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        QApplication::processEvents();
        ASSERT_TRUE(window->isVisible());
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), window->size());
        const QStringList tight = TextsThatDoNotFit(window);
        EXPECT_TRUE(tight.isEmpty()) << tight.join('\n').toStdString();
        const QString file = name + (enlarged ? "_enlarged" : "") +
                             (GetParam() == Language::English ? "_en" : "") + ".png";
        shots << file;
        if (!outDir.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(outDir).filePath(file)));
        }
    }

    // The secondary windows, each opened as the player opens it and closed again.
    void shootDialogs() {
        main().MCreareClick();
        ScriptedHost::SettleAll();
        Type(me.program->cservf().EPort, "33247");  // the last port used is offered again
        shoot(&me.program->cservf(), "server");
        // Waiting, as a machine with a long name and three addresses shows it.
        me.program->cservf().SetStatus(
            Tr("Asteapta ( User: ") +
            "\"statie-de-lucru-7.laborator.exemplu.ro\"  IP: \"192.168.100.200, "
            "2a02:2f0e:d10f:b500:1234:5678:9abc:def0, fd00::2\" )");
        shoot(&me.program->cservf(), "server_waiting");
        me.program->cservf().Bren->click();
        ScriptedHost::SettleAll();
        main().MConectareClick();
        ScriptedHost::SettleAll();
        me.program->consf().EUser->setText("masina-vecina");
        shoot(&me.program->consf(), "connect");
        me.program->consf().BRen->click();
        ScriptedHost::SettleAll();
        main().MCalculatorClick();
        ScriptedHost::SettleAll();
        me.program->calcf().ENick->setText("Ana");
        shoot(&me.program->calcf(), "computer");
        me.program->calcf().CBPriv->setChecked(true);
        shoot(&me.program->calcf(), "computer_fair");
        me.program->calcf().BRen->click();
        ScriptedHost::SettleAll();
        main().MColClick();
        ScriptedHost::SettleAll();
        shoot(&me.program->colf(), "colours");
        me.program->colf().BRen->click();
        ScriptedHost::SettleAll();
        main().MScClick();
        ScriptedHost::SettleAll();
        // A click on the long name shows it whole under the grid.
        QTableView* grid = me.program->glistf().SGgl;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(3, 1)).center());
        EXPECT_EQ(me.program->glistf().LFull->text(), "Ana-Maria Popescu-Ionescu");
        shoot(&me.program->glistf(), "games_list");
        me.program->glistf().BInc->click();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(main().isEnabled());
    }
    // Placing against the computer, the third aircraft previewed.
    void shootPlacement() {
        Hands hands{main(), me.program->match()};
        main().MCalculatorClick();
        ScriptedHost::SettleAll();
        me.program->calcf().ENick->setText("Ana");
        me.program->calcf().BAcc->click();
        ScriptedHost::SettleAll();
        hands.place(kPlayerFleet[0]);
        hands.place(kPlayerFleet[1]);
        hands.moveOwn(MakeCell(6, 7));
        shoot(&main(), "main_placement");
        me.host.answer(Answer::Yes);  // "Exista o conexiune activa, deconectati ?"
        main().MDeconectareClick();
        ScriptedHost::SettleAll();
        ASSERT_FALSE(match().State().VsComputer);
    }
    // Mid-battle in a network game against a second copy, after a few lines of chat;
    // notes on the opponent's board and a line typed, not yet sent.
    void shootBattle() {
        Copy peer{5};
        SideBySide(me, peer);
        const int port = CreateServer(me, FreePort(), "Ana");
        ASSERT_NE(port, 0);
        ConnectClient(peer, port, false, "Ion");
        Accept(me, peer, false);
        Hands hands{main(), me.program->match()};
        // The players chat in the language of the pictures.
        const bool english = GetParam() == Language::English;
        peer.hands().chat(english ? "hi Ana, ready to play?" : "salut Ana, gata de joc?");
        ASSERT_TRUE(SpinUntil([&] { return me.lastChatLine().startsWith("<Ion> "); }));
        QTest::mouseClick(main().BChat, Qt::LeftButton);
        ScriptedHost::SettleAll();
        ASSERT_EQ(main().BChat->text(), Tr("Ascunde Chatul"));
        hands.chat(english ? "ready, good luck!" : "gata, noroc!");
        peer.hands().chat(english ? "thanks, you too" : "multumesc, asemenea");
        ASSERT_TRUE(SpinUntil([&] {
            return me.lastChatLine().startsWith(english ? "<Ion> thanks" : "<Ion> multumesc");
        }));

        PlaceBoth(me, peer);
        const std::vector<CellPos> mine = Water(peer.match().State().OwnBoard);
        const std::vector<CellPos> theirs = Water(me.match().State().OwnBoard);
        std::vector<CellPos> ownTargets = {
            mine[3], mine[20], peer.match().State().OwnBoard.Planes[1].cell(), mine[41], mine[57]};
        std::vector<CellPos> peerTargets = {theirs[2], theirs[15], MakeCell(3, 2), theirs[33],
                                            theirs[50]};
        size_t own = 0, other = 0;
        while (own < ownTargets.size() || other < peerTargets.size()) {
            ASSERT_TRUE(SpinUntil([&] { return me.myTurn() || peer.myTurn(); }));
            Copy& shooter = me.myTurn() ? me : peer;
            std::vector<CellPos>& targets = &shooter == &me ? ownTargets : peerTargets;
            size_t& next = &shooter == &me ? own : other;
            if (next == targets.size()) break;
            Copy& target = &shooter == &me ? peer : me;
            const size_t before = target.match().State().OwnBoard.Shots.size();
            shooter.hands().bomb(targets[next++]);
            ASSERT_TRUE(
                SpinUntil([&] { return target.match().State().OwnBoard.Shots.size() > before; }));
        }
        hands.note(mine[30], false);
        hands.note(mine[31], false);
        hands.note(mine[44], true);
        hands.moveOwn(MakeCell(5, 5));
        QTest::mouseMove(main().IAdv, hands.at(mine[50]));
        QTest::keyClicks(main().EChat, english ? "a line not sent yet" : "un rand inca netrimis");
        ScriptedHost::SettleAll();
        shoot(&main(), "main_battle_chat");

        QTest::mouseClick(main().BChat, Qt::LeftButton);
        ScriptedHost::SettleAll();
        main().MDeconectareClick();  // answered Yes
        ScriptedHost::SettleAll();
        ASSERT_TRUE(SpinUntil(
            [&] { return !peer.match().State().Connected() && !match().State().Connected(); }));
        main().EChat->clear();
    }
    void shootHelpAndAbout() {
        main().MHelpPagClick();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(me.program->help().HasTopic("h_w_princ"));
        shoot(&me.program->help(), "help");
        me.program->help().hide();
        main().MDesClick();
        ScriptedHost::SettleAll();
        shoot(&me.program->about(), "about");
        me.program->about().OKButton->click();
        ScriptedHost::SettleAll();
    }

    SpeakingLanguage language_;
    QString outDir;
    bool enlarged = false;
    QStringList shots;
    Copy me{7};
};

TEST_P(ScreenshotsTest, EveryWindowAtBothSizes) {
    shoot(&main(), "main_idle");
    shootDialogs();
    shootPlacement();
    shootBattle();
    shootHelpAndAbout();

    // Enlarged: the main window by "&Fereastra Principala", the others by "&Restul
    // Ferestrelor". The help viewer and the About box keep their size.
    main().action("MMd")->trigger();
    ScriptedHost::SettleAll();
    main().action("MRF")->trigger();
    ScriptedHost::SettleAll();
    ASSERT_EQ(match().SquareSize(), 30);
    enlarged = true;
    shoot(&main(), "main_idle");
    shootDialogs();
    shootPlacement();
    shootBattle();
    // The About box has one size; its texts are checked with the others enlarged too.
    main().MDesClick();
    ScriptedHost::SettleAll();
    QApplication::processEvents();
    const QStringList tight = TextsThatDoNotFit(&me.program->about());
    EXPECT_TRUE(tight.isEmpty()) << tight.join('\n').toStdString();
    me.program->about().OKButton->click();
    ScriptedHost::SettleAll();

    EXPECT_EQ(shots.size(), 22);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotsTest,
                         ::testing::Values(Language::Romanian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& language) {
                             return language.param == Language::English ? "English" : "Romanian";
                         });

}  // namespace
}  // namespace korvalis::testing
