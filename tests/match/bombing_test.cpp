// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The battle on the opponent's board: cursors, arming, dropping, cancelling, the
// player's notes, "Sterge", and the opponent's bomb on the own board.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// The aircraft nose up with its cockpit at 3,1 covers 3,1..3,4 and 1..5,2 among
// others; 1,1 is water.
constexpr CellPos kCockpit = MakeCell(3, 1);
// Lies on the same aircraft as kCockpit without being its cockpit, so a bomb here is a hit that
// brings nothing down.
constexpr CellPos kBody = MakeCell(3, 3);
constexpr CellPos kWater = MakeCell(1, 1);

// A network battle on the server's side, the opponent's fleet known, this side to bomb.
struct Battle : ::testing::Test {
    // The order matters: the own fleet is placed, the peer's fleet arrives, Commit() closes the
    // placement, and the first-move message with 1 gives this side the turn. The peer's fleet
    // begins with 3, 1, which is kCockpit, so the cells named above fit the board the tests bomb.
    Battle() {
        rig.startNetworkGame();
        Match& m = rig.match;
        rig.placeFleet();
        rig.host.settle();
        AsPeerHandler(m).OnFleet({3, 1, 4, 8, 1, 4, 5, 6, 4});
        rig.host.settle();
        m.Commit();
        rig.host.settle();
        AsPeerHandler(m).OnFirstMove(1);
        rig.host.settle();
        // Messages and cues of the set-up are dropped here, because the tests compare complete
        // lists, such as exactly one message sent or exactly one cue.
        rig.conn.sent.clear();
        rig.player.clear();
    }
    // This side bombs water, so the peer's next shot is its turn's.
    void givePeerTheTurn() {
        rig.bomb(rig.enemyWater().front());
        rig.host.settle();
        rig.conn.sent.clear();
        rig.player.clear();
    }
    // GoogleTest builds a new fixture object for each test, so bombs, notes and the turn do not
    // carry over from one test to another.
    MatchRig rig;
};

// Board cells run from 1 to 10 each way; column 0 and row 0 are the strip. On the strip the cursor
// refuses whether or not a bomb is armed; on an unbombed cell the armed flag decides between the
// hand and the target.
TEST_F(Battle, ThreeCursorsOverTheOpponentsBoard) {
    struct Case {
        bool armed;
        CellPos cell;
        CursorShape cursor;
        int cue;
    } cases[] = {
        {false, kWater, CursorShape::HandPoint, 105},
        {true, kWater, CursorShape::Target, 105},
        {false, MakeCell(0, 3), CursorShape::NoDrop, 106},
        {true, MakeCell(3, 0), CursorShape::NoDrop, 106},
        {true, MakeCell(10, 10), CursorShape::Target, 105},
    };
    for (const auto& c : cases) {
        Arrange(rig.match).BombArmed = c.armed;
        // A move within the same cell is ignored, and the second case aims at 1,1 just as the
        // first did. Without forgetting the last cell it would play no cue and keep the old
        // cursor.
        Arrange(rig.match).LastAimCell = NoCell;
        rig.player.clear();
        rig.moveEnemy(c.cell);
        EXPECT_EQ(rig.controls.cursor("IAdv"), c.cursor);
        EXPECT_EQ(rig.cues(), std::vector<int>{c.cue});
        // The pointer's tick does not cut off a sound that plays; the refusal does.
        EXPECT_EQ(rig.player.requests.back().noStop, c.cue == 105);
        // The highlight follows the pointer onto the strip too, so 0,3 is expected here although
        // no bomb can fall there.
        EXPECT_EQ(rig.match.State().EnemyView.Highlight, c.cell);
    }
    // A bombed cell shows the no-drop cursor even while armed.
    rig.bomb(kWater);
    rig.host.settle();
    // The flag is set directly because dropping the bomb disarmed it and handed the turn to the
    // peer; only the cursor is tested here, not arming.
    Arrange(rig.match).BombArmed = true;
    // A detour over another cell, so that coming back to the bombed one counts as entering it. The
    // cue of the detour is cleared before the move that is checked.
    rig.moveEnemy(kBody);
    rig.player.clear();
    rig.moveEnemy(kWater);
    EXPECT_EQ(rig.controls.cursor("IAdv"), CursorShape::NoDrop);
    EXPECT_EQ(rig.cues(), std::vector<int>{106});
    // Moving within a cell does nothing.
    rig.player.clear();
    // Five pixels further on is still cell 1,1, where the pointer already is.
    rig.match.AimAt(Px(1) + 5, Px(1) + 5);
    rig.host.settle();
    EXPECT_TRUE(rig.cues().empty());
}

// Arming also takes the button away, so a second bomb cannot be armed from it while the first one
// waits to be dropped.
TEST_F(Battle, ArmingTurnsTheCornerRed) {
    rig.match.ArmBomb();
    rig.host.settle();
    EXPECT_EQ(rig.cues(), std::vector<int>{102});
    EXPECT_TRUE(rig.match.State().BombArmed);
    EXPECT_FALSE(rig.enabled("BBomb"));
    EXPECT_EQ(rig.match.State().EnemyView.CornerColour, LightRed);
}

// PickAim() takes no position; it acts on the cell of the last pointer move. Before any move that
// cell is NoCell, so the click must neither drop the bomb nor use it up.
TEST_F(Battle, AClickRightAfterTheBattleStartsDoesNothing) {
    EXPECT_EQ(rig.match.State().AimCell, NoCell);
    rig.match.ArmBomb();
    rig.host.settle();
    rig.player.clear();
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_TRUE(rig.cues().empty());
    EXPECT_TRUE(rig.match.State().BombArmed);
    EXPECT_TRUE(rig.match.State().EnemyView.Shots.empty());
}

TEST_F(Battle, AClickOnTheStripOrABombedCellKeepsTheBombArmed) {
    rig.bomb(kWater);
    rig.host.settle();
    AsPeerHandler(rig.match).OnShot(1, 1);  // the opponent's reply gives the turn back
    rig.host.settle();
    for (CellPos cell : {MakeCell(0, 5), MakeCell(5, 0), kWater}) {
        rig.match.ArmBomb();
        rig.host.settle();
        rig.moveEnemy(cell);
        rig.player.clear();
        rig.conn.sent.clear();
        // Taken after the pointer has moved, so that the comparison below shows the effect of the
        // click alone.
        const QImage before = rig.display.enemyImage.image;
        rig.match.PickAim();
        rig.host.settle();
        EXPECT_TRUE(rig.match.State().BombArmed);
        EXPECT_TRUE(rig.cues().empty());
        EXPECT_TRUE(rig.conn.sent.empty());
        EXPECT_EQ(rig.display.enemyImage.image, before);
        EXPECT_EQ(rig.match.State().EnemyView.Shots.size(), 1u);
        // The refused click left the bomb armed; the flag is put back so that the next cell starts
        // from an unarmed state.
        Arrange(rig.match).BombArmed = false;
    }
}

// The result class gives both the cue and the last word of the commentary. For kBody, 3,3 with
// class 1, the cues are 122, then 224, 233, 243 and 221; for kCockpit, 3,1 with class 3, they are
// 121, then 224, 233, 241 and 223. Only the cockpit changes the caption from three aircraft to
// two.
TEST_F(Battle, ABombIsJudgedAnnouncedDrawnAndSent) {
    struct Case {
        CellPos cell;
        int cue, shotClass;
        const char* caption;
    } cases[] = {
        {kWater, 123, 2, "<Ion> : Trei Avioane"},
        {kBody, 122, 1, "<Ion> : Trei Avioane"},
        {kCockpit, 121, 3, "<Ion> : Doua Avioane"},
    };
    rig.sound.CommentaryOn = true;
    int shots = 0;
    for (const auto& c : cases) {
        rig.match.ArmBomb();
        rig.host.settle();
        rig.moveEnemy(c.cell);
        rig.player.clear();
        rig.conn.sent.clear();
        rig.match.PickAim();
        rig.host.settle();
        ++shots;
        // The result cue, cut off by the commentary: 224, column, row, result.
        EXPECT_EQ(rig.cues(), (std::vector<int>{c.cue, 224, 230 + c.cell.col, 240 + c.cell.row,
                                                220 + c.shotClass}));
        ASSERT_EQ(rig.conn.sent.size(), 1u);
        EXPECT_EQ(rig.conn.sent[0], MsgShot(c.cell));
        EXPECT_FALSE(rig.match.State().BombArmed);
        EXPECT_FALSE(rig.enabled("BBomb"));  // the opponent's bomb hands the turn back
        EXPECT_EQ(rig.match.State().ShotsFired, shots);
        // The corners trade colours when the bomb falls: the opponent's board goes from the red of
        // arming to green, and the own board turns red while the peer has the turn.
        EXPECT_EQ(rig.match.State().EnemyView.CornerColour, LightGreen);
        EXPECT_EQ(rig.match.State().OwnBoard.CornerColour, LightRed);
        EXPECT_EQ(rig.controls.cursor("IAdv"), CursorShape::HandPoint);
        EXPECT_EQ(rig.caption("GAdv"), c.caption);
        EXPECT_EQ(rig.match.State().EnemyView.Shots.back(), c.cell);
        // The peer's reply gives the turn back for the next case. It falls on 1,10, then 2,10,
        // then 3,10, a new cell each time, since a shot on a cell already bombed would be ignored
        // and the turn would stay with the peer.
        AsPeerHandler(rig.match).OnShot(static_cast<uint8_t>(shots), 10);
        rig.host.settle();
    }
    // Three bombs fell but only the one on the cockpit adds an aircraft to the view; the hit on
    // the body is kept as a cell and a shot.
    EXPECT_EQ(rig.match.State().EnemyView.PlaneCount, 1);
    EXPECT_EQ(rig.match.State().EnemyView.Planes[0].cell(), kCockpit);
    EXPECT_EQ(rig.match.State().EnemyView.Planes[0].orientation, 0);  // the cell only
}

TEST_F(Battle, ABombOnAPaintedCellShowsTheTruth) {
    rig.moveEnemy(kWater);
    // With no bomb armed the same click paints a guess instead of dropping anything. The guess
    // sets the cell to 1 although it is water, and the bomb that follows must put it back to 0.
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kWater)], 1);
    rig.bomb(kWater);
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kWater)], 0);
}

// Paint and mark exclude each other: whichever is set first must be taken off before the other is
// accepted, and the refused one makes no sound. Setting either plays 127 and taking it off plays
// 128.
TEST_F(Battle, ACellIsPaintedOrMarkedNeverBoth) {
    rig.moveEnemy(kWater);
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_EQ(rig.cues().back(), 127);
    rig.player.clear();
    rig.match.MarkOrDisarm(true, Px(1), Px(1));  // marking a painted cell
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kWater)], 0);
    EXPECT_TRUE(rig.cues().empty());
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_EQ(rig.cues(), std::vector<int>{128});
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kWater)], 0);

    // The cell was unpainted just above, so the mark that was refused before is now accepted.
    rig.match.MarkOrDisarm(true, Px(1), Px(1));
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kWater)], 1);
    EXPECT_EQ(rig.cues().back(), 127);
    rig.player.clear();
    rig.match.PickAim();  // painting a marked cell
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kWater)], 0);
    EXPECT_TRUE(rig.cues().empty());
    rig.match.MarkOrDisarm(false, Px(1), Px(1));  // the left button does nothing here
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kWater)], 1);
    rig.match.MarkOrDisarm(true, Px(1), Px(1));
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kWater)], 0);
    EXPECT_EQ(rig.cues().back(), 128);

    // Neither on a bombed cell.
    rig.bomb(kBody);
    rig.host.settle();
    // The reply returns the turn, so that the refusals below come from the bombed cell and not
    // from waiting for the peer.
    AsPeerHandler(rig.match).OnShot(1, 1);
    rig.host.settle();
    rig.player.clear();
    rig.match.PickAim();
    rig.host.settle();
    rig.match.MarkOrDisarm(true, Px(3), Px(3));
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kBody)], 0);
    // The hit itself set this cell to 1. Had the click been taken as a paint, it would have
    // toggled the cell to 0.
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kBody)], 1);
    EXPECT_TRUE(rig.cues().empty());
}

// The right button has two meanings: with a bomb armed it cancels, and only without one does it
// mark. Here it must do just the first, so cue 109 is followed by the pointer's tick 105 for the
// cell it is still over, and no mark appears.
TEST_F(Battle, CancellingGivesTheButtonBackAndKeepsTheCornerRed) {
    rig.moveEnemy(kWater);
    rig.match.ArmBomb();
    rig.host.settle();
    rig.player.clear();
    rig.match.MarkOrDisarm(true, Px(1), Px(1));
    rig.host.settle();
    EXPECT_EQ(rig.cues(), (std::vector<int>{109, 105}));
    EXPECT_FALSE(rig.match.State().BombArmed);
    EXPECT_TRUE(rig.enabled("BBomb"));
    EXPECT_EQ(rig.controls.cursor("IAdv"), CursorShape::HandPoint);  // changed back at once
    EXPECT_EQ(rig.match.State().EnemyView.CornerColour, LightRed);
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(kWater)], 0);  // no mark either
    rig.match.PickAim();                                                 // now a paint
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyView.Cells[CellIndex(kWater)], 1);
    EXPECT_TRUE(rig.match.State().EnemyView.Shots.empty());
}

// Three bombs, one paint and one mark are on the board before the wipe. Each reply of the peer
// goes to a fresh cell, 1,1 to 1,3, because a repeated one would be ignored and leave this side
// without the turn for its next bomb.
TEST_F(Battle, SterseWipesNotesButKeepsBombsAndCockpits) {
    rig.bomb(kCockpit);
    rig.host.settle();
    AsPeerHandler(rig.match).OnShot(1, 1);
    rig.host.settle();
    rig.bomb(kBody);
    rig.host.settle();
    AsPeerHandler(rig.match).OnShot(1, 2);
    rig.host.settle();
    rig.bomb(kWater);
    rig.host.settle();
    AsPeerHandler(rig.match).OnShot(1, 3);
    rig.host.settle();
    rig.moveEnemy(MakeCell(9, 9));
    rig.match.PickAim();
    rig.host.settle();
    rig.moveEnemy(MakeCell(10, 10));
    rig.match.MarkOrDisarm(true, Px(10), Px(10));
    rig.host.settle();
    rig.player.clear();
    rig.match.ClearMarks();
    rig.host.settle();
    EXPECT_EQ(rig.cues(), std::vector<int>{111});
    // Only the two hits hold a 1. The bombed water cell stays 0 and is known from the shot list
    // alone, which is why the three shots are counted separately below.
    Grid cells{};
    cells[CellIndex(kCockpit)] = 1;
    cells[CellIndex(kBody)] = 1;
    EXPECT_EQ(rig.match.State().EnemyView.Cells, cells);
    EXPECT_EQ(rig.match.State().EnemyView.Marks, Grid{});
    EXPECT_EQ(rig.match.State().EnemyView.Shots.size(), 3u);
    EXPECT_EQ(rig.match.State().EnemyView.PlaneCount, 1);
}

// The shot is applied directly, without the message handler, so neither the turn nor the falling
// bomb plays a part and the cue list starts with the commentary. Classes on the own board are 3
// higher than on the opponent's: for 3,3 the class is 4 and the last word 220 + 4 - 3 = 221.
TEST_F(Battle, TheOpponentsBombOnTheOwnBoard) {
    struct Case {
        CellPos cell;
        int shotClass;
        int left;
    } cases[] = {{MakeCell(1, 1), 5, 3}, {MakeCell(3, 3), 4, 3}, {MakeCell(3, 1), 6, 2}};
    rig.sound.CommentaryOn = true;
    for (const auto& c : cases) {
        // Disabled before each shot, so that finding it enabled afterwards shows that this shot
        // gave the turn to the player.
        rig.controls.setEnabled("BBomb", false);
        rig.player.clear();
        FlowSteps(rig.match).ApplyIncomingShot(c.cell);
        rig.host.settle();
        EXPECT_EQ(rig.cues(), (std::vector<int>{220, 230 + c.cell.col, 240 + c.cell.row,
                                                220 + c.shotClass - 3}));
        EXPECT_TRUE(IsShot(rig.match.State().OwnBoard, c.cell));
        EXPECT_EQ(rig.match.State().OwnPlanesLeft, c.left);
        EXPECT_TRUE(rig.enabled("BBomb"));
        EXPECT_EQ(rig.match.State().OwnBoard.CornerColour, LightGreen);
    }
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Doua Avioane");
}

// On the peer's turn; the turn stays the peer's.
TEST_F(Battle, AShotOffTheBoardOrOnABombedCellIsIgnoredWhole) {
    givePeerTheTurn();
    AsPeerHandler(rig.match).OnShot(3, 1);  // a cockpit, counted once
    rig.host.settle();
    ASSERT_EQ(rig.match.State().OwnPlanesLeft, 2);
    // The accepted shot on the cockpit ended the peer's turn, so it needs another one. The ignored
    // shots below do not use it up, and one turn serves the whole loop.
    givePeerTheTurn();
    const Board board = rig.match.State().OwnBoard;
    // The first repeats the cockpit already bombed, which must not be counted again. The others
    // lie outside 1 to 10: just below and just above in each coordinate, and the largest values a
    // byte can carry.
    const std::pair<int, int> shots[] = {{3, 1}, {0, 5}, {11, 1}, {5, 0}, {5, 11}, {255, 255}};
    for (auto [col, row] : shots) {
        // An accepted shot would enable the button, so it has to start disabled for the check
        // below to mean anything.
        rig.controls.setEnabled("BBomb", false);
        rig.player.clear();
        const QImage before = rig.display.ownImage.image;
        AsPeerHandler(rig.match).OnShot(static_cast<uint8_t>(col), static_cast<uint8_t>(row));
        rig.host.settle();
        EXPECT_TRUE(rig.match.State().Connected());
        EXPECT_TRUE(rig.cues().empty()) << col << "," << row;
        EXPECT_EQ(rig.match.State().OwnBoard, board);
        EXPECT_EQ(rig.match.State().OwnPlanesLeft, 2);
        EXPECT_FALSE(rig.enabled("BBomb"));
        EXPECT_EQ(rig.display.ownImage.image, before);
    }
}

TEST_F(Battle, AnIncomingShotFallsAsABombFirst) {
    givePeerTheTurn();
    AsPeerHandler(rig.match).OnShot(1, 1);
    rig.host.settle();
    const auto cues = rig.cues();
    ASSERT_GE(cues.size(), 2u);
    EXPECT_EQ(cues[0], 140);  // the falling bomb of a network game
    EXPECT_EQ(cues[1], 123);
    EXPECT_GE(rig.host.totalWaitMs, 1035);
}

TEST_F(Battle, WithTheCurtainDownAShotFallsUnseenAndShowsWhenRaised) {
    givePeerTheTurn();
    // During the battle Commit() no longer commits a fleet: it lowers and raises the curtain over
    // the own board.
    rig.match.Commit();  // "Ascunde"
    rig.host.settle();
    ASSERT_FALSE(rig.display.state.OwnBoardShown);
    const QImage covered = rig.display.ownImage.image;
    rig.player.clear();
    AsPeerHandler(rig.match).OnShot(3, 3);
    rig.host.settle();
    // The curtain hides only the picture and the sounds. The shot still counts in the state, and
    // the turn still passes to the player.
    EXPECT_TRUE(IsShot(rig.match.State().OwnBoard, MakeCell(3, 3)));
    for (int cue : {140, 121, 122, 123}) EXPECT_FALSE(rig.cuePlayed(cue)) << cue;
    EXPECT_EQ(rig.display.ownImage.image, covered);
    EXPECT_TRUE(rig.enabled("BBomb"));

    rig.match.Commit();  // "Arata"
    rig.host.settle();
    // The expected picture is drawn afresh from the match state, so the raised curtain has to show
    // the bomb that fell behind it and not the image from before.
    BoardImage expected(true);
    rig.display.DrawBoard(expected, rig.match.State().OwnBoard);
    EXPECT_EQ(rig.display.ownImage.image, expected.image);
}

TEST_F(Battle, AToggleDuringAFallingBombIsIgnored) {
    givePeerTheTurn();
    bool busySeen = false;
    // The callback returns false until an animation is running, then presses the button once, in
    // the middle of the fall, and returns true.
    rig.host.whileTicking([&] {
        if (!rig.display.AnimationBusy()) return false;
        busySeen = true;
        rig.match.Commit();
        rig.host.settle();
        return true;
    });
    AsPeerHandler(rig.match).OnShot(1, 1);
    rig.host.settle();
    // Without this check the test would pass even if no animation had ever been seen and the
    // toggle never tried.
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
    EXPECT_EQ(rig.caption("Binc"), "Ascunde");
    EXPECT_FALSE(rig.cuePlayed(116));
}

TEST_F(Battle, APointerMoveWhileTheBoardsAreDrawnChangesNeitherTheBombNorItsCell) {
    rig.match.ArmBomb();
    rig.host.settle();
    rig.moveEnemy(kWater);
    // Registered before the click, so that it runs inside the first PickAim(), while that one lets
    // events through. The bomb must keep the cell it was dropped on, and the nested click must not
    // send a second shot.
    rig.host.atTick(1, [&] {
        rig.moveEnemy(kBody);  // during the redraw after the bomb
        rig.match.PickAim();   // and a second click there
        rig.host.settle();
    });
    rig.match.PickAim();
    rig.host.settle();
    ASSERT_EQ(rig.conn.sent.size(), 1u);
    EXPECT_EQ(rig.conn.sent[0], MsgShot(kWater));
    EXPECT_EQ(rig.match.State().EnemyView.Shots, std::vector<CellPos>{kWater});
    EXPECT_EQ(rig.match.State().ShotsFired, 1);
}

// A painted guess shows at once: the opponent's image is the picture of the board
// with the guess on it, not the one before the click.
TEST_F(Battle, APaintedGuessIsDrawnAtOnce) {
    rig.moveEnemy(kWater);
    // Copied after the pointer has moved, so the expected board already holds the highlight and
    // differs from the current one only by the painted cell.
    Board painted = rig.match.State().EnemyView;
    painted.Cells[CellIndex(kWater)] = 1;
    const QImage before = rig.display.enemyImage.image;
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_NE(rig.display.enemyImage.image, before);
    EXPECT_EQ(rig.display.enemyImage.image, rig.rendered(painted, false));
    // And unpainted again.
    rig.match.PickAim();
    rig.host.settle();
    EXPECT_EQ(rig.display.enemyImage.image, before);
}

// The peer's fleet comes once a game: another one during the battle neither starts
// the battle again nor ends the match; the bombs and the turn stay as they are.
TEST_F(Battle, AFleetDuringTheBattleChangesNothing) {
    // One bomb each way first, so that both boards hold a shot that a restarted battle would lose,
    // and the turn is back with this side.
    rig.bomb(kWater);
    rig.host.settle();
    AsPeerHandler(rig.match).OnShot(1, 1);
    rig.host.settle();
    ASSERT_TRUE(rig.enabled("BBomb"));
    const Board view = rig.match.State().EnemyView;
    const Board own = rig.match.State().OwnBoard;
    const QImage ownImage = rig.display.ownImage.image;
    const QImage enemyImage = rig.display.enemyImage.image;
    rig.player.clear();
    // The count of event rounds is kept because a transition would let events run; an unchanged
    // count shows that the message was dropped before any step began.
    const int pumps = rig.host.ticks;
    // The first fleet is the one the fixture already sent, the second a different one: neither a
    // repeat nor a replacement may have an effect.
    for (const std::array<uint8_t, 9>& fleet :
         {std::array<uint8_t, 9>{3, 1, 4, 8, 1, 4, 5, 6, 4},
          std::array<uint8_t, 9>{2, 9, 2, 7, 5, 1, 3, 2, 4}}) {
        AsPeerHandler(rig.match).OnFleet(fleet);
        rig.host.settle();
        EXPECT_TRUE(rig.host.asked.empty());
        EXPECT_TRUE(rig.cues().empty());
        EXPECT_EQ(rig.host.ticks, pumps);  // no transition ran
        EXPECT_TRUE(rig.match.State().Connected());
        EXPECT_TRUE(rig.enabled("BBomb"));
        EXPECT_TRUE(rig.enabled("GAdv"));
        EXPECT_EQ(rig.match.State().EnemyView, view);
        EXPECT_EQ(rig.match.State().OwnBoard, own);
        EXPECT_EQ(rig.display.ownImage.image, ownImage);
        EXPECT_EQ(rig.display.enemyImage.image, enemyImage);
    }
}

}  // namespace
}  // namespace korvalis::testing
