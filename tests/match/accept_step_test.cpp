// The client's accept step lets events run once; a connection that is gone by then
// starts no game.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

TEST(AcceptStep, StartsTheGameWhenTheConnectionHolds) {
    MatchRig rig;
    Arrange(rig.match).OwnNick = "Ana";
    Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
    rig.match.AcceptStep(rig.conn);
    EXPECT_TRUE(rig.match.State().Connected());
    EXPECT_TRUE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.visible("TConSF"));
}

TEST(AcceptStep, ADisconnectInsideItsPumpStartsNoGame) {
    MatchRig rig;
    Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
    rig.controls.setEnabled("GLoc", false);
    // The peer is gone by the time events run: the disconnect handling resets.
    rig.host.atPump(1, [&] {
        rig.match.ResetMatch(false);
    });
    rig.match.AcceptStep(rig.conn);
    EXPECT_FALSE(rig.match.State().Connected());
    EXPECT_FALSE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.enabled("Binc"));
    EXPECT_TRUE(rig.enabled("Mainf"));
}

}  // namespace
}  // namespace korvalis::testing
