// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its layout, its controls by name, the menu and its shortcuts, the
// menu-highlight cue, the chat line, and showing and closing the window.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "match/match.h"
#include "net/protocol.h"
#include "support/active_window.h"
#include "support/match_access.h"
#include "support/match_fakes.h"
#include "ui/about_box.h"
#include "ui/colours_dialog.h"
#include "ui/games_list_window.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// Drives the main window of a whole Program, built on a scripted host and a recording wave player,
// and checks what the window shows, which cues were requested and what reached the match. Controls
// are reached by name through MainWindow or directly as members; input comes as key and mouse
// events or as direct calls of the click handlers, with SettleAll run before most results are
// read. Tests with several cases build a new Program for each, but the host and player stay the
// same, so their records are cleared just before the step being measured.
TEST_F(UiTest, EveryControlSitsWhereTheLayoutPutsIt) {
    struct Case {
        const char* name;
        const char* parent;
        QRect place;
        const char* caption;
    } cases[] = {
        {"GLoc", "MainfClient", {8, 8, 233, 241}, nullptr},
        {"ILoc", "GLoc", {5, 13, 220, 220}, nullptr},
        {"GAdv", "MainfClient", {248, 8, 233, 241}, nullptr},
        {"IAdv", "GAdv", {5, 13, 220, 220}, nullptr},
        {"Binc", "MainfClient", {24, 256, 57, 17}, "Incepe"},
        {"BDelU", "MainfClient", {88, 256, 81, 17}, "Serge Ultimul"},
        {"GBChat", "MainfClient", {8, 280, 473, 125}, "Portiune pentru Chat"},
        {"MChat", "GBChat", {8, 16, 457, 73}, nullptr},
        {"EChat", "GBChat", {8, 96, 457, 21}, nullptr},
        {"BChat", "MainfClient", {200, 256, 89, 17}, "Arata Chatul"},
        {"BBomb", "MainfClient", {320, 256, 89, 17}, "Bombardeaza"},
        {"BDel", "MainfClient", {416, 256, 49, 17}, "Sterge"},
        {"BCont", "MainfClient", {320, 256, 73, 17}, "Continua"},
        {"BRen", "MainfClient", {400, 256, 67, 17}, "Renunta"},
    };
    MainWindow& m = main();
    EXPECT_EQ(m.objectName(), "Mainf");
    EXPECT_EQ(m.windowTitle(), "Korvalis");
    // The chat group starts at y 280, just below this 279 pixel high area, so it is laid out but
    // out of sight at first.
    EXPECT_EQ(m.centralWidget()->size(), QSize(490, 279));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(m.minimumSize(), m.maximumSize());
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The font is set in pixels like the places in the table, so captions keep their proportion to
    // the controls whatever the screen's DPI.
    EXPECT_EQ(m.font().pixelSize(), 11);
    EXPECT_FALSE(m.windowIcon().isNull());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = m.control(c.name);
        ASSERT_NE(w, nullptr);
        // Geometry is relative to the parent, so the rectangle means something only once the
        // parent is known to be right.
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(w->geometry(), c.place);
        // A null caption marks a control whose caption is not compared.
        if (c.caption) {
            EXPECT_EQ(m.caption(c.name), c.caption);
        }
    }
}

TEST_F(UiTest, ControlsStartAsTheLayoutSays) {
    MainWindow& m = main();
    for (const char* off : {"GLoc", "GAdv", "Binc", "BDelU", "BBomb", "BDel"})
        EXPECT_FALSE(m.isEnabled(off)) << off;
    for (const char* on : {"GBChat", "BChat", "Mainf"}) EXPECT_TRUE(m.isEnabled(on)) << on;
    // BCont has the same top left corner as BBomb, and BRen overlaps BDel, so these two have to
    // start hidden.
    EXPECT_FALSE(m.isVisible("BCont"));
    EXPECT_FALSE(m.isVisible("BRen"));
    EXPECT_TRUE(m.isVisible("BBomb"));
    EXPECT_TRUE(m.MChat->isReadOnly());
    EXPECT_EQ(m.EChat->maxLength(), 255);
    EXPECT_EQ(m.BChat->property("helpContext").toInt(), 10);
    EXPECT_EQ(m.ILoc->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(m.IAdv->cursor().shape(), Qt::ForbiddenCursor);
    // Without tracking, Qt sends move events only while a button is held, and hovering over a
    // board would do nothing.
    EXPECT_TRUE(m.ILoc->hasMouseTracking());
    EXPECT_TRUE(m.IAdv->hasMouseTracking());
}

TEST_F(UiTest, TabOrderFollowsTheLayout) {
    MainWindow& m = main();
    const QStringList order{"GLoc",  "GAdv",  "Binc",  "BDelU", "GBChat", "MChat",
                            "EChat", "BChat", "BBomb", "BDel",  "BCont",  "BRen"};
    // The focus chain also passes through the controls' inner parts; the named
    // controls come in their order.
    QStringList seen;
    QWidget* w = m.control(order.first());
    // The focus chain is a ring, so the limit of 200 steps ends the walk when a name is missing;
    // the comparison then shows which ones were found. Only the first meeting with each name
    // counts.
    for (int i = 0; i < 200 && seen.size() < order.size(); ++i, w = w->nextInFocusChain())
        if (order.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
    EXPECT_EQ(seen, order);
}

// One set of names covers groups and buttons, the main window itself ("Mainf"), another window
// ("TConSF") and menu items ("MCom", "MSnd").
TEST_F(UiTest, ControlsByNameReachWidgetsWindowsAndMenuItems) {
    MainWindow& m = main();
    m.setCaption("GLoc", "<Ion> : Un Avion");
    EXPECT_EQ(m.GLoc->title(), "<Ion> : Un Avion");
    m.setVisible("BCont", true);
    EXPECT_TRUE(m.isVisible("BCont"));
    m.setEnabled("Mainf", false);
    EXPECT_FALSE(m.isEnabled("Mainf"));
    m.setEnabled("Mainf", true);
    m.setVisible("TConSF", true);
    EXPECT_TRUE(program->consf().isVisible());
    m.setVisible("TConSF", false);
    EXPECT_FALSE(m.isVisible("TConSF"));
    m.setChecked("MCom", true);
    EXPECT_TRUE(m.action("MCom")->isChecked());
    m.setCaption("MSnd", "&Porneste");
    EXPECT_EQ(m.action("MSnd")->text(), "&Porneste");
    m.appendLine("MChat", "<Ion> <b>salut</b>");
    // The tags come back unchanged, so a line is appended as plain text and a peer's message
    // cannot format the chat.
    EXPECT_EQ(m.MChat->toPlainText(), "<Ion> <b>salut</b>");
    m.setCursor("IAdv", CursorShape::Target);
    EXPECT_EQ(m.IAdv->cursor().shape(), Qt::BitmapCursor);
    // The hot spot is the pixel that counts as the pointer's position, so it decides which cell is
    // aimed at.
    EXPECT_EQ(m.IAdv->cursor().hotSpot(), QPoint(9, 9));
    // Unknown names change nothing and do not fail.
    m.setCaption("Nobody", "x");
    EXPECT_EQ(m.caption("Nobody"), "");
}

TEST_F(UiTest, MenuHasItsCaptionsAndShortcuts) {
    struct Case {
        const char* name;
        const char* caption;
        const char* keys;
    } cases[] = {
        {"Fisier1", "&Fisier", ""},
        {"MSc", "&Lista Jocuri", "Ctrl+I"},
        {"MIes", "&Iesire", "Ctrl+X"},
        {"MConexiune", "&Joc", ""},
        {"MConectare", "C&onectare la Server", "Ctrl+O"},
        {"MCreare", "C&reare Server", "Ctrl+R"},
        {"MCalculator", "Impotriva Calc&ulatorului", "Ctrl+U"},
        {"MDeconectare", "&Deconectare/Oprire", "Ctrl+D"},
        {"MOptiuni", "&Optiuni", ""},
        {"MMarire", "&Marire", ""},
        {"MMd", "&Fereastra Principala", "Ctrl+F"},
        {"MRF", "&Restul Ferestrelor", "Ctrl+E"},
        {"MSunet", "&Sunet", ""},
        {"MSnd", "&Opreste", "Ctrl+P"},
        {"MCom", "&Comentarii", "Ctrl+M"},
        {"MCol", "&Culori", "Ctrl+C"},
        {"MSalO", "Salvare &Optiuni", "Ctrl+S"},
        {"Ajutor1", "&Ajutor", ""},
        {"MGen", "&General", "Ctrl+H"},
        {"MDes", "&Despre", "Ctrl+A"},
        {"MHelpPag", "?", ""},
    };
    MainWindow& m = main();
    for (const Case& c : cases) {
        QAction* a = m.action(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), c.caption) << c.name;
        // An empty string makes an empty key sequence, so entries without keys are checked to have
        // no shortcut at all.
        EXPECT_EQ(a->shortcut(), QKeySequence(c.keys)) << c.name;
    }
    EXPECT_TRUE(m.action("MMd")->isCheckable());
    EXPECT_FALSE(m.action("MMd")->isChecked());
    EXPECT_FALSE(m.action("MRF")->isChecked());
    EXPECT_TRUE(m.action("MCom")->isCheckable());
    // The menu bar, in its order, with "?" a command on the bar itself.
    QStringList bar;
    for (QAction* a : m.menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"Fisier1", "MConexiune", "MOptiuni", "Ajutor1", "MHelpPag"}));
    // Having no submenu is what makes "?" act at once when clicked.
    EXPECT_EQ(m.action("MHelpPag")->menu(), nullptr);
}

// Gives a test a visible, active main window with the focus in the chat line, because shortcuts
// and focus need an active window.
class ShownWindow : public UiTest {
protected:
    void SetUp() override {
        // The base class comes first, since the window used below belongs to the program it sets
        // up.
        UiTest::SetUp();
        main().show();
        main().activateWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no keys are sent to
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        main().EChat->setFocus();
        // Cues from showing and focusing are dropped, so counts in the tests start at zero.
        player.clear();
    }
};

TEST_F(ShownWindow, ShortcutsWorkWithTheFocusInTheChatLine) {
    struct Case {
        Qt::Key key;
        std::function<bool(Program&)> done;
        const char* what;
    } cases[] = {
        {Qt::Key_I, [](Program& p) { return p.glistf().isVisible(); },
         "Ctrl+I opens the games list"},
        {Qt::Key_F, [](Program& p) { return p.main().isChecked("MMd"); }, "Ctrl+F enlarges"},
        {Qt::Key_H, [](Program& p) { return p.help().isVisible(); }, "Ctrl+H opens the contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new program for each case, so a window opened or an enlargement made by the one before
        // cannot satisfy the check.
        program = std::make_unique<Program>(host, player);
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        main().EChat->setFocus();
        main().EChat->setText("salut");
        // With the whole text selected, a key that the line took as an edit would replace or erase
        // it and show up below.
        main().EChat->selectAll();
        QTest::keyClick(main().EChat, c.key, Qt::ControlModifier);
        ScriptedHost::SettleAll();
        EXPECT_TRUE(c.done(*program));
        // The line's own editing did not act on the text.
        EXPECT_EQ(main().EChat->text(), "salut");
        program->help().hide();
    }
}

// In a text field the editing keys edit; the menu's commands on the same keys (Ctrl+X
// ends the program, Ctrl+C opens the colours, Ctrl+A the About box) stay out of it.
TEST_F(ShownWindow, TheEditingKeysEditInATextField) {
    // Every case starts from "salut" in the chat line and gives the text expected after its keys.
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> keys;
        const char* line;  // the chat line afterwards
    } cases[] = {
        {"Ctrl+X cuts",
         [](MainWindow& m) {
             // Selects "sa", so cutting leaves "lut".
             m.EChat->setSelection(0, 2);
             QTest::keyClick(m.EChat, Qt::Key_X, Qt::ControlModifier);
             ScriptedHost::SettleAll();
         },
         "lut"},
        {"Ctrl+C copies, Ctrl+V pastes",
         [](MainWindow& m) {
             m.EChat->setSelection(0, 2);
             QTest::keyClick(m.EChat, Qt::Key_C, Qt::ControlModifier);
             ScriptedHost::SettleAll();
             // Drops the selection and moves to the end; pasting over the selected "sa" would
             // leave the text unchanged.
             m.EChat->end(false);
             QTest::keyClick(m.EChat, Qt::Key_V, Qt::ControlModifier);
             ScriptedHost::SettleAll();
         },
         "salutsa"},
        {"Ctrl+A selects all",
         [](MainWindow& m) {
             QTest::keyClick(m.EChat, Qt::Key_A, Qt::ControlModifier);
             ScriptedHost::SettleAll();
             // Deleting shows that everything was selected: the line ends up empty.
             QTest::keyClick(m.EChat, Qt::Key_Delete);
             ScriptedHost::SettleAll();
         },
         ""},
        {"Ctrl+Z undoes",
         [](MainWindow& m) {
             m.EChat->end(false);
             // Typed as keys because setText clears the undo history; Ctrl+Z then has just the "!"
             // to take back.
             QTest::keyClicks(m.EChat, "!");
             ScriptedHost::SettleAll();
             QTest::keyClick(m.EChat, Qt::Key_Z, Qt::ControlModifier);
             ScriptedHost::SettleAll();
         },
         "salut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        // Counts the end of the program, which is what Ctrl+X would cause if the menu took it.
        QSignalSpy finished(&m, &MainWindow::finished);
        m.BChatClick();
        ScriptedHost::SettleAll();
        m.EChat->setFocus();
        m.EChat->setText("salut");
        c.keys(m);
        EXPECT_EQ(m.EChat->text(), c.line);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(m.isVisible());
        // Neither window may open, or Ctrl+C or Ctrl+A reached the menu as well as the text field.
        EXPECT_FALSE(program->colf().isVisible());
        EXPECT_FALSE(program->about().isVisible());
    }
    // The chat memo, read-only, selects and copies.
    MainWindow& m = main();
    m.MChat->setPlainText("mesaj");
    m.MChat->setFocus();
    QTest::keyClick(m.MChat, Qt::Key_A, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    QTest::keyClick(m.MChat, Qt::Key_C, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    EXPECT_EQ(m.MChat->textCursor().selectedText(), "mesaj");
    EXPECT_FALSE(program->colf().isVisible());
    EXPECT_FALSE(program->about().isVisible());
}

// Elsewhere the same keys are the menu's.
TEST_F(ShownWindow, CtrlXOutsideATextFieldEndsTheProgram) {
    // The same three keys, now with the focus on a button. Ctrl+X comes last because it closes the
    // window.
    QSignalSpy finished(&main(), &MainWindow::finished);
    main().BChat->setFocus();
    QTest::keyClick(main().BChat, Qt::Key_C, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    EXPECT_TRUE(program->colf().isVisible());
    program->colf().hide();
    // The colours window may have taken the focus, so the button gets it back before the next key.
    main().BChat->setFocus();
    QTest::keyClick(main().BChat, Qt::Key_A, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    EXPECT_TRUE(program->about().isVisible());
    program->about().hide();
    main().activateWindow();
    main().BChat->setFocus();
    // Leaves only the cues of the closing itself to be examined.
    player.clear();
    QTest::keyClick(main().BChat, Qt::Key_X, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(main().isVisible());
    // The closing cue played to its end, once.
    ASSERT_FALSE(player.requests.empty());
    EXPECT_EQ(player.requests.back().name, "#131");
    // A request that is not async blocks until the sound has ended, so the cue is not cut off by
    // the program's end.
    EXPECT_FALSE(player.requests.back().async);
    EXPECT_EQ(count(131), 1);
    // Destroying the program after it has closed must not play the cue a second time.
    program.reset();
    EXPECT_EQ(count(131), 1);
}

TEST_F(ShownWindow, TypingInTheChatLinePlaysTheKeyCueWithoutCuttingOff) {
    QTest::keyClicks(main().EChat, "ab");
    ScriptedHost::SettleAll();
    EXPECT_EQ(main().EChat->text(), "ab");
    // One cue for each of the two characters.
    EXPECT_EQ(count(101), 2);
    // Each request carries noStop, so a key's sound does not interrupt one already playing.
    for (const auto& r : player.requests) EXPECT_TRUE(r.noStop);
}

TEST_F(ShownWindow, EveryHighlightedMenuEntryPlaysCue125) {
    MainWindow& m = main();
    QMenu* fisier = m.findChild<QMenu*>("Fisier1");
    ASSERT_NE(fisier, nullptr);
    // Activating the entry from code opens its menu, with no pointer involved.
    m.menuBar()->setActiveAction(fisier->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fisier));
    // Opening may highlight more than one entry, so later counts are compared with this one and
    // not with a fixed number.
    const int opened = count(125);
    EXPECT_GE(opened, 1);
    QTest::keyClick(fisier, Qt::Key_Down);
    ScriptedHost::SettleAll();
    EXPECT_EQ(count(125), opened + 1);
    QTest::keyClick(fisier, Qt::Key_Down);
    ScriptedHost::SettleAll();
    EXPECT_EQ(count(125), opened + 2);
    // Moving to the next menu of the bar with the arrow keys.
    QTest::keyClick(fisier, Qt::Key_Right);
    ScriptedHost::SettleAll();
    // Only a rise is required, since leaving one menu and opening the next can change the
    // highlight more than once.
    EXPECT_GT(count(125), opened + 2);
    // Closing the menu is a change of the highlighted entry too.
    const int beforeClose = count(125);
    // The open popup is asked for again because the Right key has moved on from the first menu.
    QApplication::activePopupWidget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_EQ(count(125), beforeClose + 1);
}

TEST_F(ShownWindow, F1OpensTheHelpContextOfTheFocusedControl) {
    MainWindow& m = main();
    // Loaded explicitly from the source tree, so the result does not depend on where the test
    // program lies.
    ASSERT_TRUE(program->help().Load(KORVALIS_SOURCE_DIR "/help/ajutor.hlp"));
    m.BChat->setFocus();
    QTest::keyClick(m.BChat, Qt::Key_F1);
    ScriptedHost::SettleAll();
    EXPECT_TRUE(program->help().isVisible());
    EXPECT_EQ(program->help().shownTitle(), "Numele (nick) si chatul");  // context 10
    program->help().hide();

    // A control of a secondary window, by its own context.
    program->calcf().show();
    ASSERT_TRUE(ActivateAndWait(&program->calcf()));
    auto* accept = program->calcf().findChild<QPushButton*>("BAcc");
    ASSERT_NE(accept, nullptr);
    const int context = accept->property("helpContext").toInt();
    // A missing property converts to 0, so this also shows that the button has a context.
    ASSERT_GT(context, 0);
    accept->setFocus();
    QTest::keyClick(accept, Qt::Key_F1);
    ScriptedHost::SettleAll();
    EXPECT_TRUE(program->help().isVisible());
    // A second viewer with the same file works out the expected title from the button's number, so
    // renumbering the context does not break the test.
    HelpViewer reference;
    reference.Load(KORVALIS_SOURCE_DIR "/help/ajutor.hlp");
    reference.ShowContext(context);
    EXPECT_EQ(program->help().shownTitle(), reference.shownTitle());
    reference.hide();
    program->help().hide();
    program->calcf().hide();
}

// A peer that never has anything to read and collects all that is sent to it, so the exact bytes
// can be compared.
struct FakeConnection : Connection {
    qint64 bytesAvailable() const override { return 0; }
    QByteArray receive(qint64) override { return {}; }
    void send(const QByteArray& bytes) override { sent += bytes; }
    QByteArray sent;
};

TEST_F(UiTest, EnterSendsTheChatLineOnlyWhileConnected) {
    MainWindow& m = main();
    FakeConnection peer;
    // Arrange gives the test write access to the match's state, which saves going through a real
    // connection.
    Arrange(program->match()).OwnNick = "Ion";
    m.EChat->setText("salut");
    EXPECT_FALSE(m.EChatKeyPress(Qt::Key_Return));  // not connected: kept, nothing sent
    EXPECT_EQ(m.EChat->text(), "salut");
    EXPECT_TRUE(peer.sent.isEmpty());
    EXPECT_EQ(m.MChat->toPlainText(), "");

    // A socket in place is enough for the match to count as connected.
    Arrange(program->match()).PeerSocket = &peer;
    // The result tells whether the key was used up: false for a letter, which the line handles
    // itself, and true for Enter once a message is sent.
    EXPECT_FALSE(m.EChatKeyPress(Qt::Key_A));
    player.clear();
    EXPECT_TRUE(m.EChatKeyPress(Qt::Key_Return));
    EXPECT_EQ(m.MChat->toPlainText(), "<Ion> salut");
    EXPECT_EQ(peer.sent, MsgChat("salut"));
    EXPECT_EQ(m.EChat->text(), "");
    EXPECT_EQ(player.cues(), std::vector<int>{101});  // clearing the line is a change

    // An empty line is sent too and shows the name alone.
    peer.sent.clear();
    EXPECT_TRUE(m.EChatKeyPress(Qt::Key_Enter));
    // The length is given because the second byte is zero and a plain C string would end before
    // it.
    EXPECT_EQ(peer.sent, QByteArray("\x03\x00", 2));
    EXPECT_EQ(m.MChat->toPlainText(), "<Ion> salut\n<Ion> ");
    // The connection is a local and is destroyed before the fixture's program, so the match must
    // not keep its address.
    Arrange(program->match()).PeerSocket = nullptr;
}

TEST_F(UiTest, HelpAndDialogCommands) {
    MainWindow& m = main();
    ASSERT_TRUE(program->help().Load(KORVALIS_SOURCE_DIR "/help/ajutor.hlp"));
    m.MHelpPagClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(program->help().shownTitle(), "Fereastra principala");
    // The "?" command brings cue 129; the two commands after it add none, as the same check at the
    // end shows.
    EXPECT_EQ(player.cues(), std::vector<int>{129});
    m.MGenClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(program->help().shownTitle(), "Cuprins");
    m.MDesClick();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(program->about().isVisible());
    // A box that is not modal leaves the main window usable while it is open.
    EXPECT_FALSE(program->about().isModal());
    program->about().OKButtonClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(program->about().isVisible());
    program->help().hide();
    EXPECT_EQ(player.cues(), std::vector<int>{129});
}

// Each command is tried with both answers. "No" keeps the match and the dialog closed; "Yes" drops
// the match and opens the dialog.
TEST_F(UiTest, DialogCommandsAskBeforeDroppingAMatch) {
    struct Case {
        const char* command;
        void (MainWindow::*click)();
        std::function<QWidget*(Program&)> dialog;
    };
    const Case commands[] = {
        {"MCalculator", &MainWindow::MCalculatorClick,
         [](Program& p) -> QWidget* { return &p.calcf(); }},
        {"MConectare", &MainWindow::MConectareClick,
         [](Program& p) -> QWidget* { return &p.consf(); }},
        {"MCreare", &MainWindow::MCreareClick, [](Program& p) -> QWidget* { return &p.cservf(); }},
    };
    for (const Case& c : commands) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(c.command) + (answer == Answer::Yes ? " yes" : " no"));
            program = std::make_unique<Program>(host, player);
            MainWindow& m = main();
            QWidget* dialog = c.dialog(*program);
            // Setting the flag is enough to look like a running match, so no game has to be
            // played.
            Arrange(program->match()).VsComputer = true;
            host.asked.clear();
            // The answer is prepared before the click, since the question comes up while the
            // command is handled.
            host.answer(answer);
            (m.*c.click)();
            host.settle();
            ASSERT_EQ(host.asked.size(), 1u);
            EXPECT_EQ(host.asked[0].text, "Exista o conexiune activa, deconectati ?");
            EXPECT_EQ(dialog->isVisible(), answer == Answer::Yes);
            // The flag is still set after "No" and cleared after "Yes", which shows that the match
            // itself was dropped and not just the question closed.
            EXPECT_EQ(program->match().State().VsComputer, answer == Answer::No);
            dialog->hide();
        }
    }
    // Without a match nothing is asked.
    host.asked.clear();
    main().MCalculatorClick();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(host.asked.empty());
    EXPECT_TRUE(program->calcf().isVisible());
    program->calcf().hide();
}

TEST_F(UiTest, ASavedEnlargementIsAppliedQuietlyWhenFirstShown) {
    MainWindow& m = main();
    m.setChecked("MMd", true);  // as the options file leaves it
    m.show();
    EXPECT_TRUE(m.isChecked("MMd"));
    // Boards grow by half, from 220 to 330 pixels, although the command itself was never
    // triggered.
    EXPECT_EQ(m.ILoc->size(), QSize(330, 330));
    // Cues 115 and 116 belong to switching the enlargement on and off by hand, so neither may be
    // heard here.
    EXPECT_EQ(count(115), 0);
    EXPECT_EQ(count(116), 0);
    // Applying the size quietly must not leave the sound switched off.
    EXPECT_TRUE(program->sound().SoundOn);
    m.hide();
    m.show();  // only the first showing applies it
    EXPECT_EQ(m.ILoc->size(), QSize(330, 330));
}

TEST_F(UiTest, StartLoadsTheOptionsAndPlaysCue100) {
    program->start();
    // Only the start cue is heard, so loading the options plays nothing of its own.
    EXPECT_EQ(player.cues(), std::vector<int>{100});
}

TEST_F(UiTest, TwoCopiesLiveInOneProcess) {
    ScriptedHost host2;
    RecordingWavePlayer player2;
    // Declared after its host and player, so it is destroyed before the two objects it was given.
    Program second(host2, player2);
    second.main().MMdClick();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(second.main().isChecked("MMd"));
    // Window state, board size and cues of the first program stay as they were, which rules out
    // state shared between the two.
    EXPECT_FALSE(main().isChecked("MMd"));
    EXPECT_EQ(main().ILoc->size(), QSize(220, 220));
    EXPECT_TRUE(player.cues().empty());
}

TEST_F(UiTest, AboutBoxLayout) {
    AboutBox& a = program->about();
    EXPECT_EQ(a.windowTitle(), "Despre");
    EXPECT_EQ(a.size(), QSize(185, 193));
    // The panel leaves 8 pixels on each side: 8 + 169 + 8 = 185, the width of the box.
    EXPECT_EQ(a.Panel1->geometry(), QRect(8, 8, 169, 145));
    EXPECT_EQ(a.ProgramIcon->geometry(), QRect(8, 8, 60, 63));
    EXPECT_FALSE(a.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(a.ProductName->text(), "Korvalis");
    EXPECT_EQ(a.ProductName->pos(), QPoint(80, 16));
    EXPECT_EQ(a.Version->text(), "1.3.3.5");
    EXPECT_EQ(a.Version->pos(), QPoint(80, 40));
    EXPECT_EQ(a.AuthorLabel->geometry(), QRect(8, 104, 138, 26));
    // Centred under the panel: (185 - 75) / 2 = 55.
    EXPECT_EQ(a.OKButton->geometry(), QRect(55, 164, 75, 21));
    // The default button is pressed by Enter, so the box can be closed from the keyboard.
    EXPECT_TRUE(a.OKButton->isDefault());
    EXPECT_EQ(a.OKButton->text(), "OK");
}

// The menu-highlight cue belongs to the menu's own loop: the pointer passing over the
// menu bar, with no menu open, highlights nothing and plays nothing.
void Send(QMenuBar* bar, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt lists the buttons held after the event, so a press includes its button, while a release
    // and a plain move list none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, QPointF(at), QPointF(bar->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once and the event stays owned here, so it can live on the stack.
    QApplication::sendEvent(bar, &e);
}

TEST_F(UiTest, PassingOverTheMenuBarIsSilentAndClickingItPlaysCue125) {
    MainWindow& m = main();
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    player.clear();
    QMenuBar* bar = m.menuBar();
    const auto entries = bar->actions();
    // Stops the test if the bar is short, since the loop below would otherwise pass with few
    // entries to move over.
    ASSERT_GE(entries.size(), 5);
    for (QAction* a : entries)
        Send(bar, QEvent::MouseMove, bar->actionGeometry(a).center(), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(count(125), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A click opens "&Fisier": its entry is highlighted, once.
    Send(bar, QEvent::MouseButtonPress, bar->actionGeometry(entries[0]).center(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Moving over the bar has added nothing, so this single cue comes from the click.
    EXPECT_EQ(count(125), 1);
    QApplication::activePopupWidget()->close();
    QApplication::processEvents();

    // "?" is a command on the bar: each click highlights it, then its topic opens.
    const QPoint help = bar->actionGeometry(m.action("MHelpPag")).center();
    // The second click shows that the highlight was given up after the first; a highlight left on
    // would be no change and play nothing.
    for (int click = 0; click < 2; ++click) {
        player.clear();
        Send(bar, QEvent::MouseButtonPress, help, Qt::LeftButton);
        Send(bar, QEvent::MouseButtonRelease, help, Qt::LeftButton);
        QApplication::processEvents();
        // The order counts: the highlight is heard before the help topic opens.
        EXPECT_EQ(player.cues(), (std::vector<int>{125, 129}));
    }
    program->help().hide();
}

// The menu closes before its command runs: the closing cue comes first and the
// command's own cue is heard whole after it.
TEST_F(UiTest, AMenuCommandsCueFollowsTheClosingCue) {
    MainWindow& m = main();
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMenu* optiuni = m.findChild<QMenu*>("MOptiuni");
    QMenu* marire = m.findChild<QMenu*>("MMarire");
    ASSERT_TRUE(optiuni && marire);
    m.menuBar()->setActiveAction(optiuni->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(optiuni));
    optiuni->setActiveAction(marire->menuAction());
    // The Right key opens the submenu of the highlighted entry.
    QTest::keyClick(optiuni, Qt::Key_Right);
    ScriptedHost::SettleAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(marire));
    marire->setActiveAction(m.action("MMd"));
    // Cleared only after the entry is highlighted, so the cues of opening both menus do not count.
    player.clear();
    QTest::keyClick(marire, Qt::Key_Return);
    ScriptedHost::SettleAll();
    QApplication::processEvents();
    EXPECT_TRUE(m.isChecked("MMd"));
    EXPECT_EQ(player.cues(), (std::vector<int>{125, 115}));

    // By its shortcut no menu opens or closes: the command's cue alone.
    player.clear();
    QTest::keyClick(&m, Qt::Key_F, Qt::ControlModifier);
    ScriptedHost::SettleAll();
    QApplication::processEvents();
    EXPECT_FALSE(m.isChecked("MMd"));
    // This second use switches the enlargement off again, hence 116 where the menu gave 115.
    EXPECT_EQ(player.cues(), std::vector<int>{116});
}

// The main window appears in the middle of the desktop at the size it is shown with,
// also when a saved enlargement makes it larger as it is first shown.
TEST_F(UiTest, TheMainWindowIsCentredAtTheSizeItIsShownWith) {
    for (const bool enlarged : {false, true}) {
        SCOPED_TRACE(enlarged ? "enlarged" : "normal size");
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        m.setChecked("MMd", enlarged);  // as the options file leaves it
        m.show();
        QApplication::processEvents();
        ASSERT_NE(m.screen(), nullptr);
        // The available area leaves out taskbars and the like, so the middle can differ from that
        // of the whole screen.
        const QPoint middle = m.screen()->availableGeometry().center();
        // The frame is included, so the window is centred as the user sees it, title bar and all.
        const QPoint centre = m.frameGeometry().center();
        // Halving whole pixel sizes rounds, so a difference of one pixel is allowed.
        EXPECT_LE(std::abs(centre.x() - middle.x()), 1) << centre.x() << " " << middle.x();
        EXPECT_LE(std::abs(centre.y() - middle.y()), 1) << centre.y() << " " << middle.y();
        m.hide();
    }
}

// A match the window plays over a pipe, up to the battle with the opponent to bomb.
void StartNetworkBattle(Program& program, PipeConnection& pipe) {
    // The order matters: names and socket first, then a new game, the own planes, the peer's
    // fleet, the commit and finally who moves first. The match is handed the address of the pipe,
    // so the pipe must last as long as the match uses it.
    Match& match = program.match();
    Arrange(match).OwnNick = "Ana";
    Arrange(match).PeerNick = "Ion";
    Arrange(match).OwnNickSet = Arrange(match).PeerNickSet = true;
    Arrange(match).PeerSocket = &pipe;
    FlowSteps(match).StartNewGame();
    ScriptedHost::SettleAll();
    // The square size is read from the match, so the positions below are also right for an
    // enlarged board.
    const int s = match.SquareSize();
    ScriptedHost::SettleAll();
    for (const PlaneSpot& p : {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4}, PlaneSpot{5, 6, 4}}) {
        // Aims at the middle of the cell: with 20 pixel squares, column 3 and row 1 give 70, 30.
        // The third number of each spot is not passed on, as hovering takes a position only.
        match.HoverOwnBoard(p.col * s + s / 2, p.row * s + s / 2);
        ScriptedHost::SettleAll();
        // Places the plane where the last hover was, so the hover has to come first.
        match.PlaceAtHover();
        ScriptedHost::SettleAll();
    }
    // Three numbers for each plane; the peer's fleet stands on the same spots as the own one.
    AsPeerHandler(match).OnFleet({3, 1, 4, 8, 1, 4, 5, 6, 4});
    ScriptedHost::SettleAll();
    match.Commit();
    ScriptedHost::SettleAll();
    AsPeerHandler(match).OnFirstMove(0);
    ScriptedHost::SettleAll();
}

// While the opponent's bomb falls every other cue is silent. The menu's sound switch
// used then is not heard, stands once the bomb has landed, and decides whether the
// bomb's result is heard.
TEST_F(UiTest, TheMenusSoundSwitchDuringAFallingBomb) {
    struct Case {
        bool onBefore;
        std::vector<int> heard;
    } cases[] = {
        {true, {140}},   // switched off: the bomb's whistle only
        {false, {123}},  // switched on: the result only (water)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onBefore ? "switched off" : "switched on");
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        PipeConnection pipe;
        StartNetworkBattle(*program, pipe);
        ASSERT_TRUE(program->match().State().Connected());
        // Switched off before the record is cleared, so any cue of this switch is not counted.
        if (!c.onBefore) m.action("MSnd")->trigger();
        ScriptedHost::SettleAll();
        ASSERT_EQ(program->sound().SoundOn, c.onBefore);
        player.clear();
        // Set up before the shot, so that the switch is used in the middle of the bomb's fall.
        host.atTick(10, [&] { m.action("MSnd")->trigger(); });
        AsPeerHandler(program->match()).OnShot(1, 1);
        ScriptedHost::SettleAll();
        // With sound on at first, the whistle (140) is heard and the result is not. With sound off
        // at first, the whistle is missed and the result (123) is heard.
        EXPECT_EQ(player.cues(), c.heard);
        EXPECT_EQ(program->sound().SoundOn, !c.onBefore);
        // The caption names what the command will do next, so it offers to switch on while the
        // sound is off.
        EXPECT_EQ(m.action("MSnd")->text(), c.onBefore ? "&Porneste" : "&Opreste");
        // And it goes on as switched.
        player.clear();
        AsPeerHandler(program->match()).OnChat("salut");
        ScriptedHost::SettleAll();
        // A chat message brings a cue only if the sound was left on.
        EXPECT_EQ(player.cues().empty(), c.onBefore);
    }
}

// Closing the window while a match runs, against the computer (even from inside a
// transition's frame) or over the network, asks first, and "Nu" keeps everything. Once it closes,
// the closing cue plays to its end once and the program ends.
TEST_F(UiTest, ClosingTheWindowDuringAMatch) {
    enum When { ComputerGame, ComputerNo, InsideATransition, NetworkYes, NetworkNo };
    for (When when : {ComputerGame, ComputerNo, InsideATransition, NetworkYes, NetworkNo}) {
        SCOPED_TRACE(when);
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        m.show();
        QSignalSpy finished(&m, &MainWindow::finished);
        PipeConnection pipe;
        if (when == ComputerGame || when == ComputerNo)
            program->match().BeginComputerGame(3, "Ana");
        // The start of the game has to be over before the questions and cues are cleared, or its
        // own would be counted.
        ScriptedHost::SettleAll();
        if (when == NetworkYes || when == NetworkNo) StartNetworkBattle(*program, pipe);
        host.asked.clear();
        player.clear();
        // The other three cases prepare no answer and rely on the host's own reply, which lets the
        // window close.
        if (when == NetworkNo || when == ComputerNo) host.answer(Answer::No);
        if (when == InsideATransition) {
            // Registered before the game starts, because the transition runs as part of starting
            // it and the close has to fall on its third tick.
            host.atTick(3, [&] { m.close(); });
            program->match().BeginComputerGame(3, "Ana");
            ScriptedHost::SettleAll();
        } else {
            m.close();
            ScriptedHost::SettleAll();
        }
        // Any game that runs asks before it is dropped, the computer's too.
        ASSERT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(host.asked[0].text, "Exista o conexiune activa, deconectati ?");
        if (when == ComputerNo) {
            EXPECT_TRUE(m.isVisible());
            EXPECT_EQ(finished.count(), 0);
            // After "Nu" the game is still at the placing stage, with the own board ready for use.
            EXPECT_EQ(program->match().State().phase, Phase::Placing);
            EXPECT_TRUE(m.isEnabled("GLoc"));
            continue;
        }
        if (when == NetworkNo) {
            EXPECT_TRUE(m.isVisible());
            EXPECT_EQ(finished.count(), 0);
            // No closing cue either: it belongs to a close that goes through, not to one that was
            // only asked about.
            EXPECT_EQ(count(131), 0);
            EXPECT_TRUE(program->match().State().Connected());
            EXPECT_TRUE(m.isEnabled("GAdv"));
            continue;
        }
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(count(131), 1);
        // Looked up by name because dropping the match may bring cues of its own around it.
        const auto closing = std::find_if(player.requests.begin(), player.requests.end(),
                                          [](const auto& r) { return r.name == "#131"; });
        ASSERT_NE(closing, player.requests.end());
        EXPECT_FALSE(closing->async);
        // The cue has been played by the close, and destroying the program must not repeat it.
        program.reset();
        EXPECT_EQ(count(131), 1);
    }
}

}  // namespace
}  // namespace korvalis::testing
