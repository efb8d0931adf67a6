// A match can be ended while an animation runs: the menu works during the battle start
// and the falling bomb, and a dropped connection is handled inside any of them. What
// the interrupted operation still had to do must not leave the idle window with a game
// in it, and the idle window shows its idle picture on both boards.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

// Resets the match at the n-th pump from now, as a dropped connection does.
void ResetAtPump(MatchRig& rig, int n = 1) {
    rig.host.atPump(n, [&rig] {
        rig.match.ResetClosesSocket = false;
        rig.match.ResetMatch();
        rig.match.ResetClosesSocket = true;
    });
}

void ExpectIdle(MatchRig& rig) {
    for (const char* name : {"GLoc", "GAdv", "Binc", "BDelU", "BBomb", "BDel"})
        EXPECT_FALSE(rig.enabled(name)) << name;
    EXPECT_TRUE(rig.enabled("Mainf"));
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
    EXPECT_FALSE(rig.match.OwnCommitted);

    // One idle picture, in both records and on both images.
    bool idlePicture = false;
    for (int n = 2; n <= 6; ++n) idlePicture |= rig.match.PreviewBoard.Cells == LoadPicture(n);
    EXPECT_TRUE(idlePicture);
    EXPECT_EQ(rig.match.EnemyView, rig.match.PreviewBoard);
    Display check(rig.host, rig.random, rig.sound, rig.controls);
    check.state = rig.display.state;
    check.state.DrawPumpsMessages = false;
    check.DrawBoard(check.ownImage, rig.match.PreviewBoard);
    EXPECT_EQ(rig.display.ownImage.image, check.ownImage.image);
    EXPECT_EQ(rig.display.enemyImage.image, check.ownImage.image);
}

void StartComputerPlacement(MatchRig& rig) {
    rig.match.VsComputer = true;
    rig.match.OwnNick = "Ana";
    rig.match.PeerNick = "Calculator";
    rig.match.StartNewGame();
    rig.placeFleet();
}

TEST(TransitionReset, TheBattleStartAgainstTheComputer) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {  // both first moves, every transition
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        StartComputerPlacement(rig);
        ResetAtPump(rig);
        rig.match.BincClick();
        EXPECT_FALSE(rig.match.VsComputer);
        ExpectIdle(rig);
    }
}

TEST(TransitionReset, TheNewNetworkGame) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {  // every transition
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        rig.match.Connected = true;
        rig.match.PeerSocket = &rig.conn;
        ResetAtPump(rig);
        rig.match.StartNewGame();
        EXPECT_FALSE(rig.match.Connected);
        ExpectIdle(rig);
    }
}

TEST(TransitionReset, TheComputersFallingBomb) {
    MatchRig rig(2);  // the player moves first
    StartComputerPlacement(rig);
    rig.match.BincClick();
    rig.match.BBombClick();
    rig.moveEnemy(rig.enemyWater().front());
    // The player's bomb draws both boards (two pumps); the computer's then falls.
    ResetAtPump(rig, 5);
    rig.match.IAdvClick();
    ASSERT_FALSE(rig.match.VsComputer);
    EXPECT_TRUE(rig.match.OwnBoard.Shots.empty());
    ExpectIdle(rig);
}

TEST(TransitionReset, TheOpponentsFallingBomb) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    MatchRig& target = p.waiting();
    ResetAtPump(target, 5);
    p.onTurn().bomb(MakeCell(3, 1));
    target.deliver();
    ASSERT_FALSE(target.match.Connected);
    EXPECT_TRUE(target.match.OwnBoard.Shots.empty());
    ExpectIdle(target);
}

}  // namespace
}  // namespace korvalis::testing
