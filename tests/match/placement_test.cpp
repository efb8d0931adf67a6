// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hiding the fleet: previews under the pointer, placing, turning, taking back,
// committing, the peer's fleet and the curtain.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Fixture for hiding the fleet. It names both players, whose nicks the captions quote as <Ana> and
// <Ion>, starts a game and lets it settle. PeerSocket stays unset here, so a test that checks the
// bytes sent has to attach the connection itself.
struct Placement : ::testing::Test {
    Placement() {
        Arrange(rig.match).OwnNick = "Ana";
        Arrange(rig.match).OwnNickSet = true;
        Arrange(rig.match).PeerNickSet = true;
        Arrange(rig.match).PeerNick = "Ion";
        FlowSteps(rig.match).StartNewGame();  // a network game: nothing starts the battle alone
        rig.host.settle();
        // The start of the game may have made sounds of its own. Emptying the player lets a test
        // count just the cues it causes.
        rig.player.clear();
    }
    MatchRig rig;
};

// A hover alone must not touch OwnBoard. The aircraft under the pointer goes into PreviewBoard,
// whose corner colour and cue tell whether it fits: LightYellow with 105 if it does, LightRed with
// 106 if it does not.
TEST_F(Placement, APreviewThatFitsAndOneThatDoesNot) {
    rig.moveOwn(MakeCell(5, 5));
    EXPECT_TRUE(rig.match.State().PreviewValid);
    EXPECT_EQ(rig.match.State().PreviewBoard.CornerColour, LightYellow);
    EXPECT_EQ(rig.match.State().PreviewBoard.Highlight, MakeCell(5, 5));
    EXPECT_EQ(rig.match.State().PreviewBoard.PlaneCount, 1);
    ASSERT_EQ(rig.player.requests.size(), 1u);
    EXPECT_EQ(rig.player.requests[0].name, "#105");
    EXPECT_TRUE(rig.player.requests[0].noStop);
    EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 0);  // only the preview holds it

    // Within the same cell: no cue, no drawing.
    const QImage before = rig.display.ownImage.image;
    // Both offsets stay inside cell (5, 5), so the move resolves to the cell already previewed.
    // The request count remains at the one made above; a second would mean a cue for each pixel of
    // travel.
    rig.match.HoverOwnBoard(Px(5) + 7, Px(5) - 8);
    rig.host.settle();
    EXPECT_EQ(rig.player.requests.size(), 1u);

    // Nose up at row 8 leaves the tail off the board: drawn all the same, red corner.
    rig.moveOwn(MakeCell(5, 8));
    EXPECT_FALSE(rig.match.State().PreviewValid);
    EXPECT_EQ(rig.match.State().PreviewBoard.CornerColour, LightRed);
    EXPECT_EQ(rig.player.requests.back().name, "#106");
    // The two cues differ in more than their number: the fitting preview asks for noStop, the
    // refused one does not.
    EXPECT_FALSE(rig.player.requests.back().noStop);
    EXPECT_NE(rig.display.ownImage.image, before);
}

// Column 0 and row 0 belong to the index strip, so playable cells run from 1 to 10. The three
// cells cover the strip's side, its top and the corner where they meet.
TEST_F(Placement, TheIndexStripPreviewsNothingThatCanBePlaced) {
    for (CellPos strip : {MakeCell(0, 4), MakeCell(4, 0), MakeCell(0, 0)}) {
        rig.moveOwn(strip);
        EXPECT_FALSE(rig.match.State().PreviewValid);
        EXPECT_EQ(rig.cues().back(), 106);
        // The refused preview has just sounded 106. Without this clear, the empty cue list below
        // could not show that the click itself stays silent.
        rig.player.clear();
        // PlaceAtHover takes no position: it works from the cell and the preview left by the last
        // hover, which is why a move comes first.
        rig.match.PlaceAtHover();
        rig.host.settle();
        EXPECT_TRUE(rig.cues().empty());
        EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 0);
    }
}

TEST_F(Placement, ThreeAircraftEnableTheStartButton) {
    const char* captions[] = {"<Ana> : Un Avion", "<Ana> : Doua Avioane", "<Ana> : Trei Avioane"};
    for (int i = 0; i < 3; ++i) {
        rig.player.clear();
        rig.place(kFleet[i]);
        rig.host.settle();
        EXPECT_EQ(rig.cues().back(), 107);
        EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, i + 1);
        EXPECT_EQ(rig.caption("GLoc"), captions[i]);
        EXPECT_TRUE(rig.enabled("BDelU"));
        // The start button needs the whole fleet: it stays disabled at one and two aircraft and is
        // enabled at i == 2, the third.
        EXPECT_EQ(rig.enabled("Binc"), i == 2);
    }
    EXPECT_EQ(rig.match.State().OwnBoard.CornerColour, LightGreen);
    EXPECT_EQ(rig.match.State().OwnBoard.Planes[2], kFleet[2]);

    // Further clicks and moves do nothing; a right click still turns and sounds.
    const Board board = rig.match.State().OwnBoard;
    // Both boards are copied before the extra input and compared whole afterwards, so a changed
    // highlight or corner colour would fail the test as surely as a fourth aircraft.
    const Board preview = rig.match.State().PreviewBoard;
    rig.player.clear();
    rig.moveOwn(MakeCell(9, 9));
    rig.match.PlaceAtHover();
    rig.host.settle();
    rig.match.TurnPlane(true, Px(9), Px(9));
    rig.host.settle();
    // The lone 108 is the turn. With three aircraft placed no preview follows it, so neither 105
    // nor 106 sounds, although the orientation still goes from 4 to 1.
    EXPECT_EQ(rig.cues(), std::vector<int>{108});
    EXPECT_EQ(rig.match.State().Orientation, 1);
    EXPECT_EQ(rig.match.State().OwnBoard, board);
    EXPECT_EQ(rig.match.State().PreviewBoard, preview);
}

// PreviewValid was worked out before the first aircraft landed and still says the cell is free.
// Placement therefore has to hold against the board as it is now, or the count would reach 2 with
// two aircraft on the same cells.
TEST_F(Placement, ASecondClickOnTheSameCellPlacesNoPhantomAircraft) {
    rig.moveOwn(MakeCell(5, 5));
    rig.match.PlaceAtHover();
    rig.host.settle();
    rig.player.clear();
    rig.match.PlaceAtHover();  // the pointer has not moved: PreviewValid is the old answer
    rig.host.settle();
    EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 1);
    EXPECT_TRUE(rig.cues().empty());
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Un Avion");
}

TEST_F(Placement, ARightClickTurnsThePreviewAtOnce) {
    rig.moveOwn(MakeCell(5, 5));
    // A game starts at orientation 4, nose up, so the first turn wraps to 1. The fifth step
    // crosses the same wrap again from inside the loop: 4 gives 1, not 5 or 0, which would be no
    // orientation.
    for (int expected : {1, 2, 3, 4, 1}) {
        rig.player.clear();
        rig.match.TurnPlane(true, Px(5), Px(5));
        rig.host.settle();
        EXPECT_EQ(rig.match.State().Orientation, expected);
        EXPECT_EQ(rig.cues().front(), 108);
        EXPECT_EQ(rig.cues().back(), 105);  // previewed again without leaving the cell
        EXPECT_EQ(rig.match.State().PreviewBoard.Planes[0].orientation, expected);
    }
    rig.player.clear();
    // With false as its first argument the call is no right click: the orientation stays at the 1
    // the loop ended on and nothing sounds.
    rig.match.TurnPlane(false, Px(5), Px(5));
    rig.host.settle();
    EXPECT_TRUE(rig.cues().empty());
    EXPECT_EQ(rig.match.State().Orientation, 1);
}

TEST_F(Placement, PointerToCellFollowsTheEnlargement) {
    struct Case {
        bool enlarged;
        int x, y;
        CellPos cell;
    } cases[] = {
        {false, 105, 45, MakeCell(5, 2)},    {true, 105, 45, MakeCell(3, 1)},
        {false, 219, 219, MakeCell(10, 10)}, {true, 329, 329, MakeCell(10, 10)},
        {true, 29, 300, MakeCell(0, 10)},
    };
    // The cell is the pixel divided by the square's size, rounded down. Pixel (105, 45) gives (5,
    // 2) at 20 a square and (3, 1) at 30. The image is 11 squares wide, strip included, so 219 and
    // 329 are the last pixels of cell 10.
    for (const auto& c : cases) {
        rig.match.SetEnlarged(c.enlarged);
        rig.host.settle();
        EXPECT_EQ(rig.match.SquareSize(), c.enlarged ? 30 : 20);
        rig.match.HoverOwnBoard(c.x, c.y);
        rig.host.settle();
        EXPECT_EQ(rig.match.State().HoverCell, c.cell) << c.x << "," << c.y;
    }
    // A position outside the image names no cell at all.
    rig.match.SetEnlarged(false);
    rig.host.settle();
    const CellPos last = rig.match.State().HoverCell;
    // At 20 a square the image covers pixels 0 to 219, so 220 is the first one outside. Divided,
    // it would give column 11, which the board does not have.
    rig.match.HoverOwnBoard(220, 5);
    rig.host.settle();
    // A negative position needs its own check before the division: in C++ -1 / 20 is 0, which
    // would pass for the index strip.
    rig.match.HoverOwnBoard(-1, 5);
    rig.host.settle();
    EXPECT_EQ(rig.match.State().HoverCell, last);
}

TEST_F(Placement, TakingBackAircraft) {
    rig.placeFleet();
    rig.host.settle();
    rig.player.clear();
    rig.match.TakeBackPlane();
    rig.host.settle();
    EXPECT_EQ(rig.cues(), std::vector<int>{111});
    // Two aircraft remain, so the start button goes off again, while taking back stays possible
    // until the board is empty.
    EXPECT_FALSE(rig.enabled("Binc"));
    EXPECT_TRUE(rig.enabled("BDelU"));
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Doua Avioane");
    EXPECT_EQ(rig.match.State().OwnBoard.CornerColour, LightGreen);  // until the next preview
    rig.match.TakeBackPlane();
    rig.host.settle();
    rig.match.TakeBackPlane();
    rig.host.settle();
    EXPECT_FALSE(rig.enabled("BDelU"));
    // Three placed and three taken back must leave no cell marked. A leftover mark would block a
    // later aircraft there.
    EXPECT_EQ(rig.match.State().OwnBoard.Cells, Grid{});
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Nici un Avion");
}

TEST_F(Placement, CommittingOverTheNetworkSendsTheFleetAndWaits) {
    Arrange(rig.match).PeerSocket = &rig.conn;
    rig.placeFleet();
    rig.host.settle();
    rig.player.clear();
    rig.match.Commit();
    rig.host.settle();
    ASSERT_FALSE(rig.player.requests.empty());
    EXPECT_EQ(rig.player.requests[0].name, "#136");
    EXPECT_FALSE(rig.player.requests[0].async);
    ASSERT_EQ(rig.conn.sent.size(), 1u);
    // After the two leading bytes come nine, three for each aircraft: column, row, orientation. 03
    // 01 04 is the cockpit at column 3, row 1, nose up; 08 01 04 and 05 06 04 follow in the order
    // of placing.
    EXPECT_EQ(rig.conn.sent[0], QByteArray::fromHex("0209030104080104050604"));
    EXPECT_TRUE(rig.match.State().OwnCommitted);
    // OneSideReady marks that the first of the two fleets is in. Whichever side comes second finds
    // it set and starts the battle, so commit and peer fleet may arrive in either order.
    EXPECT_TRUE(rig.match.State().OneSideReady);
    EXPECT_FALSE(rig.enabled("BDelU"));
    EXPECT_FALSE(rig.enabled("GAdv"));  // the battle waits for the opponent's fleet
    EXPECT_EQ(rig.caption("Binc"), "Ascunde");
    EXPECT_EQ(rig.match.State().OwnBoard.Highlight, NoCell);

    // The opponent's fleet starts the battle.
    AsPeerHandler(rig.match).OnFleet({3, 1, 4, 8, 1, 4, 5, 6, 4});
    rig.host.settle();
    EXPECT_TRUE(rig.enabled("GAdv"));
    EXPECT_FALSE(rig.enabled("GLoc"));
    EXPECT_TRUE(rig.enabled("BDel"));
    EXPECT_TRUE(rig.enabled("Binc"));
    EXPECT_EQ(rig.caption("GAdv"), "<Ion> : Trei Avioane");
    EXPECT_EQ(rig.match.State().EnemyFleet.PlaneCount, 3);
    EXPECT_EQ(rig.match.State().EnemyView.CornerColour, LightGreen);
    EXPECT_EQ(rig.match.State().OwnPlanesLeft, 3);
    EXPECT_EQ(rig.match.State().ScoutCycle, 1);
}

// The reverse order of the test above: the peer's fleet sets OneSideReady, and the commit is what
// opens the enemy board.
TEST_F(Placement, AFleetThatComesFirstIsKeptUntilTheCommit) {
    AsPeerHandler(rig.match).OnFleet({3, 1, 4, 8, 1, 4, 5, 6, 4});
    rig.host.settle();
    EXPECT_TRUE(rig.match.State().OneSideReady);
    EXPECT_FALSE(rig.enabled("GAdv"));
    rig.placeFleet();
    rig.host.settle();
    rig.match.Commit();
    rig.host.settle();
    EXPECT_TRUE(rig.enabled("GAdv"));
    EXPECT_EQ(rig.caption("Binc"), "Ascunde");
}

TEST(PeerFleet, AFleetOutsideTheRulesIsRefusedWholeAndEndsTheMatch) {
    const std::array<uint8_t, 9> bad[] = {
        // no shape: an orientation outside 1..4
        {3, 1, 4, 8, 1, 4, 5, 6, 0},
        {3, 1, 4, 8, 1, 5, 5, 6, 4},
        // a cockpit off the board
        {3, 1, 4, 8, 1, 4, 0, 6, 4},
        {3, 1, 4, 8, 11, 4, 5, 6, 4},
        {3, 0, 4, 8, 1, 4, 5, 6, 4},
        {255, 1, 4, 8, 1, 4, 5, 6, 4},
        // the cockpit on the board, a wing or the tail beyond it
        {1, 1, 4, 8, 1, 4, 5, 6, 4},
        {3, 1, 4, 8, 1, 4, 5, 8, 4},
        {3, 1, 4, 8, 1, 4, 10, 6, 3},
        {3, 1, 4, 8, 1, 4, 1, 6, 1},
        // aircraft on top of each other, whole or in part
        {3, 1, 4, 3, 1, 4, 5, 6, 4},
        {3, 1, 4, 8, 1, 4, 4, 2, 4},
        {3, 1, 4, 5, 3, 4, 5, 6, 4},
    };
    // A refusal ends the match, so each row gets a rig of its own. Each fleet breaks a rule in at
    // least one place: in {3, 1, 4, 8, 1, 4, 5, 8, 4} the first two aircraft fit, but the third,
    // nose up from row 8, runs past row 10.
    for (const auto& bytes : bad) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        MatchRig rig;
        Arrange(rig.match).PeerSocket = &rig.conn;
        FlowSteps(rig.match).StartNewGame();
        rig.host.settle();
        rig.placeFleet();
        rig.host.settle();
        rig.match.Commit();  // committed: only the peer's fleet is awaited
        rig.host.settle();
        // Dropping earlier messages makes the count of exactly one below belong to the refusal.
        rig.host.asked.clear();

        FlowSteps(rig.match).ReceiveFleet(bytes);
        rig.host.settle();
        // Refused whole means that the aircraft which did fit leave nothing behind either: the
        // count is zero and the grid is blank, not filled up to the bad one.
        EXPECT_EQ(rig.match.State().EnemyFleet.PlaneCount, 0);
        EXPECT_EQ(rig.match.State().EnemyFleet.Cells, Grid{});
        EXPECT_FALSE(rig.enabled("GAdv"));  // no battle
        ASSERT_EQ(rig.host.asked.size(), 1u);
        EXPECT_EQ(rig.host.asked[0].text, "Flota adversarului nu respecta regulile jocului");
        EXPECT_EQ(rig.host.asked[0].owner, "Mainf");
        // The match is over and its connection closed.
        EXPECT_FALSE(rig.match.State().Connected());
        EXPECT_FALSE(rig.match.State().OwnCommitted);
        EXPECT_EQ(rig.net.closes, 1);
        // The commit had turned this caption into "Ascunde"; the end of the match brings it back
        // to the start button's own.
        EXPECT_EQ(rig.caption("Binc"), "Incepe");
    }
}

TEST_F(Placement, AFleetThatFitsIsTakenOnceAGame) {
    FlowSteps(rig.match).ReceiveFleet({3, 1, 4, 8, 1, 4, 5, 6, 4});
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyFleet.PlaneCount, 3);
    EXPECT_TRUE(rig.match.State().OneSideReady);
    EXPECT_TRUE(rig.host.asked.empty());
    // A second fleet in one game places nothing more.
    const Board first = rig.match.State().EnemyFleet;
    FlowSteps(rig.match).ReceiveFleet({2, 9, 2, 7, 5, 1, 3, 2, 4});
    rig.host.settle();
    // The later fleet neither replaces the first nor adds to it, and unlike a bad first fleet it
    // raises no message. Otherwise a peer could move its aircraft after the game had begun.
    EXPECT_EQ(rig.match.State().EnemyFleet, first);
    EXPECT_TRUE(rig.host.asked.empty());
}

TEST_F(Placement, TheCurtainHidesTheBoardAndASecondPressWaitsForIt) {
    rig.placeFleet();
    rig.host.settle();
    rig.match.Commit();
    rig.host.settle();
    rig.player.clear();
    int pressesDuring = 0;
    // The callback is set before the press that starts the curtain, so it runs at the second tick,
    // in the middle of the animation.
    rig.host.atTick(2, [&] {
        ++pressesDuring;
        rig.match.Commit();  // "Ascunde" again while the curtain falls
        rig.host.settle();
    });
    // Once the fleet is committed, the same button no longer sends it: Commit now lowers or raises
    // the curtain.
    rig.match.Commit();
    rig.host.settle();
    // Proves that the press in the middle really happened. Without it the checks below would pass
    // even if the callback had not run.
    EXPECT_EQ(pressesDuring, 1);
    EXPECT_FALSE(rig.display.state.OwnBoardShown);
    EXPECT_FALSE(rig.display.AnimationBusy());
    EXPECT_EQ(rig.caption("Binc"), "Arata");
    // One 116 means the curtain fell once. Had the second press taken effect, the board would be
    // shown again or another cue would have sounded.
    EXPECT_EQ(rig.cues(), std::vector<int>{116});

    // Behind the curtain the own-image handlers ignore everything.
    const CellPos hover = rig.match.State().HoverCell;
    const uint8_t orientation = rig.match.State().Orientation;
    rig.player.clear();
    rig.moveOwn(MakeCell(9, 9));
    rig.match.TurnPlane(true, Px(9), Px(9));
    rig.host.settle();
    rig.match.PlaceAtHover();
    rig.host.settle();
    // Hover cell and orientation are compared with their values from before the input, since a
    // change made unseen would surface as soon as the board is shown again.
    EXPECT_EQ(rig.match.State().HoverCell, hover);
    EXPECT_EQ(rig.match.State().Orientation, orientation);
    EXPECT_TRUE(rig.cues().empty());

    rig.match.Commit();
    rig.host.settle();
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
    EXPECT_EQ(rig.caption("Binc"), "Ascunde");
    EXPECT_EQ(rig.cues(), std::vector<int>{115});
}

TEST_F(Placement, TheCurtainNeedsACommittedFleet) {
    // Calls the flow step directly, with no fleet committed: the board stays in view and no
    // curtain cue sounds.
    FlowSteps(rig.match).ToggleOwnBoard();
    rig.host.settle();
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
    EXPECT_TRUE(rig.cues().empty());
}

// Taking an aircraft back shows at once: the own image is the picture of the board
// without it.
TEST_F(Placement, TakingBackRedrawsTheBoard) {
    rig.placeFleet();
    rig.host.settle();
    Board fewer = rig.match.State().OwnBoard;
    // The expected picture comes from a copy of the board, with the last aircraft removed
    // independently of the match. The comparison is of the image itself, so a board updated
    // without a redraw fails.
    RemoveLastPlane(fewer);
    rig.match.TakeBackPlane();
    rig.host.settle();
    EXPECT_EQ(rig.display.ownImage.image, rig.rendered(fewer, true));
    RemoveLastPlane(fewer);
    rig.match.TakeBackPlane();
    rig.host.settle();
    EXPECT_EQ(rig.display.ownImage.image, rig.rendered(fewer, true));
}

// Every game's placement starts nose up, however the last one was left turned.
TEST_F(Placement, ANewGameStartsNoseUp) {
    rig.match.TurnPlane(true, Px(5), Px(5));  // turned once: nose right
    rig.host.settle();
    // Guards the test's premise: if the turn had not worked, the new game would start nose up
    // without any reset and prove nothing.
    ASSERT_NE(rig.match.State().Orientation, 4);
    FlowSteps(rig.match).StartNewGame();
    rig.host.settle();
    rig.moveOwn(MakeCell(5, 5));
    rig.match.PlaceAtHover();
    rig.host.settle();
    ASSERT_EQ(rig.match.State().OwnBoard.PlaneCount, 1);
    EXPECT_EQ(rig.match.State().OwnBoard.Planes[0].orientation, 4);
}

}  // namespace
}  // namespace korvalis::testing
