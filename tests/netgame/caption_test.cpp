// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's caption says through a network match, and quitting while a
// match is connected.
#include <QCloseEvent>

#include "netgame_fixture.h"
#include "ui/window_caption.h"

namespace korvalis::testing {
namespace {

// Checks the caption in two layers: BombCount and StateCaption as plain functions of a number and
// a MatchState, then the title of the real windows as two copies play a match over the network.
// The network tests follow connecting, placing, battle, end and disconnecting in that order, since
// each caption depends on the phase reached before it. The quitting tests use the same copies,
// with the answers to message boxes queued beforehand.
TEST(BombCount, CountsAsRomanianDoes) {
    // The cases sit on the edges of the rule: 19 takes the plain plural and 20 adds "de", 100 adds
    // it and 101 drops it again. Zero goes with the small numbers, and only 1 itself is singular.
    const std::pair<int, const char*> cases[] = {
        {0, "0 bombe"},        {1, "1 bomba"},      {2, "2 bombe"},
        {19, "19 bombe"},      {20, "20 de bombe"}, {43, "43 de bombe"},
        {100, "100 de bombe"}, {101, "101 bombe"},  {120, "120 de bombe"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(BombCount(n), text) << n;
}

// One MatchState is carried through the whole test, so what an earlier step set is still there
// later: OwnCommitted stays true in battle, where the caption must no longer depend on it.
TEST(StateCaption, OnePhaseOneCaption) {
    MatchState s;
    EXPECT_EQ(StateCaption(s, false), "Korvalis");
    s.phase = Phase::Connecting;
    EXPECT_EQ(StateCaption(s, false), "Korvalis");
    s.phase = Phase::Placing;
    EXPECT_EQ(StateCaption(s, false), "Korvalis - Asezati avioanele");
    s.OwnCommitted = true;
    EXPECT_EQ(StateCaption(s, false), "Korvalis - Asteptati flota adversarului");
    s.phase = Phase::Battle;
    EXPECT_EQ(StateCaption(s, true), "Korvalis - Randul tau");
    EXPECT_EQ(StateCaption(s, false), "Korvalis - Randul adversarului");
    s.BombArmed = true;
    EXPECT_EQ(StateCaption(s, false), "Korvalis - Randul tau")
        << "a bomb armed is the player's turn";
    s.ShotsFired = 14;
    // From the end of the battle on, the four phases share one caption, chosen by PlayerWon alone;
    // BombArmed is still true here and must not bring the turn back.
    for (Phase end : {Phase::Ending, Phase::Finished, Phase::Choosing, Phase::Continued}) {
        s.phase = end;
        s.PlayerWon = true;
        EXPECT_EQ(StateCaption(s, false), "Korvalis - Ai castigat (14 bombe)");
        s.PlayerWon = false;
        EXPECT_EQ(StateCaption(s, false), "Korvalis - Ai pierdut (14 bombe)");
    }
}

TEST_F(NetGameTest, TheCaptionFollowsBothSidesOfANetworkMatch) {
    Copy& a = copy();
    Copy& b = copy();
    EXPECT_EQ(a.main().windowTitle(), "Korvalis");
    connectPair(a, b);
    EXPECT_EQ(a.main().windowTitle(), "Korvalis - Asezati avioanele");
    EXPECT_EQ(b.main().windowTitle(), "Korvalis - Asezati avioanele");
    a.commit(kFleetA);
    EXPECT_EQ(a.main().windowTitle(), "Korvalis - Asteptati flota adversarului");
    // The peer's fleet is awaited before b commits, so the two fleets arrive in a known order.
    ASSERT_TRUE(SpinUntil([&] { return b.match().State().PeerFleetIn(); }));
    b.commit(kFleetB);
    ASSERT_TRUE(
        SpinUntil([&] { return a.inBattle() && b.inBattle() && a.myTurn() != b.myTurn(); }));
    // The toss decides who begins, so the roles are taken from the match and not from which copy
    // is the server.
    Copy& first = a.myTurn() ? a : b;
    Copy& second = a.myTurn() ? b : a;
    EXPECT_EQ(first.main().windowTitle(), "Korvalis - Randul tau");
    // The server learns who moves first from the client's toss: its caption tells the
    // turn once the toss is in.
    EXPECT_TRUE(
        SpinUntil([&] { return second.main().windowTitle() == "Korvalis - Randul adversarului"; }));
    first.bomb(MakeCell(10, 10));
    ASSERT_TRUE(SpinUntil([&] { return second.myTurn(); }));
    EXPECT_EQ(first.main().windowTitle(), "Korvalis - Randul adversarului");
    EXPECT_EQ(second.main().windowTitle(), "Korvalis - Randul tau");

    playToTheEnd(a, b);
    const QString bombs = BombCount(a.match().State().ShotsFired);
    EXPECT_EQ(a.main().windowTitle(), "Korvalis - Ai castigat (" + bombs + ")");
    EXPECT_EQ(b.main().windowTitle(),
              "Korvalis - Ai pierdut (" + BombCount(b.match().State().ShotsFired) + ")");
    a.main().BRen->click();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(SpinUntil([&] { return !b.match().State().Connected(); }));
    EXPECT_EQ(a.main().windowTitle(), "Korvalis");
}

TEST_F(NetGameTest, QuittingWhileConnectedAsksAndNoKeepsTheMatch) {
    Copy& a = copy();
    Copy& b = copy();
    connectPair(a, b);
    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled and settled.
    a.host.answer(Answer::No);
    a.main().MIesClick();
    ScriptedHost::SettleAll();
    ASSERT_EQ(a.asked("Exista o conexiune activa, deconectati ?"), 1);
    EXPECT_TRUE(a.main().isVisible());
    EXPECT_TRUE(a.match().State().Connected());
    // Time for a disconnect to cross to the other copy, had one been sent by mistake.
    SpinFor(50);
    EXPECT_TRUE(b.match().State().Connected());
    EXPECT_TRUE(a.placing());

    // The close button asks the same; Yes ends the match and the program.
    a.host.answer(Answer::Yes);
    a.main().close();  // closes once the answer has come
    ScriptedHost::SettleAll();
    EXPECT_EQ(a.asked("Exista o conexiune activa, deconectati ?"), 2);
    EXPECT_FALSE(a.match().State().Connected());
    EXPECT_FALSE(a.main().isVisible());
}

TEST_F(NetGameTest, QuittingWithNoConnectionAsksNothing) {
    Copy& a = copy();
    a.main().MIesClick();
    ScriptedHost::SettleAll();
    EXPECT_TRUE(a.host.asked.empty());
    EXPECT_FALSE(a.main().isVisible());
}

}  // namespace
}  // namespace korvalis::testing
