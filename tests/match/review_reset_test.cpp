// Ending the match from the menu while "Continua" and "Renunta" wait for the player's
// choice leaves the idle window as every other way into idle does.
#include "match_rig.h"

namespace korvalis::testing {
namespace {

TEST(ResetMatch, FromTheEndOfGameChoiceBringsBackTheBattleButtons) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    // The server sinks the client's three aircraft; the client misses every time.
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (p.b.match.EnemyFleet.Cells[CellIndex(c, r)] == 0) water.push_back(MakeCell(c, r));
    int hits = 0;
    size_t next = 0;
    for (int guard = 0; guard < 20 && !p.a.match.GameFinished; ++guard) {
        if (p.a.enabled("BBomb")) {
            p.a.bomb(kFleet[hits++].cell());
            p.b.deliver();
        } else {
            p.b.bomb(water[next++]);
            p.a.deliver();
        }
    }
    for (MatchRig* side : {&p.a, &p.b}) {
        ASSERT_TRUE(side->match.ChoicePending);
        ASSERT_TRUE(side->visible("BCont"));
        side->host.answer(Answer::Yes);  // "Exista o conexiune activa, deconectati ?"
        EXPECT_FALSE(side->match.ConfirmEndMatch());
        EXPECT_TRUE(side->visible("BBomb"));
        EXPECT_TRUE(side->visible("BDel"));
        EXPECT_FALSE(side->visible("BCont"));
        EXPECT_FALSE(side->visible("BRen"));
        EXPECT_FALSE(side->enabled("BBomb"));
        EXPECT_FALSE(side->enabled("BDel"));
    }
}

}  // namespace
}  // namespace korvalis::testing
