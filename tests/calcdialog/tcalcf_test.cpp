// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer-game dialog over a whole program: a scripted host, a recording player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "match/match.h"
#include "support/match_access.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/computer_dialog.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace korvalis {
namespace {

using testing::Arrange;

// One program in a fresh current directory.
class CalcDialog : public ::testing::Test {
protected:
    // The current directory moves before the program is built, so a relative path the program uses
    // resolves inside the temporary directory rather than where the tests were started.
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        program = std::make_unique<Program>(host, player);
        main().show();
    }
    // The order matters: the program goes first, events still queued are then handled, and the old
    // directory is restored before dir_ is destroyed with the fixture, which deletes the temporary
    // directory.
    void TearDown() override {
        program.reset();
        QApplication::processEvents();
        QDir::setCurrent(previous_);
    }
    MainWindow& main() { return program->main(); }
    Match& match() { return program->match(); }
    ComputerDialog& dialog() { return program->calcf(); }
    // Settles the scripted host after the click, so the expectations that follow do not run ahead
    // of work the click has started.
    void Click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        testing::ScriptedHost::SettleAll();
    }
    // Shows the dialog and forgets the cues of the showing.
    void Open() {
        // Showing the dialog says the current level, so without the clear the exact cue lists
        // compared below would begin with an extra entry.
        dialog().show();
        player.clear();
    }

    // The host and the player are declared before the program that is built on them, so they
    // outlive it even if TearDown has not reset it.
    testing::ScriptedHost host;
    testing::RecordingWavePlayer player;
    std::unique_ptr<Program> program;

private:
    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(CalcDialog, LayoutCaptionsAndHelpContexts) {
    ComputerDialog& f = dialog();
    EXPECT_EQ(f.objectName(), "TCalcF");
    EXPECT_EQ(f.windowTitle(), "Clculator");
    EXPECT_EQ(f.size(), QSize(170, 163));
    EXPECT_EQ(f.property("helpContext").toInt(), 103);
    EXPECT_EQ(f.parentWidget(), nullptr);
    struct Row {
        QWidget* w;
        const char* name;
        QWidget* parent;
        // Positions are relative to the parent in the same row: the bar at (8, 15) is measured
        // from the corner of its group box, not of the dialog.
        QRect geometry;
        int help;
    } rows[] = {
        {f.GBCmp, "GBCmp", &f, {8, 8, 153, 49}, 100},
        {f.SBDif, "SBDif", f.GBCmp, {8, 15, 137, 27}, 100},
        {f.CBPriv, "CBPriv", &f, {16, 60, 137, 17}, 104},
        {f.GBNick, "GBNick", &f, {8, 82, 153, 41}, 10},
        {f.ENick, "ENick", f.GBNick, {8, 16, 137, 17}, 10},
        {f.BAcc, "BAcc", &f, {16, 133, 65, 22}, 101},
        {f.BRen, "BRen", &f, {88, 133, 65, 22}, 102},
        {f.BHelp, "BHelp", &f, {152, 0, 17, 17}, 0},
    };
    for (const Row& r : rows) {
        // A missing widget ends the test here, since the lines below dereference the pointer.
        ASSERT_NE(r.w, nullptr) << r.name;
        EXPECT_EQ(r.w->objectName(), r.name);
        EXPECT_EQ(r.w->parentWidget(), r.parent) << r.name;
        EXPECT_EQ(r.w->geometry(), r.geometry) << r.name;
        EXPECT_EQ(r.w->property("helpContext").toInt(), r.help) << r.name;
    }
    EXPECT_EQ(f.GBNick->title(), "Nume (nick)");
    EXPECT_EQ(f.BAcc->text(), "Accepta");
    EXPECT_EQ(f.BRen->text(), "Renunta");
    EXPECT_EQ(f.BHelp->text(), "?");
    EXPECT_EQ(f.CBPriv->text(), "Fara privire");
    EXPECT_FALSE(f.CBPriv->isChecked());
    EXPECT_EQ(f.SBDif->minimum(), 1);
    EXPECT_EQ(f.SBDif->maximum(), 10);
    EXPECT_EQ(f.SBDif->value(), 1);
    EXPECT_EQ(f.SBDif->orientation(), Qt::Horizontal);
    EXPECT_EQ(f.SBDif->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(f.SBDif->tickInterval(), 1);
    EXPECT_EQ(f.ENick->maxLength(), 50);
}

TEST_F(CalcDialog, ShowingTakesTheDifficultyAndNameAndDisablesTheMainWindow) {
    // The match is arranged before the dialog is shown, because showing is the moment at which its
    // values are copied into the widgets.
    Arrange(match()).Difficulty = 7;
    Arrange(match()).OwnNick = "Ana";
    dialog().show();
    EXPECT_EQ(dialog().SBDif->value(), 7);
    EXPECT_EQ(dialog().GBCmp->title(), "Grad de Dificultate : 7");
    EXPECT_EQ(dialog().ENick->text(), "Ana");
    ASSERT_FALSE(player.cues().empty());
    // The cue for a level is 200 plus the level, so 7 gives 207. Only the last cue is compared, as
    // the start of the program may have played others.
    EXPECT_EQ(player.cues().back(), 207);
    EXPECT_FALSE(main().isEnabled());
    EXPECT_TRUE(main().isVisible("TCalcF"));
}

TEST_F(CalcDialog, MovingTheBarShowsAndSaysTheLevel) {
    Open();
    dialog().SBDif->setValue(10);
    EXPECT_EQ(dialog().GBCmp->title(), "Grad de Dificultate : 10");
    QTest::keyClick(dialog().SBDif, Qt::Key_Left);
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(dialog().GBCmp->title(), "Grad de Dificultate : 9");
    // Each change of the bar says its level once, whether it comes from code or from a key: 210
    // for the 10 set first, then 209 after the key has lowered it by one.
    EXPECT_EQ(player.cues(), (std::vector<int>{210, 209}));
    // A level may cut off the sound before it, unlike the typing cue, which waits its turn with
    // noStop set.
    EXPECT_FALSE(player.requests.back().noStop);
}

TEST_F(CalcDialog, AcceptStartsAGameAgainstTheComputer) {
    struct Case {
        QString typed, nick;
    } cases[] = {{"", "Om"}, {"   ", "   "}, {"Ion", "Ion"}};
    for (const Case& c : cases) {
        // The previous round has left these fields as an accepted game sets them, so they are
        // spoilt again; otherwise the later rounds would pass even if accepting did nothing.
        Arrange(match()).VsComputer = false;
        Arrange(match()).OwnNickSet = false;
        Arrange(match()).OwnNick = "x";
        program->calc().NoHitYet = false;
        Open();
        dialog().ENick->setText(c.typed);
        dialog().SBDif->setValue(6);
        // Moving the bar may have said its level, which would otherwise stand before the cue of
        // the button.
        player.clear();
        Click(dialog().BAcc);
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(match().State().VsComputer);
        EXPECT_EQ(match().State().Difficulty, 6);
        EXPECT_TRUE(match().State().OwnNickSet);
        EXPECT_EQ(match().State().OwnNick, c.nick) << c.typed.toStdString();
        EXPECT_EQ(match().State().PeerNick, "Calculator");
        // The new game reset the computer: it has learnt nothing and has a fleet.
        EXPECT_TRUE(program->calc().NoHitYet);
        EXPECT_EQ(program->calc().ComputerFleet.PlaneCount, 3);
        ASSERT_FALSE(player.cues().empty());
        // Only the first cue belongs to the button; the new game may add its own after it.
        EXPECT_EQ(player.cues().front(), 110);
    }
}

// The fair computer: the box disables the bar, shows what the match holds, and is
// taken on accept; the strength stays what the bar says.
TEST_F(CalcDialog, NoPeekingBoxDisablesTheBarAndChoosesTheFairComputer) {
    Arrange(match()).Difficulty = 5;
    Arrange(match()).FairComputer = true;
    dialog().show();
    EXPECT_TRUE(dialog().CBPriv->isChecked());
    EXPECT_FALSE(dialog().SBDif->isEnabled());
    EXPECT_EQ(dialog().GBCmp->title(), "Grad de Dificultate : 5");
    player.clear();
    Click(dialog().CBPriv);  // cleared
    EXPECT_FALSE(dialog().CBPriv->isChecked());
    // The bar is enabled exactly while the box is clear, and the click on the box switches it at
    // once, without waiting for accept.
    EXPECT_TRUE(dialog().SBDif->isEnabled());
    Click(dialog().CBPriv);  // set again
    EXPECT_TRUE(dialog().CBPriv->isChecked());
    EXPECT_FALSE(dialog().SBDif->isEnabled());
    EXPECT_TRUE(player.cues().empty());  // the box has no cue of its own
    Click(dialog().BAcc);
    EXPECT_TRUE(match().State().VsComputer);
    EXPECT_TRUE(match().State().FairComputer);
    // The level is stored even though its bar is disabled, so it is still there when a later game
    // goes back to playing by strength.
    EXPECT_EQ(match().State().Difficulty, 5);
    EXPECT_EQ(match().State().PeerNick, "Calculator");
    // The new game gives the fair computer its full table of fleets, none struck out yet.
    EXPECT_EQ(program->calc().fair.fleets().size(), size_t(FleetTable::kFleets));

    // Shown again after a game with a strength: the box is clear and the bar works.
    Arrange(match()).FairComputer = false;
    dialog().show();
    EXPECT_FALSE(dialog().CBPriv->isChecked());
    EXPECT_TRUE(dialog().SBDif->isEnabled());
    Click(dialog().BAcc);
    EXPECT_FALSE(match().State().FairComputer);
}

TEST_F(CalcDialog, CancelChangesNothing) {
    Arrange(match()).Difficulty = 4;
    Arrange(match()).VsComputer = false;
    Arrange(match()).OwnNick = "Ana";
    Arrange(match()).OwnNickSet = false;
    Arrange(match()).PeerNick = "Vlad";
    Open();
    // All three inputs are changed to values that differ from the match, so anything written
    // before accept would show up below.
    dialog().SBDif->setValue(9);
    dialog().CBPriv->setChecked(true);
    dialog().ENick->setText("Altcineva");
    // Drops the cues caused by the edits themselves, leaving 111 from the cancel button as the
    // only entry.
    player.clear();
    Click(dialog().BRen);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(match().State().Difficulty, 4);
    EXPECT_FALSE(match().State().VsComputer);
    EXPECT_FALSE(match().State().FairComputer);
    EXPECT_EQ(match().State().OwnNick, "Ana");
    EXPECT_FALSE(match().State().OwnNickSet);
    EXPECT_EQ(match().State().PeerNick, "Vlad");
    EXPECT_EQ(player.cues(), std::vector<int>{111});
}

TEST_F(CalcDialog, TypingGivesWayToAPlayingSoundAndStopsAtFiftyCharacters) {
    Open();
    QTest::keyClicks(dialog().ENick, QString(60, QChar('a')));
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(dialog().ENick->text(), QString(50, QChar('a')));
    // Sixty keys are pressed but only fifty requests arrive: a character refused by the length
    // limit makes no sound.
    ASSERT_EQ(player.requests.size(), 50u);
    for (const auto& r : player.requests) {
        EXPECT_EQ(r.name, "#101");
        EXPECT_TRUE(r.noStop);
    }
}

TEST_F(CalcDialog, HelpButtonOpensTheComputerTopic) {
    Open();
    Click(dialog().BHelp);
    EXPECT_EQ(player.cues(), std::vector<int>{129});
    EXPECT_TRUE(program->help().isVisible());
    // The text is checked only where the viewer has the topic; the cue and the opening of the
    // window are expected either way.
    if (program->help().HasTopic("h_w_comp")) {
        EXPECT_FALSE(program->help().shownText().isEmpty());
    }
}

TEST_F(CalcDialog, RescalingEnlargesAndRestoresTheLayout) {
    ComputerDialog& f = dialog();
    f.RescaleWindow(3, 2);
    // Sizes are multiplied by 3/2 and halves round up: 170 gives 255, and 163 gives 244.5 and so
    // 245. The same happens to the button's top edge, 133 to 199.5 to 200.
    EXPECT_EQ(f.size(), QSize(255, 245));
    EXPECT_EQ(f.BAcc->geometry(), QRect(24, 200, 98, 33));
    EXPECT_EQ(f.CBPriv->geometry(), QRect(24, 90, 206, 26));
    EXPECT_EQ(f.SBDif->geometry(), QRect(12, 23, 206, 41));
    f.RescaleWindow(2, 3);
    // Scaling back by 2/3 starts from the rounded sizes and still lands on the first layout, as
    // 245 * 2 / 3 is 163.33 and rounds to 163. Cutting off the fraction when enlarging would lose
    // this: 244 * 2 / 3 is 162.67, which cuts to 162.
    EXPECT_EQ(f.size(), QSize(170, 163));
    EXPECT_EQ(f.BAcc->geometry(), QRect(16, 133, 65, 22));
    EXPECT_EQ(f.CBPriv->geometry(), QRect(16, 60, 137, 17));
}

}  // namespace
}  // namespace korvalis
