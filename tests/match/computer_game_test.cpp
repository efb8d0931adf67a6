// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games against the computer: the first move, the computer's turn with its
// probes, winning and losing, the question that follows and the games list.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Counts the cells the computer has learnt about over the 100-cell board. A cell marked in both
// grids still counts once, because the two flags are or-ed per index.
int ExploredCount(const Calc& calc) {
    int n = 0;
    for (int i = 0; i < 100; ++i)
        if (calc.MissGrid[i] || calc.HitGrid[i]) ++n;
    return n;
}

// Whether the computer's turn just run took a probe: a probe always learns an open
// cell other than the one bombed.
struct TurnWatch {
    // The grids are copied while the rig is kept by reference, so the watch has to be built right
    // before ComputerTurn; built after it, before and after would be equal and no probe could
    // show.
    explicit TurnWatch(const MatchRig& watched)
        : rig(watched), miss(watched.calc.MissGrid), hit(watched.calc.HitGrid) {}
    // Compares the copied grids with the live ones and counts the newly learnt cells, leaving out
    // the bombed one. If the last shot fell on index 37 and the turn learnt 37 and 52, learnt is 1
    // and the turn counts as probed.
    bool probed() const {
        // The end of a game clears the own board; the bomb then learnt one cell at most.
        const bool known = !rig.match.State().OwnBoard.Shots.empty();
        // Calling back() on an empty list is undefined, hence the check first. The -1 equals no
        // index of the loop, so nothing is left out when the bombed cell is no longer known.
        const int bombed = known ? CellIndex(rig.match.State().OwnBoard.Shots.back()) : -1;
        int learnt = 0;
        for (int i = 0; i < 100; ++i) {
            const bool now = rig.calc.MissGrid[i] || rig.calc.HitGrid[i];
            const bool before = miss[i] || hit[i];
            if (now && !before && i != bombed) ++learnt;
        }
        // With the shot list gone the bomb's own cell cannot be told apart, so one new cell is
        // allowed for it: learnt 1 gives false, 2 gives true.
        return learnt > (known ? 0 : 1);
    }
    const MatchRig& rig;
    Grid miss, hit;
};

// Plays on by missing until the computer has won.
void MissUntilTheEnd(MatchRig& rig) {
    const size_t games = rig.games.records.size();
    while (rig.games.records.size() == games) {
        ASSERT_TRUE(rig.enabled("BBomb")) << "bomb " << int(rig.match.State().ShotsFired);
        const auto water = rig.enemyWater();
        ASSERT_FALSE(water.empty());
        rig.bomb(water.front());
        rig.host.settle();
    }
}

TEST(ComputerGame, TheBattleStartsAtTheCommitAndOneSideBombsFirst) {
    bool computerFirstSeen = false, playerFirstSeen = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        MatchRig rig(seed);
        bool enabledBeforeTheComputersBomb = false;
        rig.host.whileTicking([&] {
            if (rig.match.State().OwnCommitted && rig.match.State().OwnBoard.Shots.empty() &&
                rig.enabled("BBomb") && rig.match.State().VsComputer)
                enabledBeforeTheComputersBomb = true;
            return false;
        });
        rig.startComputerGame();
        rig.host.settle();
        EXPECT_TRUE(rig.enabled("GAdv"));
        EXPECT_TRUE(rig.enabled("BBomb"));
        EXPECT_EQ(rig.match.State().EnemyFleet, rig.calc.ComputerFleet);
        EXPECT_EQ(rig.caption("Binc"), "Ascunde");
        const size_t shots = rig.match.State().OwnBoard.Shots.size();
        ASSERT_LE(shots, 1u);
        if (shots == 1) {
            computerFirstSeen = true;
            // It fell before the player could act; turn 1 carries a probe.
            EXPECT_FALSE(enabledBeforeTheComputersBomb);
            EXPECT_EQ(ExploredCount(rig.calc) >= 2, true);
            EXPECT_EQ(rig.match.State().ScoutCycle, 2);
            EXPECT_FALSE(rig.cuePlayed(140));  // no bomb cue against the computer
        } else {
            playerFirstSeen = true;
            EXPECT_EQ(rig.match.State().ScoutCycle, 1);
        }
    }
    EXPECT_TRUE(computerFirstSeen);
    EXPECT_TRUE(playerFirstSeen);
}

TEST(ComputerGame, ProbesOnTheFirstDifficultyTurnsOfEveryTen) {
    MatchRig rig(5);
    rig.startComputerGame(3);
    rig.host.settle();
    // Count turns from a fresh battle, whoever went first.
    Arrange(rig.match).ScoutCycle = 1;
    rig.calc.ResetComputer();
    Arrange(rig.match).OwnBoard.Shots.clear();
    std::vector<int> probedTurns;
    for (int turn = 1; turn <= 13; ++turn) {
        ASSERT_FALSE(rig.match.State().GameFinished()) << "turn " << turn;
        rig.controls.setEnabled("BBomb", false);
        TurnWatch watch(rig);
        FlowSteps(rig.match).ComputerTurn();
        rig.host.settle();
        EXPECT_TRUE(rig.enabled("BBomb"));
        if (watch.probed()) probedTurns.push_back(turn);
    }
    EXPECT_EQ(probedTurns, (std::vector<int>{1, 2, 3, 11, 12, 13}));
    EXPECT_EQ(rig.match.State().OwnBoard.Shots.size(), 13u);  // the probes added nothing
}

TEST(ComputerGame, AProbeIsHeardAndSeenNowhere) {
    MatchRig rig(5);
    rig.startComputerGame(10);
    rig.host.settle();
    Arrange(rig.match).ScoutCycle = 1;
    rig.sound.CommentaryOn = true;
    rig.player.clear();
    const size_t shots = rig.match.State().OwnBoard.Shots.size();
    TurnWatch watch(rig);
    FlowSteps(rig.match).ComputerTurn();
    rig.host.settle();
    ASSERT_TRUE(watch.probed());
    EXPECT_EQ(rig.match.State().OwnBoard.Shots.size(), shots + 1);
    // One result cue of the falling bomb and one announcement, nothing for the probe.
    const auto cues = rig.cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), 220), 1);
    const int results = std::count(cues.begin(), cues.end(), 121) +
                        std::count(cues.begin(), cues.end(), 122) +
                        std::count(cues.begin(), cues.end(), 123);
    EXPECT_EQ(results, 1);
}

TEST(ComputerGame, LosingEndsTheTurnAtOnceWithoutAProbe) {
    MatchRig rig(9);
    rig.host.answer(Answer::No);
    rig.startComputerGame(10);  // every turn would probe
    rig.host.settle();
    // The game has ended once it is recorded; the No to the question then resets the
    // match, which leaves nothing of the finished game behind.
    const auto ended = [&] { return !rig.games.records.empty(); };
    int guard = 0;
    while (!ended() && guard++ < 100) {
        rig.controls.setEnabled("BBomb", false);
        TurnWatch watch(rig);
        const uint8_t cycle = rig.match.State().ScoutCycle;
        const uint8_t left = rig.match.State().OwnPlanesLeft;
        FlowSteps(rig.match).ComputerTurn();
        rig.host.settle();
        if (ended()) {
            EXPECT_EQ(left, 1);
            EXPECT_FALSE(watch.probed());
            EXPECT_EQ(rig.match.State().ScoutCycle, cycle);
        }
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(rig.match.State().phase, Phase::Idle);
    EXPECT_FALSE(rig.match.State().GameFinished());
    EXPECT_FALSE(rig.match.State().PlayerWon);
    EXPECT_EQ(rig.match.State().OwnPlanesLeft, 0);
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Nici un Avion");
    ASSERT_EQ(rig.games.records.size(), 1u);
    EXPECT_FALSE(rig.games.records[0].Won);
    // No to the question: cue 111 and idle.
    ASSERT_EQ(rig.host.asked.size(), 1u);
    EXPECT_EQ(rig.host.asked[0].text, "Incercati un joc nou ?");
    EXPECT_EQ(rig.host.asked[0].caption, "Computer ?");
    EXPECT_EQ(rig.host.asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(rig.host.asked[0].icon, Icon::Question);
    EXPECT_EQ(rig.host.asked[0].owner, "Mainf");
    EXPECT_TRUE(rig.cuePlayed(111));
    EXPECT_FALSE(rig.match.State().VsComputer);
    EXPECT_FALSE(rig.enabled("BBomb"));
    EXPECT_FALSE(rig.enabled("GAdv"));
}

// The computer's bomb and the peer's land the same way, but the computer shows its count
// of the aircraft left before its commentary, the peer's bomb after it.
TEST(OpponentBomb, TheComputerCountsADownedAircraftBeforeItsCommentaryThePeerAfter) {
    MatchRig rig(9);
    rig.sound.CommentaryOn = true;
    rig.startComputerGame(10);
    std::vector<int> cuesAtCaption;
    rig.controls.onCaption = [&](const QString& name) {
        if (name == "GLoc" && cuesAtCaption.empty()) cuesAtCaption = rig.cues();
    };
    for (int guard = 0; guard < 100 && cuesAtCaption.empty(); ++guard) {
        FlowSteps(rig.match).ComputerTurn();
        rig.host.settle();
    }
    ASSERT_FALSE(cuesAtCaption.empty());
    EXPECT_EQ(cuesAtCaption.back(), 121);  // the falling bomb's result, no word yet

    LinkedPair p;
    p.connect();
    p.commitBoth();
    MatchRig& target = p.waiting();
    target.sound.CommentaryOn = true;
    cuesAtCaption.clear();
    target.controls.onCaption = [&](const QString& name) {
        if (name == "GLoc" && cuesAtCaption.empty()) cuesAtCaption = target.cues();
    };
    p.onTurn().bomb(kFleet[0].cell());
    target.deliver();
    ASSERT_FALSE(cuesAtCaption.empty());
    EXPECT_EQ(cuesAtCaption.back(), 223);  // the commentary's last word: shot down
}

TEST(ComputerGame, AWholeGameWonAndTheNextOneStarted) {
    MatchRig rig(3);
    rig.host.clock = QDateTime(QDate(2000, 1, 1), QTime(12, 0));
    rig.host.answer(Answer::Yes);
    rig.startComputerGame(3);
    rig.host.settle();
    const Board theirs = rig.match.State().EnemyFleet;
    // Three misses, then the three cockpits.
    for (int i = 0; i < 3; ++i) rig.bomb(rig.enemyWater().front());
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(rig.match.State().GameFinished());
        rig.bomb(theirs.Planes[i].cell());
        rig.host.settle();
    }
    EXPECT_TRUE(rig.match.State().PlayerWon);
    ASSERT_EQ(rig.games.records.size(), 1u);
    const GameRecord& rec = rig.games.records[0];
    EXPECT_EQ(rec.PlayerName, "Ana");
    EXPECT_EQ(rec.OpponentName, "Calculator (3)");
    EXPECT_TRUE(rec.Won);
    EXPECT_EQ(rec.Bombs, 6);
    EXPECT_DOUBLE_EQ(rec.EndTime, 36526.5);
    // The next game: placement again, a new computer fleet waiting.
    ASSERT_EQ(rig.host.asked.size(), 1u);
    EXPECT_TRUE(rig.match.State().VsComputer);
    EXPECT_FALSE(rig.match.State().GameFinished());
    EXPECT_TRUE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.enabled("GAdv"));
    EXPECT_EQ(rig.match.State().ShotsFired, 0);
    EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 0);
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
    rig.placeFleet();
    rig.host.settle();
    rig.match.Commit();
    rig.host.settle();
    EXPECT_EQ(rig.match.State().EnemyFleet, rig.calc.ComputerFleet);
    EXPECT_NE(rig.match.State().EnemyFleet.Planes, theirs.Planes);
    EXPECT_LE(rig.match.State().ScoutCycle, 2);  // the counter starts again
}

TEST(ComputerGame, AWholeGameLostByMissing) {
    MatchRig rig(4);
    rig.host.answer(Answer::No);
    rig.startComputerGame(1);
    rig.host.settle();
    MissUntilTheEnd(rig);
    EXPECT_FALSE(rig.match.State().PlayerWon);
    ASSERT_EQ(rig.games.records.size(), 1u);
    EXPECT_FALSE(rig.games.records[0].Won);
    EXPECT_EQ(rig.games.records[0].Bombs, rig.match.State().ShotsFired);
    EXPECT_EQ(rig.games.records[0].OpponentName, "Calculator (1)");
    // The own fleet's cells are back in the own board, without bombs.
    Board fleet;
    for (const auto& p : kFleet) PlacePlane(fleet, p.cell(), p.orientation);
    EXPECT_EQ(rig.match.State().OwnBoard.Cells, fleet.Cells);
}

TEST(EndGame, RevealsTheOpponentsFleetUnderTheNotes) {
    MatchRig rig(3);
    rig.host.answer(Answer::Yes);  // the next game leaves the opponent's board alone
    rig.startComputerGame();
    rig.host.settle();
    const Board theirs = rig.match.State().EnemyFleet;
    rig.moveEnemy(rig.enemyWater().back());
    rig.match.MarkOrDisarm(true, Px(rig.match.State().AimCell.col),
                           Px(rig.match.State().AimCell.row));
    const CellPos marked = rig.match.State().AimCell;
    for (int i = 0; i < 3; ++i) rig.bomb(theirs.Planes[i].cell());
    ASSERT_EQ(rig.games.records.size(), 1u);
    EXPECT_EQ(rig.match.State().EnemyView.Cells, theirs.Cells);
    EXPECT_EQ(rig.match.State().EnemyView.Planes, theirs.Planes);
    EXPECT_EQ(rig.match.State().EnemyView.PlaneCount, 3);
    EXPECT_EQ(rig.match.State().EnemyView.Marks[CellIndex(marked)], 1);
    EXPECT_EQ(rig.match.State().EnemyView.Shots.size(), 3u);
}

TEST(EndGame, RaisesTheCurtainAndLeavesTheStartButtonReadingIncepe) {
    MatchRig rig(4);
    rig.host.answer(Answer::Yes);
    rig.startComputerGame(1);
    rig.host.settle();
    rig.match.Commit();  // "Ascunde"
    rig.host.settle();
    ASSERT_FALSE(rig.display.state.OwnBoardShown);
    MissUntilTheEnd(rig);
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
    EXPECT_TRUE(rig.cuePlayed(115));
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
    // The next game's placement commits with it.
    rig.placeFleet();
    rig.host.settle();
    rig.match.Commit();
    rig.host.settle();
    EXPECT_TRUE(rig.match.State().OwnCommitted);
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
}

TEST(RecordGame, NamesAreCutToTheFieldAndTheEndTimeIsTheClocks) {
    struct Case {
        bool vsComputer;
        int difficulty;
        QString own, peer;
        QByteArray ownBytes, peerBytes;
    } cases[] = {
        {false, 3, "Ana", "Ion", "Ana", "Ion"},
        {true, 10, "Ana", "Calculator", "Ana", "Calculator (10)"},
        {false, 3, QString(60, 'a'), QString(51, 'b'), QByteArray(50, 'a'), QByteArray(50, 'b')},
        {true, 7, "x", QString(50, 'c'), "x", QByteArray(50, 'c')},
        {false, 3, QString::fromUtf8("\xc8\x98tefan"), "",
         QByteArray("\xaa"
                    "tefan"),
         ""},
    };
    for (const auto& c : cases) {
        MatchRig rig;
        rig.host.clock = QDateTime(QDate(1899, 12, 31), QTime(6, 0));
        Arrange(rig.match).VsComputer = c.vsComputer;
        Arrange(rig.match).Difficulty = static_cast<uint8_t>(c.difficulty);
        Arrange(rig.match).OwnNick = c.own;
        Arrange(rig.match).PeerNick = c.peer;
        Arrange(rig.match).PlayerWon = true;
        Arrange(rig.match).ShotsFired = 42;
        FlowSteps(rig.match).RecordGame();
        rig.host.settle();
        ASSERT_EQ(rig.games.records.size(), 1u);
        const GameRecord& r = rig.games.records[0];
        EXPECT_EQ(r.PlayerName, c.ownBytes);
        EXPECT_EQ(r.OpponentName, c.peerBytes);
        EXPECT_TRUE(r.Won);
        EXPECT_EQ(r.Bombs, 42);
        EXPECT_DOUBLE_EQ(r.EndTime, 1.25);
    }
}

}  // namespace
}  // namespace korvalis::testing

namespace korvalis::testing {
namespace {

// The falling bomb lets the menu run: a match ended there is not bombed on.
TEST(ComputerGame, AMatchEndedDuringTheFallingBombIsNotBombedOn) {
    MatchRig rig(5);
    rig.startComputerGame();
    rig.host.settle();
    rig.host.answer(Answer::Yes);  // "deconectati ?"
    const size_t shots = rig.match.State().OwnBoard.Shots.size();
    bool ended = false;
    rig.host.whileTicking([&] {
        if (ended || !rig.display.AnimationBusy()) return false;
        ended = true;
        rig.match.OfferEndMatch();  // "Da" arrives as the next event
        return false;
    });
    rig.controls.setEnabled("BBomb", false);
    FlowSteps(rig.match).ComputerTurn();
    rig.host.settle();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rig.match.State().VsComputer);
    EXPECT_EQ(rig.match.State().OwnBoard.Shots.size(), shots);
    EXPECT_FALSE(rig.enabled("BBomb"));
    EXPECT_TRUE(rig.games.records.empty());
}

TEST(NetworkGame, AShotWhoseFallingBombSawTheMatchResetIsNotApplied) {
    LinkedPair p;
    p.connect();
    p.commitBoth();
    MatchRig& shooter = p.onTurn();
    MatchRig& target = p.waiting();
    bool dropped = false;
    target.host.whileTicking([&] {
        if (dropped || !target.display.AnimationBusy()) return false;
        dropped = true;
        // The connection drops in the middle of a battle.
        target.match.ResetMatch(false);
        target.host.settle();
        return false;
    });
    shooter.bomb(MakeCell(3, 1));
    shooter.host.settle();
    target.deliver();
    target.host.settle();
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(target.match.State().OwnBoard.Shots.empty());
    EXPECT_EQ(target.match.State().OwnPlanesLeft, 3);
    EXPECT_FALSE(target.enabled("BBomb"));
    EXPECT_EQ(target.net.closes, 0);
}

}  // namespace
}  // namespace korvalis::testing
