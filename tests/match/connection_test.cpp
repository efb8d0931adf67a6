// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a connection event means for the match, by the phase it finds: a loss is
// quiet after a finished game and ends the match otherwise; an error ends a running
// match but only drops the link of a finished one; and a reset leaves nothing of any
// phase behind.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// The BeginConnect and ResetMatch tests below loop over this list, so a Phase value that is not in
// it goes untested there.
constexpr Phase kEveryPhase[] = {Phase::Idle,     Phase::Connecting, Phase::Accepting,
                                 Phase::Placing,  Phase::Battle,     Phase::Ending,
                                 Phase::Finished, Phase::Choosing,   Phase::Continued};

// Each row runs once as server and once as client, on a fresh rig. The phase is planted through
// Arrange instead of being played up to, so a failure points at ConnectionLost and not at the
// steps that lead to the phase.
TEST(Connection, ALossIsQuietOnlyAfterAFinishedGame) {
    struct Case {
        Phase phase;
        bool connected;
        bool quiet;
    };
    const Case cases[] = {
        {Phase::Connecting, false, false}, {Phase::Accepting, true, false},
        {Phase::Placing, true, false},     {Phase::Battle, true, false},
        {Phase::Ending, true, true},       {Phase::Choosing, true, true},
        {Phase::Continued, true, true},    {Phase::Finished, true, true},
    };
    for (const Case& c : cases) {
        for (const bool server : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "phase " << int(c.phase) << (server ? " server" : " client"));
            MatchRig rig;
            Arrange(rig.match).phase = c.phase;
            // Without a socket in place the nullptr check below would prove nothing for the
            // connected rows. The Connecting row plants none, since a pending connection has no
            // peer yet.
            if (c.connected) Arrange(rig.match).PeerSocket = &rig.conn;
            rig.match.ConnectionLost(server);
            rig.host.settle();
            EXPECT_EQ(rig.match.State().PeerSocket, nullptr);
            if (c.quiet) {
                // The end-of-game choice goes on, without the peer.
                EXPECT_TRUE(rig.host.asked.empty());
                // Phase and listening stay untouched for both roles, so a server that loses its
                // peer during Choosing stays in Choosing and keeps listening.
                EXPECT_EQ(rig.match.State().phase, c.phase);
                EXPECT_EQ(rig.net.stops, 0);
            } else {
                ASSERT_EQ(rig.host.asked.size(), 1u);
                EXPECT_EQ(rig.host.asked[0].text, "Conexiune Intrerupta");
                EXPECT_EQ(rig.host.asked[0].caption, "Conexiune");
                EXPECT_EQ(rig.match.State().phase, Phase::Idle);
                // The connection is gone already: the reset closes nothing, and only
                // the server stops listening.
                EXPECT_EQ(rig.net.closes, 0);
                EXPECT_EQ(rig.net.stops, server ? 1 : 0);
            }
        }
    }
}

// Unlike a plain loss, an error is reported in both phases, and the text given to ConnectionBroke
// reaches the message box unchanged. What differs is the phase afterwards: Battle falls back to
// Idle, while Choosing stays Choosing with its link gone.
TEST(Connection, AnErrorEndsARunningMatchButOnlyDropsTheLinkOfAFinishedOne) {
    for (const Phase phase : {Phase::Battle, Phase::Choosing}) {
        SCOPED_TRACE(int(phase));
        MatchRig rig;
        Arrange(rig.match).phase = phase;
        Arrange(rig.match).PeerSocket = &rig.conn;
        rig.match.ConnectionBroke("Conexiunea a cazut");
        rig.host.settle();
        ASSERT_EQ(rig.host.asked.size(), 1u);
        EXPECT_EQ(rig.host.asked[0].text, "Conexiunea a cazut");
        EXPECT_EQ(rig.host.asked[0].caption, "Eroare Socket");
        EXPECT_EQ(rig.host.asked[0].icon, Icon::Warning);
        EXPECT_EQ(rig.net.closesAll, 1);
        EXPECT_FALSE(rig.match.State().Connected());
        EXPECT_EQ(rig.match.State().phase, phase == Phase::Battle ? Phase::Idle : phase);
    }
}

// Of the nine phases only Connecting changes, to Idle. The nick is taken over in each of them, so
// BeginConnect must store it whether or not there was a connection to forget.
TEST(Connection, ANewListenOrDialForgetsOnlyAWaitingConnection) {
    for (const Phase phase : kEveryPhase) {
        SCOPED_TRACE(int(phase));
        MatchRig rig;
        Arrange(rig.match).phase = phase;
        rig.match.BeginConnect("Ion");
        rig.host.settle();
        EXPECT_EQ(rig.match.State().phase, phase == Phase::Connecting ? Phase::Idle : phase);
        EXPECT_EQ(rig.match.State().OwnNick, "Ion");
    }
}

// The socket is planted in each phase, even Idle, so the reset has a link to drop whatever the
// phase says. The predicates are checked next to the phase because a caller may ask them instead
// of comparing phases.
TEST(Connection, AResetLeavesNothingOfAnyPhaseBehind) {
    for (const Phase phase : kEveryPhase) {
        SCOPED_TRACE(int(phase));
        MatchRig rig;
        Arrange(rig.match).phase = phase;
        Arrange(rig.match).PeerSocket = &rig.conn;
        rig.match.ResetMatch();
        rig.host.settle();
        const MatchState& s = rig.match.State();
        EXPECT_EQ(s.phase, Phase::Idle);
        EXPECT_FALSE(s.Connected());
        EXPECT_FALSE(s.ConnectPending());
        EXPECT_FALSE(s.GameFinished());
        EXPECT_FALSE(s.GameOverRunning());
        EXPECT_FALSE(s.ChoicePending());
        EXPECT_FALSE(s.OwnContinued());
    }
}

// The same line is offered twice, first without a peer and then with one, so the socket is the
// only thing that changes between refusal and sending.
TEST(Connection, AChatLineIsShownAndSentOnlyWhileConnected) {
    MatchRig rig;
    Arrange(rig.match).OwnNick = "Ana";
    EXPECT_FALSE(rig.match.SendChat("salut"));
    EXPECT_TRUE(rig.conn.sent.empty());
    Arrange(rig.match).PeerSocket = &rig.conn;
    EXPECT_TRUE(rig.match.SendChat("salut"));
    ASSERT_EQ(rig.conn.sent.size(), 1u);
    EXPECT_EQ(rig.conn.sent[0], MsgChat("salut"));
    // Comparing the whole list also proves that the refused first attempt left no line in the
    // chat; had it been shown, there would be two.
    EXPECT_EQ(rig.controls.lines("MChat"), QStringList{"<Ana> salut"});
}

}  // namespace
}  // namespace korvalis::testing
