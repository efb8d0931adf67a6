// The server learns who bombs first from the client's message, which can arrive while
// the server's own battle-start transition still runs (the client's transition may be
// the shorter one). A bomb dropped then would be wiped from the opponent's board by
// the rest of the transition, so the bomb button waits for the transition's end.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

TEST(FirstMove, TheServersBombButtonWaitsForItsBattleStart) {
    bool checked = false;
    for (uint32_t seed = 20; seed < 40 && !checked; ++seed) {
        LinkedPair p(seed, seed + 100);
        p.connect();
        // The client commits first; the server's commit then starts its battle.
        p.b.placeFleet();
        p.b.match.BincClick();
        p.a.deliver();
        p.a.placeFleet();
        bool duringTransition = false;
        p.a.host.atPump(3, [&] {
            p.b.deliver();  // the server's fleet: the client's battle starts, MsgFirstMove
            p.a.deliver();
            duringTransition = p.a.enabled("BBomb");
            if (duringTransition) p.a.bomb(MakeCell(3, 1));
        });
        p.a.match.BincClick();
        if (p.b.enabled("BBomb")) continue;  // the client bombs first: try another toss
        checked = true;
        EXPECT_FALSE(duringTransition);
        EXPECT_TRUE(p.a.enabled("BBomb"));
        // Whatever the server bombs now stays on its view of the opponent's board.
        p.a.bomb(MakeCell(3, 1));
        EXPECT_TRUE(IsShot(p.a.match.EnemyView, MakeCell(3, 1)));
        p.b.deliver();
        EXPECT_TRUE(IsShot(p.b.match.OwnBoard, MakeCell(3, 1)));
    }
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace korvalis::testing
