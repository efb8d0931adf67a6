// The client's accept step lets events run once; a connection that is gone by then
// starts no game.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

TEST(AcceptStep, StartsTheGameWhenTheConnectionHolds) {
    MatchRig rig;
    rig.match.OwnNick = "Ana";
    rig.match.OwnNickSet = rig.match.PeerNickSet = true;
    rig.match.AcceptStep(rig.conn);
    EXPECT_TRUE(rig.match.Connected);
    EXPECT_TRUE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.visible("TConSF"));
}

TEST(AcceptStep, ADisconnectInsideItsPumpStartsNoGame) {
    MatchRig rig;
    rig.match.OwnNickSet = rig.match.PeerNickSet = true;
    rig.controls.setEnabled("GLoc", false);
    // The peer is gone by the time events run: the disconnect handling resets.
    rig.host.atPump(1, [&] {
        rig.match.ResetClosesSocket = false;
        rig.match.ResetMatch();
        rig.match.ResetClosesSocket = true;
    });
    rig.match.AcceptStep(rig.conn);
    EXPECT_FALSE(rig.match.Connected);
    EXPECT_FALSE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.enabled("Binc"));
    EXPECT_TRUE(rig.enabled("Mainf"));
}

}  // namespace
}  // namespace korvalis::testing
