// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The accept step of either side lets events run once; a connection that is gone by
// then starts no game, whatever the game before it left behind.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

TEST(AcceptStep, StartsTheGameWhenTheConnectionHolds) {
    MatchRig rig;
    Arrange(rig.match).OwnNick = "Ana";
    Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
    AsPeerHandler(rig.match).AcceptStep(rig.conn);
    rig.host.settle();
    EXPECT_TRUE(rig.match.State().Connected());
    EXPECT_TRUE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.visible("TConSF"));
}

TEST(AcceptStep, ADisconnectInsideItsPumpStartsNoGame) {
    MatchRig rig;
    Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
    rig.controls.setEnabled("GLoc", false);
    // The peer is gone by the time events run: the disconnect handling resets.
    rig.host.atTick(1, [&] { rig.match.ResetMatch(false); });
    AsPeerHandler(rig.match).AcceptStep(rig.conn);
    rig.host.settle();
    EXPECT_FALSE(rig.match.State().Connected());
    EXPECT_FALSE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.enabled("Binc"));
    EXPECT_TRUE(rig.enabled("Mainf"));
}

// The peer drops while the accept step lets events run: on the server as on the
// client, and after an earlier game as much as on a fresh start, the player hears
// of it, the match is idle and no placement opens with nobody connected.
TEST(AcceptStep, APeerDroppingInsideEitherSidesAcceptStartsNoGame) {
    for (const bool server : {true, false}) {
        for (const bool earlierGame : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (server ? "server" : "client")
                                              << (earlierGame ? ", after a game" : ""));
            MatchRig rig;
            if (earlierGame) {
                // A whole game against the computer, declined at its end.
                rig.startComputerGame();
                rig.host.settle();
                rig.host.answer(Answer::No);
                FlowSteps(rig.match).EndGame();
                rig.host.settle();
                ASSERT_EQ(rig.games.records.size(), 1u);
                rig.host.asked.clear();
            }
            rig.host.atTick(1, [&] { rig.match.ConnectionLost(server); });
            if (server) {
                rig.match.ClientWaiting();
                rig.net.accepted = &rig.conn;
                rig.match.AcceptClient("Ana");
                rig.host.settle();
            } else {
                rig.match.ConnectionMade();
                rig.host.settle();
                AsPeerHandler(rig.match).AcceptStep(rig.conn);
                rig.host.settle();
            }
            ASSERT_EQ(rig.host.asked.size(), 1u);
            EXPECT_EQ(rig.host.asked[0].text, "Conexiune Intrerupta");
            EXPECT_EQ(rig.match.State().phase, Phase::Idle);
            EXPECT_FALSE(rig.match.State().ConnectPending());
            EXPECT_FALSE(rig.enabled("GLoc"));
            EXPECT_TRUE(rig.enabled("Mainf"));
            // Nothing listens on for a match that has ended; and "Deconectare" has
            // nothing to end.
            EXPECT_EQ(rig.net.stops, server ? 1 : 0);
            EXPECT_FALSE(rig.keptAfterEndOffer());
            EXPECT_EQ(rig.host.asked.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
