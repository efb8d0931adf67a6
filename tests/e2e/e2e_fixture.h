// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole copy of the program on the offscreen platform, run in a directory of its
// own, and the player's hands: the mouse on the board images at pixel positions and
// on the buttons, the keyboard on the menu.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdint>
#include <memory>

#include "board/shapes.h"
#include "match/match.h"
#include "support/active_window.h"
#include "support/match_access.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace korvalis::testing {

// The player's fleet: the first aircraft nose up, then one right click turns the next
// two nose right.
inline const std::array<PlaneSpot, 3> kPlayerFleet = {PlaneSpot{3, 1, 4}, PlaneSpot{10, 3, 1},
                                                      PlaneSpot{10, 8, 1}};

// Runs the test in a fresh working directory, where the program keeps its files. The
// directory is entered on construction, so copies of the program that are members of
// a derived fixture already start there.
class InTempDir : public ::testing::Test {
protected:
    InTempDir() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~InTempDir() override {
        QApplication::processEvents();
        QDir::setCurrent(previous);
    }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { QApplication::processEvents(); }
    // The one file in the working directory whose name is name, in any spelling.
    QString fileNamed(const QString& name) const {
        const QStringList all = QDir(dir.path()).entryList(QDir::Files);
        QString found;
        for (const QString& f : all)
            if (f.compare(name, Qt::CaseInsensitive) == 0) {
                EXPECT_TRUE(found.isEmpty()) << "two spellings of " << name.toStdString();
                found = QDir(dir.path()).filePath(f);
            }
        return found;
    }

    QTemporaryDir dir;
    const QString previous;
};

// One copy of the program started in its own working directory, shown and active, its
// generator seeded so that its fleet and first moves are the same every run.
class StartedProgram : public InTempDir {
protected:
    explicit StartedProgram(uint32_t seed) : seed_(seed) {}
    void SetUp() override {
        InTempDir::SetUp();
        program = std::make_unique<Program>(host, player);
        program->start();
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        program->random().seed(seed_);
    }
    void TearDown() override {
        program.reset();
        InTempDir::TearDown();
    }
    MainWindow& main() { return program->main(); }
    Match& match() { return program->match(); }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;

private:
    uint32_t seed_;
};

// The player at one copy of the program.
struct Hands {
    MainWindow& main;
    Match& match_;

    Match& match() { return match_; }
    // The centre of a cell on a board image at the window's present size.
    QPoint at(CellPos c) {
        const int s = match().SquareSize();
        ScriptedHost::SettleAll();
        return QPoint(c.col * s + s / 2, c.row * s + s / 2);
    }
    // Opens a menu of the menu bar by its Alt key and picks an item by its key.
    void menu(Qt::Key menuKey, Qt::Key itemKey) {
        // The keys go to the active window, as the player's would after a dialog.
        ASSERT_TRUE(ActivateAndWait(&main));
        QTest::keyClick(&main, menuKey, Qt::AltModifier);
        ScriptedHost::SettleAll();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the menu did not open";
        QTest::keyClick(popup, itemKey);
        ScriptedHost::SettleAll();
        QApplication::processEvents();
        ScriptedHost::SettleAll();
    }
    void moveOwn(CellPos c) { QTest::mouseMove(main.ILoc, at(c)); }
    // Turns with right clicks until the orientation is right, previews, places.
    void place(const PlaneSpot& p) {
        // Four right clicks bring every orientation round once: a fault fails here.
        ScriptedHost::SettleAll();
        for (int turns = 0; turns < 4 && match().State().Orientation != p.orientation; ++turns)
            QTest::mouseClick(main.ILoc, Qt::RightButton, {}, at(p.cell()));
        ScriptedHost::SettleAll();
        ASSERT_EQ(match().State().Orientation, p.orientation) << "the aircraft does not turn";
        moveOwn(p.cell());
        QTest::mouseClick(main.ILoc, Qt::LeftButton, {}, at(p.cell()));
        ScriptedHost::SettleAll();
    }
    // "Bombardeaza", then the pointer onto the cell and a click there.
    void bomb(CellPos c) {
        QTest::mouseClick(main.BBomb, Qt::LeftButton);
        ScriptedHost::SettleAll();
        QTest::mouseMove(main.IAdv, at(c));
        QTest::mouseClick(main.IAdv, Qt::LeftButton, {}, at(c));
        ScriptedHost::SettleAll();
    }
    // A painted guess (left click) or a mark (right click), no bomb armed.
    void note(CellPos c, bool mark) {
        QTest::mouseMove(main.IAdv, at(c));
        if (mark) {
            QTest::mousePress(main.IAdv, Qt::RightButton, {}, at(c));
            QTest::mouseRelease(main.IAdv, Qt::RightButton, {}, at(c));
            ScriptedHost::SettleAll();
        } else {
            QTest::mouseClick(main.IAdv, Qt::LeftButton, {}, at(c));
            ScriptedHost::SettleAll();
        }
        ScriptedHost::SettleAll();
    }
    // Types a chat line and sends it with Enter.
    void chat(const QString& text) {
        QTest::keyClicks(main.EChat, text);
        ScriptedHost::SettleAll();
        QTest::keyClick(main.EChat, Qt::Key_Return);
        ScriptedHost::SettleAll();
    }
};

// The cells of a fleet's board that hold no aircraft, column by column.
inline std::vector<CellPos> Water(const Board& fleet) {
    std::vector<CellPos> out;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (fleet.Cells[CellIndex(c, r)] == 0)
                out.push_back(MakeCell(static_cast<uint8_t>(c), static_cast<uint8_t>(r)));
    return out;
}

}  // namespace korvalis::testing
