// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A match can be ended while an animation runs: the menu works during the battle start
// and the falling bomb, and a dropped connection is handled inside any of them. What
// the interrupted operation still had to do must not leave the idle window with a game
// in it, and the idle window shows its idle picture on both boards.
#include <set>

#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Resets the match at the n-th pump from now, as a dropped connection does.
void ResetAtPump(MatchRig& rig, int n = 1) {
    rig.host.atTick(n, [&rig] { rig.match.ResetMatch(false); });
}

void ExpectIdle(MatchRig& rig) {
    for (const char* name : {"GLoc", "GAdv", "Binc", "BDelU", "BBomb", "BDel"})
        EXPECT_FALSE(rig.enabled(name)) << name;
    EXPECT_TRUE(rig.enabled("Mainf"));
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
    EXPECT_FALSE(rig.match.State().OwnCommitted);

    // One idle picture, in both records and on both images.
    bool idlePicture = false;
    for (int n = 2; n <= 6; ++n)
        idlePicture |= rig.match.State().PreviewBoard.Cells == LoadPicture(n);
    EXPECT_TRUE(idlePicture);
    EXPECT_EQ(rig.match.State().EnemyView, rig.match.State().PreviewBoard);
    Display check(rig.host, rig.random, rig.sound);
    check.state = rig.display.state;
    check.DrawBoard(check.ownImage, rig.match.State().PreviewBoard);
    EXPECT_EQ(rig.display.ownImage.image, check.ownImage.image);
    EXPECT_EQ(rig.display.enemyImage.image, check.ownImage.image);
}

void StartComputerPlacement(MatchRig& rig) {
    Arrange(rig.match).VsComputer = true;
    Arrange(rig.match).OwnNick = "Ana";
    Arrange(rig.match).PeerNick = "Calculator";
    FlowSteps(rig.match).StartNewGame();
    rig.host.settle();
    rig.placeFleet();
    rig.host.settle();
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
        rig.match.Commit();
        rig.host.settle();
        seen.insert(TransitionCue(rig));
        EXPECT_FALSE(rig.match.State().VsComputer);
        ExpectIdle(rig);
    }
    EXPECT_EQ(seen.size(), 4u);  // every transition was interrupted
}

TEST(TransitionReset, TheNewNetworkGame) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        Arrange(rig.match).PeerSocket = &rig.conn;
        ResetAtPump(rig);
        FlowSteps(rig.match).StartNewGame();
        rig.host.settle();
        seen.insert(TransitionCue(rig));
        EXPECT_FALSE(rig.match.State().Connected());
        ExpectIdle(rig);
    }
    EXPECT_EQ(seen.size(), 4u);  // every transition was interrupted
}

TEST(TransitionReset, TheComputersFallingBomb) {
    MatchRig rig(2);  // the player moves first
    StartComputerPlacement(rig);
    rig.match.Commit();
    rig.host.settle();
    rig.match.ArmBomb();
    rig.host.settle();
    rig.moveEnemy(rig.enemyWater().front());
    // The player's bomb draws both boards (two pumps); the computer's then falls.
    ResetAtPump(rig, 5);
    rig.match.PickAim();
    rig.host.settle();
    ASSERT_FALSE(rig.match.State().VsComputer);
    EXPECT_TRUE(rig.match.State().OwnBoard.Shots.empty());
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
    target.host.settle();
    ASSERT_FALSE(target.match.State().Connected());
    EXPECT_TRUE(target.match.State().OwnBoard.Shots.empty());
    ExpectIdle(target);
}

// a bombs b's cockpits, b bombs a's water, until a's game is over and being recorded.
void PlayUntilAWins(LinkedPair& p) {
    int cockpit = 0;
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (p.b.match.State().EnemyFleet.Cells[CellIndex(c, r)] == 0)
                water.push_back(MakeCell(c, r));
    size_t next = 0;
    for (int guard = 0; guard < 20 && p.a.games.records.empty(); ++guard) {
        if (p.a.enabled("BBomb")) {
            p.a.bomb(kFleet[cockpit++].cell());
            p.a.host.settle();
            if (cockpit < 3) p.b.deliver();
        } else {
            ASSERT_TRUE(p.b.enabled("BBomb"));
            p.b.bomb(water[next++]);
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
        }
    }
    ASSERT_EQ(p.a.games.records.size(), 1u);
}

bool Asked(const MatchRig& rig, const QString& text) {
    return std::any_of(rig.host.asked.begin(), rig.host.asked.end(),
                       [&](const MessageBox& b) { return b.text == text; });
}

void ExpectNoGameOverIdle(MatchRig& rig) {
    ExpectIdle(rig);
    EXPECT_FALSE(rig.match.State().GameOverRunning());
    EXPECT_FALSE(rig.match.State().ChoicePending());
    EXPECT_FALSE(rig.visible("BCont"));
    EXPECT_FALSE(rig.visible("BRen"));
    // The reset said what there was to say: no second end of the match follows.
    EXPECT_FALSE(Asked(rig, "Adversarul a renutat"));
    EXPECT_EQ(rig.net.closes, 0);
}

TEST(TransitionReset, TheEndOfGameWhileTheGamesListWarns) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    // The games list's warning box is up when the peer leaves.
    p.a.games.onAdd = [&p] { p.a.match.ResetMatch(false); };
    p.a.player.clear();
    PlayUntilAWins(p);
    EXPECT_FALSE(p.a.cuePlayed(137) || p.a.cuePlayed(138) || p.a.cuePlayed(139));  // no reveal
    ExpectNoGameOverIdle(p.a);
}

TEST(TransitionReset, TheEndOfGameAtAnyFrameOfTheRevealAndTheShow) {
    // How many pumps the whole end of a game takes, for each seed.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        int endPumps = 0;
        {
            LinkedPair p(seed, seed + 100);
            p.connect();
            p.commitBoth();
            p.a.games.onAdd = [&] { endPumps = -p.a.host.ticks; };
            PlayUntilAWins(p);
            endPumps += p.a.host.ticks;
        }
        ASSERT_GT(endPumps, 10);
        for (int n = 1; n <= endPumps; n += std::max(1, endPumps / 7)) {
            SCOPED_TRACE(n);
            LinkedPair p(seed, seed + 100);
            p.connect();
            p.commitBoth();
            p.a.games.onAdd = [&p, n] { ResetAtPump(p.a, n); };
            PlayUntilAWins(p);
            ExpectNoGameOverIdle(p.a);
        }
    }
}

// The match ended while the curtain moves (the peer's connection drops, or the menu's
// "Deconectare" runs in one of its frames): the idle window shows its idle picture on
// the own board, not the curtain nor the fleet of the match that ended.
TEST(CurtainReset, TheIdlePictureComesBackOverTheCurtain) {
    for (bool hiding : {true, false}) {
        SCOPED_TRACE(hiding ? "lowering" : "raising");
        MatchRig rig;
        Arrange(rig.match).OwnNick = "Ana";
        Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
        Arrange(rig.match).PeerSocket = &rig.conn;
        FlowSteps(rig.match).StartNewGame();
        rig.host.settle();
        rig.placeFleet();
        rig.host.settle();
        rig.match.Commit();  // committed, waiting for the opponent's fleet
        rig.host.settle();
        if (!hiding) rig.match.Commit();  // the curtain is down; the next press raises it
        QImage idle;
        rig.host.atTick(3, [&] {
            rig.match.ResetMatch(false);
            rig.host.settle();
            idle = rig.display.ownImage.image;
        });
        rig.match.Commit();
        rig.host.settle();
        ASSERT_FALSE(idle.isNull());
        EXPECT_TRUE(rig.display.state.OwnBoardShown);
        EXPECT_FALSE(rig.display.AnimationBusy());
        EXPECT_EQ(rig.caption("Binc"), "Incepe");
        EXPECT_EQ(rig.display.ownImage.image, idle);
    }
}

}  // namespace
}  // namespace korvalis::testing
