// A match can be ended while an animation runs: the menu works during the battle start
// and the falling bomb, and a dropped connection is handled inside any of them. What
// the interrupted operation still had to do must not leave the idle window with a game
// in it, and the idle window shows its idle picture on both boards.
#include <set>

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

// The transition that played: its cue, or 101 for the flood, which has none at first.
int TransitionCue(const MatchRig& rig) {
    for (int cue : rig.cues())
        if (cue >= 137 && cue <= 139) return cue;
    return 101;
}

TEST(TransitionReset, TheBattleStartAgainstTheComputer) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        StartComputerPlacement(rig);
        rig.player.clear();
        ResetAtPump(rig);
        rig.match.BincClick();
        seen.insert(TransitionCue(rig));
        EXPECT_FALSE(rig.match.VsComputer);
        ExpectIdle(rig);
    }
    EXPECT_EQ(seen.size(), 4u);  // every transition was interrupted
}

TEST(TransitionReset, TheNewNetworkGame) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        rig.match.Connected = true;
        rig.match.PeerSocket = &rig.conn;
        ResetAtPump(rig);
        rig.match.StartNewGame();
        seen.insert(TransitionCue(rig));
        EXPECT_FALSE(rig.match.Connected);
        ExpectIdle(rig);
    }
    EXPECT_EQ(seen.size(), 4u);  // every transition was interrupted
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
