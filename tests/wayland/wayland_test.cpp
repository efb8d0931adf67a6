// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program under a Wayland compositor (weston, headless): it starts, every
// window opens from the menu and closes again, fixed-size windows offer no maximise
// button, the dialogs and boxes are transient for the main window (the compositor
// places them over it; the program's own placing is only a wish there), and a game
// against the computer is played to its end. The headless compositor has no input
// devices and so never activates a window: the commands are the menu's actions and
// the clicks go to the widgets themselves.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "e2e_fixture.h"
#include "ui/about_box.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/games_list_window.h"
#include "ui/help_viewer.h"
#include "ui/qt_host.h"
#include "ui/secondary_window.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {
namespace {

// A fixed-size window: its least and greatest sizes are one, and it asks for no
// maximise button (which the compositor's or Qt's decoration would otherwise draw).
void ExpectFixedWithoutMaximise(QWidget& w) {
    SCOPED_TRACE(w.objectName().toStdString());
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.windowHandle()->minimumSize(), w.windowHandle()->maximumSize());
}

// The pointer moved onto a point of a widget. A compositor moves the pointer only for
// the player's hand: Wayland lets no program set it (QTest::mouseMove would), so the
// move arrives as the event the hand's movement gives.
void MoveTo(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The player's hand on the boards, as the end-to-end tests' but with those moves.
struct WaylandHands : Hands {
    void place(const PlaneSpot& p) {
        while (match().State().Orientation != p.orientation)
            QTest::mouseClick(main.ILoc, Qt::RightButton, {}, at(p.cell()));
        ScriptedHost::SettleAll();
        MoveTo(main.ILoc, at(p.cell()));
        QTest::mouseClick(main.ILoc, Qt::LeftButton, {}, at(p.cell()));
        ScriptedHost::SettleAll();
    }
    void bomb(CellPos c) {
        QTest::mouseClick(main.BBomb, Qt::LeftButton);
        ScriptedHost::SettleAll();
        MoveTo(main.IAdv, at(c));
        QTest::mouseClick(main.IAdv, Qt::LeftButton, {}, at(c));
        ScriptedHost::SettleAll();
    }
};

class OnWayland : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "wayland");
        program = std::make_unique<Program>(host, player);
        program->start();
        main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    }
    void TearDown() override {
        program.reset();
        InTempDir::TearDown();
    }
    MainWindow& main() { return program->main(); }
    // A menu command, as the player's click on it runs it.
    void command(const char* name) {
        QAction* a = main().action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        ScriptedHost::SettleAll();
        QApplication::processEvents();
    }
    // A window the menu opened: shown on the compositor, over the main window.
    void expectOpenOverMain(QWidget& w) {
        SCOPED_TRACE(w.objectName().toStdString());
        ASSERT_TRUE(w.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), main().windowHandle());
    }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;
};

// The program as installed, on the compositor through Qt's Wayland plugin: it shows its
// window and keeps running until it is stopped.
TEST(WaylandProgram, StartsAndRuns) {
    QTemporaryDir data;
    QProcess korvalis;
    korvalis.setProcessChannelMode(QProcess::MergedChannels);
    korvalis.start(QStringLiteral(KORVALIS_PROGRAM), {QStringLiteral("--data-dir"), data.path()});
    ASSERT_TRUE(korvalis.waitForStarted(5000));
    EXPECT_FALSE(korvalis.waitForFinished(1500)) << korvalis.readAll().toStdString();
    EXPECT_EQ(korvalis.state(), QProcess::Running) << korvalis.readAll().toStdString();
    korvalis.terminate();
    if (!korvalis.waitForFinished(5000)) korvalis.kill();
}

TEST_F(OnWayland, TheMainWindowShowsFixedWithoutMaximise) {
    ExpectFixedWithoutMaximise(main());
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(OnWayland, EveryWindowOpensFromTheMenuAndCloses) {
    struct Window {
        const char* command;
        std::function<QWidget&()> window;
        std::function<void()> close;
    };
    const Window windows[] = {
        {"MCreare", [&]() -> QWidget& { return program->cservf(); },
         [&] { QTest::mouseClick(program->cservf().Bren, Qt::LeftButton); }},
        {"MConectare", [&]() -> QWidget& { return program->consf(); },
         [&] { QTest::mouseClick(program->consf().BRen, Qt::LeftButton); }},
        {"MCalculator", [&]() -> QWidget& { return program->calcf(); },
         [&] { QTest::mouseClick(program->calcf().BRen, Qt::LeftButton); }},
        {"MCol", [&]() -> QWidget& { return program->colf(); },
         [&] { QTest::mouseClick(program->colf().BRen, Qt::LeftButton); }},
        {"MSc", [&]() -> QWidget& { return program->glistf(); },
         [&] { QTest::mouseClick(program->glistf().BInc, Qt::LeftButton); }},
        {"MDes", [&]() -> QWidget& { return program->about(); },
         [&] { QTest::mouseClick(program->about().OKButton, Qt::LeftButton); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.command);
        command(w.command);
        ScriptedHost::SettleAll();
        QWidget& window = w.window();
        expectOpenOverMain(window);
        ExpectFixedWithoutMaximise(window);
        // Twice: shown again, it is still over the main window.
        w.close();
        ScriptedHost::SettleAll();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
        command(w.command);
        ScriptedHost::SettleAll();
        expectOpenOverMain(window);
        w.close();
        ScriptedHost::SettleAll();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
        EXPECT_TRUE(main().isEnabled());
    }

    // The help, a window of its own beside the game: opens and closes with Escape.
    command("MGen");
    ScriptedHost::SettleAll();
    HelpViewer& help = program->help();
    ASSERT_TRUE(help.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::keyClick(&help, Qt::Key_Escape);
    ScriptedHost::SettleAll();
    EXPECT_FALSE(help.isVisible());
}

// A message box of the real host, owned by the main window, is transient for it.
TEST_F(OnWayland, AMessageBoxIsTransientForItsWindow) {
    QtHost real;
    QWindow* parentSeen = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        // The box is the one visible message box; closed in any case, so ask returns.
        QMessageBox* box = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
                return box != nullptr;
            },
            5000);
        if (!found) return;
        shown = QTest::qWaitForWindowExposed(box);
        if (box->windowHandle()) parentSeen = box->windowHandle()->transientParent();
        box->button(QMessageBox::No)->click();
    });
    std::optional<Answer> a;
    real.ask({QStringLiteral("Incercati un joc nou ?"), QStringLiteral("Computer ?"),
              Buttons::YesNo, Icon::Question, main().objectName()},
             [&](Answer answer) { a = answer; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.has_value(); }, 10000));
    EXPECT_TRUE(shown);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(parentSeen, main().windowHandle());
}

// A whole game against the computer, from the menu to the box that ends it: the player
// bombs only water, so the computer shoots down all three aircraft.
TEST_F(OnWayland, AGameAgainstTheComputerRunsToItsEnd) {
    program->random().seed(11);
    command("MCalculator");
    ScriptedHost::SettleAll();
    ComputerDialog& dialog = program->calcf();
    expectOpenOverMain(dialog);
    QTest::keyClicks(dialog.ENick, "Ana");
    ScriptedHost::SettleAll();
    QTest::mouseClick(dialog.BAcc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_FALSE(dialog.isVisible());
    ASSERT_TRUE(program->match().State().VsComputer);

    WaylandHands hands{{main(), program->match()}};
    for (const PlaneSpot& p : kPlayerFleet) hands.place(p);
    ASSERT_EQ(program->match().State().OwnBoard.PlaneCount, 3);
    QTest::mouseClick(main().Binc, Qt::LeftButton);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(program->match().State().OwnCommitted);

    const std::vector<CellPos> water = Water(program->match().State().EnemyFleet);
    host.answer(Answer::No);
    size_t next = 0;
    while (host.asked.empty() && next < water.size()) {
        ASSERT_TRUE(main().BBomb->isEnabled()) << "bomb " << next;
        hands.bomb(water[next++]);
    }
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].text, "Incercati un joc nou ?");
    EXPECT_FALSE(program->match().State().PlayerWon);
    EXPECT_EQ(program->match().State().OwnPlanesLeft, 0);
    EXPECT_FALSE(program->match().State().VsComputer);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(program->glistf().GameCount(), 1);
}

}  // namespace
}  // namespace korvalis::testing
