// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enlarging and reducing the windows, and the chat panel's slide.
#include "ui/scaling.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "display/display.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/games_list_window.h"
#include "ui/server_dialog.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// Checks the rounding behind enlarging by 3/2 and reducing by 2/3, then applies it to whole
// windows and to the chat panel's slide. Snapshots of a window before, during and after show that
// each saved place scales and comes back exactly. The remaining tests click through the main
// window's handlers, settle the scripted host, and compare sizes, captions, cues and the host's
// wait counters. A click has to be settled before its result is read.
TEST(MulDivRound, RoundsToNearest) {
    // Most rows come in pairs: 17 * 3 / 2 = 25.5 rounds to 26, and 26 * 2 / 3 = 17.33 returns to
    // 17. Halves go away from zero, so -7.5 becomes -8.
    struct Case {
        int v, m, d, want;
    } cases[] = {
        {17, 3, 2, 26}, {26, 2, 3, 17}, {57, 3, 2, 86},   {86, 2, 3, 57},
        {5, 3, 2, 8},   {8, 2, 3, 5},   {11, 3, 2, 17},   {17, 2, 3, 11},
        {0, 3, 2, 0},   {-5, 3, 2, -8}, {279, 3, 2, 419},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRound(c.v, c.m, c.d), c.want) << c.v << "*" << c.m << "/" << c.d;
}

// Every named control of a window with its geometry and font size, and the window's
// own client size and font.
struct Snapshot {
    // Keyed by "name@parent name", so equal names under different parents stay apart.
    QMap<QString, QRect> places;
    // Keyed by the name alone; of two controls sharing a name, the later one replaces the earlier.
    QMap<QString, int> fonts;
    QSize client;
    int font = 0;
    bool operator==(const Snapshot&) const = default;
};

// Searches all depths below the client area, so controls inside group boxes are included with
// geometry relative to their own parent.
Snapshot Take(QWidget* window) {
    Snapshot s;
    auto* mw = qobject_cast<QMainWindow*>(window);
    // A main window is measured by its central widget, which leaves the menu bar out of the sizes.
    QWidget* client = mw ? mw->centralWidget() : window;
    s.client = client->size();
    s.font = window->font().pixelSize();
    for (QWidget* w : client->findChildren<QWidget*>()) {
        // Names starting with "qt_" belong to parts Qt creates and lays out itself; they need not
        // follow the plain ratio.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // A child that is a window of its own has a position unrelated to the client area.
        if (w->isWindow()) continue;
        s.places.insert(w->objectName() + "@" + w->parentWidget()->objectName(), w->geometry());
        s.fonts.insert(w->objectName(), w->font().pixelSize());
    }
    return s;
}

TEST_F(UiTest, EveryWindowReturnsToItsPlacesAfterEnlargingAndReducing) {
    struct Case {
        QWidget* window;
        std::function<void(int, int)> rescale;
    };
    MainWindow& m = main();
    const std::vector<Case> cases{
        {&m, [&](int a, int b) { m.RescaleWindow(a, b); }},
        {&program->cservf(), [&](int a, int b) { program->cservf().RescaleWindow(a, b); }},
        {&program->consf(), [&](int a, int b) { program->consf().RescaleWindow(a, b); }},
        {&program->calcf(), [&](int a, int b) { program->calcf().RescaleWindow(a, b); }},
        {&program->colf(), [&](int a, int b) { program->colf().chs(a, b); }},
        {&program->glistf(), [&](int a, int b) { program->glistf().RescaleWindow(a, b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        const Snapshot before = Take(c.window);
        c.rescale(3, 2);
        const Snapshot big = Take(c.window);
        EXPECT_EQ(big.client.width(), MulDivRound(before.client.width(), 3, 2));
        EXPECT_EQ(big.client.height(), MulDivRound(before.client.height(), 3, 2));
        EXPECT_EQ(big.font, MulDivRound(before.font, 3, 2));
        // A control missing from the later snapshot yields an empty default rectangle, which fails
        // against any real geometry.
        for (auto it = before.places.cbegin(); it != before.places.cend(); ++it)
            EXPECT_EQ(big.places.value(it.key()), ScaleRect(it.value(), 3, 2))
                << it.key().toStdString();
        // The round trip is exact because enlarging is off by at most half a pixel, which 2/3
        // shrinks to a third, and that rounds away.
        c.rescale(2, 3);
        const Snapshot after = Take(c.window);
        EXPECT_EQ(after.client, before.client);
        EXPECT_EQ(after.font, before.font);
        for (auto it = before.places.cbegin(); it != before.places.cend(); ++it)
            EXPECT_EQ(after.places.value(it.key()), it.value()) << it.key().toStdString();
        for (auto it = before.fonts.cbegin(); it != before.fonts.cend(); ++it)
            EXPECT_EQ(after.fonts.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST(RescaleWidgetTree, ControlsWithTheirOwnFontKeepItScaledAndInnerPartsAreLeftAlone) {
    QWidget window;
    QFont f;
    f.setPixelSize(11);
    window.setFont(f);
    window.setFixedSize(100, 60);
    auto* box = new QGroupBox("g", &window);
    box->setGeometry(4, 4, 90, 50);
    auto* bold = new QPushButton("b", box);  // its own weight, the window's size
    bold->setGeometry(5, 13, 57, 17);
    // Changing a copy of the current font keeps the inherited 11 pixels, so the button differs
    // from the window in weight alone.
    QFont bf = bold->font();
    bf.setBold(true);
    bold->setFont(bf);
    auto* big = new QLabel("l", &window);  // its own size
    QFont lf = big->font();
    lf.setPixelSize(14);
    big->setFont(lf);
    big->setGeometry(1, 1, 9, 9);
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(10, 30, 80, 20);
    window.show();
    QApplication::processEvents();
    // Read after showing and processing events, when the memo has laid out its viewport.
    const QRect viewport = memo->viewport()->geometry();

    RescaleWidgetTree(&window, 3, 2);
    EXPECT_EQ(window.size(), QSize(150, 90));
    EXPECT_EQ(window.font().pixelSize(), 17);
    EXPECT_EQ(bold->font().pixelSize(), 17);
    EXPECT_TRUE(bold->font().bold());
    EXPECT_EQ(big->font().pixelSize(), 21);
    // Position and size round separately: 5, 13, 57, 17 give 7.5, 19.5, 85.5, 25.5, and all four
    // go up.
    EXPECT_EQ(bold->geometry(), QRect(8, 20, 86, 26));  // inside the group box
    EXPECT_EQ(memo->geometry(), QRect(15, 45, 120, 30));
    EXPECT_NE(memo->viewport()->geometry(), ScaleRect(viewport, 3, 2));  // laid out by the memo

    RescaleWidgetTree(&window, 2, 3);
    // Lets the memo finish its layout before its viewport is compared with the first reading.
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(100, 60));
    EXPECT_EQ(bold->font().pixelSize(), 11);
    EXPECT_EQ(big->font().pixelSize(), 14);
    EXPECT_EQ(bold->geometry(), QRect(5, 13, 57, 17));
    EXPECT_EQ(memo->viewport()->geometry(), viewport);
}

TEST_F(UiTest, EnlargingTheMainWindowMakesTheBoards330AndPlaysItsCues) {
    MainWindow& m = main();
    // Bold is set first so that the end of the test can show it surviving both font changes.
    m.setBold("BChat", true);
    m.MMdClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(m.BChat->font().pixelSize(), 17);
    EXPECT_TRUE(m.isChecked("MMd"));
    EXPECT_EQ(m.ILoc->size(), QSize(330, 330));
    EXPECT_EQ(m.IAdv->size(), QSize(330, 330));
    EXPECT_EQ(m.centralWidget()->size(), QSize(735, 419));
    // The picture behind the board keeps its 220 pixels; the control showing it is what grows.
    EXPECT_EQ(program->display().ownImage.image.size(), QSize(220, 220));
    EXPECT_EQ(m.font().pixelSize(), 17);
    // The menu bar keeps its normal font.
    EXPECT_EQ(m.menuBar()->font().pixelSize(), 11);
    m.MMdClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(m.isChecked("MMd"));
    EXPECT_EQ(m.ILoc->size(), QSize(220, 220));
    EXPECT_EQ(m.centralWidget()->size(), QSize(490, 279));
    EXPECT_EQ(m.BChat->font().pixelSize(), 11);
    EXPECT_TRUE(m.isBold("BChat"));
    EXPECT_EQ(player.cues(), (std::vector<int>{115, 116}));
}

TEST_F(UiTest, EnlargingTheOtherWindowsRescalesAllFiveWithoutACue) {
    MainWindow& m = main();
    const QList<QWidget*> windows{&program->cservf(), &program->consf(), &program->calcf(),
                                  &program->colf(), &program->glistf()};
    QList<QSize> before;
    for (QWidget* w : windows) before.append(w->size());
    m.MRFClick();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(m.isChecked("MRF"));
    for (int i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->size(), QSize(MulDivRound(before[i].width(), 3, 2),
                                            MulDivRound(before[i].height(), 3, 2)))
            << windows[i]->objectName().toStdString();
    m.MRFClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(m.isChecked("MRF"));
    // Compared with the sizes recorded at the start, so a rounding loss of one pixel would show.
    for (int i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->size(), before[i]);
    EXPECT_TRUE(player.cues().empty());
    // The main window is not touched.
    EXPECT_EQ(m.centralWidget()->size(), QSize(490, 279));
}

TEST_F(UiTest, ChatSlideEndsAtItsHeightsAtBothSizes) {
    struct Case {
        bool enlarged;
        int shown, hidden;
    } cases[] = {{false, 411, 279}, {true, 616, 421}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enlarged ? "enlarged" : "normal");
        // A fresh program starts each case at normal size with the chat hidden; host and player
        // are shared between the cases.
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        if (c.enlarged) m.MMdClick();
        ScriptedHost::SettleAll();
        const int start = m.ClientHeight();
        // Enlarging has already played a cue, and the counters may hold waits from the previous
        // case.
        player.clear();
        host.resetCounters();
        m.BChatClick();
        ScriptedHost::SettleAll();
        EXPECT_EQ(m.ClientHeight(), c.shown);
        EXPECT_EQ(m.height(), c.shown + m.menuBar()->sizeHint().height());
        EXPECT_EQ(m.caption("BChat"), "Ascunde Chatul");
        // Steps of 5 pixels every 20 ms, a pump after each.
        const int steps = c.shown / 5 - start / 5 + 1;
        // From 279 to 411 this is 82 - 55 + 1 = 28 steps, or 560 ms; from 419 to 616 it is 123 -
        // 83 + 1 = 41 steps, or 820 ms.
        EXPECT_EQ(host.waits, steps);
        EXPECT_EQ(host.totalWaitMs, 20LL * steps);
        EXPECT_EQ(host.ticks, steps);
        m.BChatClick();
        ScriptedHost::SettleAll();
        // Closing the enlarged panel ends at 421, not at the 419 that enlarging 279 gives.
        EXPECT_EQ(m.ClientHeight(), c.hidden);
        EXPECT_EQ(m.caption("BChat"), "Arata Chatul");
        EXPECT_EQ(player.cues(), (std::vector<int>{115, 116}));
        EXPECT_FALSE(m.ChatSlideBusy);
    }
}

TEST_F(UiTest, ASecondPressDuringTheSlideIsIgnored) {
    MainWindow& m = main();
    std::vector<int> heights;
    // Runs at the third tick, while the first click's slide is still under way, so the second
    // click meets the busy flag.
    host.atTick(3, [&] {
        EXPECT_TRUE(m.ChatSlideBusy);
        m.BChatClick();
        ScriptedHost::SettleAll();
        heights.push_back(m.ClientHeight());
    });
    m.BChatClick();
    ScriptedHost::SettleAll();
    EXPECT_EQ(m.ClientHeight(), 411);
    EXPECT_EQ(m.caption("BChat"), "Ascunde Chatul");
    // The ignored press plays no cue and does not turn the panel back towards closing.
    EXPECT_EQ(player.cues(), std::vector<int>{115});
    // Proves that the callback ran once; otherwise its own checks would have been skipped
    // unnoticed.
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_LT(heights[0], 411);
    EXPECT_FALSE(m.ChatSlideBusy);
}

TEST_F(UiTest, OpeningTheChatMakesTheBoldNoticePlain) {
    MainWindow& m = main();
    m.setBold("BChat", true);
    m.BChatClick();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(m.isBold("BChat"));
    m.setBold("BChat", true);  // a line arriving while the panel is shown stays bold here
    m.BChatClick();            // closing does not touch the style
    ScriptedHost::SettleAll();
    EXPECT_TRUE(m.isBold("BChat"));
}

TEST_F(UiTest, EnlargingWithTheChatShownScalesItsCurrentHeight) {
    MainWindow& m = main();
    m.BChatClick();
    ScriptedHost::SettleAll();
    m.MMdClick();
    ScriptedHost::SettleAll();
    // 411 * 3 / 2 = 616.5 rounds to 617, one more than the 616 a slide at the enlarged size ends
    // at.
    EXPECT_EQ(m.ClientHeight(), MulDivRound(411, 3, 2));
    m.BChatClick();
    ScriptedHost::SettleAll();
    // The slide ends at its fixed height even though it started from 617, a height no slide stops
    // at.
    EXPECT_EQ(m.ClientHeight(), 421);
    m.MMdClick();
    ScriptedHost::SettleAll();
    // 421 * 2 / 3 = 280.67 gives 281, so this order of clicks does not lead back to 279.
    EXPECT_EQ(m.ClientHeight(), MulDivRound(421, 2, 3));
}

}  // namespace
}  // namespace korvalis::testing
