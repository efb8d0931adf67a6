// The match ended while the curtain moves (the peer's connection drops, or the menu's
// "Deconectare" runs in one of its frames): the idle window shows its idle picture on
// the own board, not the curtain nor the fleet of the match that ended.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

TEST(CurtainReset, TheIdlePictureComesBackOverTheCurtain) {
    for (bool hiding : {true, false}) {
        SCOPED_TRACE(hiding ? "lowering" : "raising");
        MatchRig rig;
        rig.match.OwnNick = "Ana";
        rig.match.OwnNickSet = rig.match.PeerNickSet = true;
        rig.match.Connected = true;
        rig.match.PeerSocket = &rig.conn;
        rig.match.StartNewGame();
        rig.placeFleet();
        rig.match.BincClick();  // committed, waiting for the opponent's fleet
        if (!hiding) rig.match.BincClick();  // the curtain is down; the next press raises it
        QImage idle;
        rig.host.atPump(3, [&] {
            rig.match.ResetClosesSocket = false;
            rig.match.ResetMatch();
            rig.match.ResetClosesSocket = true;
            idle = rig.display.ownImage.image;
        });
        rig.match.BincClick();
        ASSERT_FALSE(idle.isNull());
        EXPECT_TRUE(rig.display.state.OwnBoardShown);
        EXPECT_FALSE(rig.display.state.AnimationBusy);
        EXPECT_TRUE(rig.display.state.DrawPumpsMessages);
        EXPECT_EQ(rig.caption("Binc"), "Incepe");
        EXPECT_EQ(rig.display.ownImage.image, idle);
    }
}

}  // namespace
}  // namespace korvalis::testing
