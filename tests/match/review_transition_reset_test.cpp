// A match can be ended while a transition runs: the menu works during the battle
// start, and a dropped connection is handled inside any transition. What the
// interrupted operation still had to do must not leave the idle window with a game in
// it.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

// Resets the match at the first pump of the next transition; ownImage receives what
// the own board image shows right after the reset.
void ResetInsideTheNextTransition(MatchRig& rig, QImage& ownImage) {
    rig.host.atPump(1, [&rig, &ownImage] {
        rig.match.ResetClosesSocket = false;  // as a disconnect does
        rig.match.ResetMatch();
        rig.match.ResetClosesSocket = true;
        ownImage = rig.display.ownImage.image;
    });
}

void ExpectIdle(MatchRig& rig) {
    for (const char* name : {"GLoc", "GAdv", "Binc", "BDelU", "BBomb", "BDel"})
        EXPECT_FALSE(rig.enabled(name)) << name;
    EXPECT_TRUE(rig.enabled("Mainf"));
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
    EXPECT_FALSE(rig.match.OwnCommitted);
}

TEST(TransitionReset, TheBattleStartAgainstTheComputer) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {  // both first moves, every transition
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        rig.match.VsComputer = true;
        rig.match.OwnNick = "Ana";
        rig.match.PeerNick = "Calculator";
        rig.match.StartNewGame();
        rig.placeFleet();
        QImage idle;
        ResetInsideTheNextTransition(rig, idle);
        rig.match.BincClick();
        EXPECT_FALSE(rig.match.VsComputer);
        ExpectIdle(rig);
        // The own image keeps the idle picture; the fleet is not drawn over it.
        EXPECT_EQ(rig.display.ownImage.image, idle);
    }
}

TEST(TransitionReset, TheNewNetworkGame) {
    MatchRig rig;
    rig.match.Connected = true;
    rig.match.PeerSocket = &rig.conn;
    QImage idle;
    ResetInsideTheNextTransition(rig, idle);
    rig.match.StartNewGame();
    EXPECT_FALSE(rig.match.Connected);
    ExpectIdle(rig);
}

}  // namespace
}  // namespace korvalis::testing
