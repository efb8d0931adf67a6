// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pointer that rests where it was in the game before still previews and aims in the
// next one, without the player having to move it off the cell first.
#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

TEST(RestingPointer, TheFirstMoveOfANewGamePreviewsOnTheCellLastPointedAt) {
    MatchRig rig;
    Arrange(rig.match).OwnNickSet = Arrange(rig.match).PeerNickSet = true;
    FlowSteps(rig.match).StartNewGame();
    rig.host.settle();
    rig.moveOwn(MakeCell(5, 5));
    FlowSteps(rig.match).StartNewGame();  // the rematch; the pointer has not moved
    rig.host.settle();
    rig.player.clear();
    rig.moveOwn(MakeCell(5, 5));
    EXPECT_TRUE(rig.match.State().PreviewValid);
    EXPECT_EQ(rig.cues(), std::vector<int>{105});
    rig.match.PlaceAtHover();
    rig.host.settle();
    EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 1);
}

TEST(RestingPointer, TheFirstMoveOfABattleAimsOnTheCellLastAimedAt) {
    MatchRig rig;
    rig.startComputerGame();
    rig.host.settle();
    rig.moveEnemy(MakeCell(4, 4));
    FlowSteps(rig.match).StartBattle();  // as a new battle would begin, with AimCell forgotten
    rig.host.settle();
    ASSERT_EQ(rig.match.State().AimCell, NoCell);
    rig.moveEnemy(MakeCell(4, 4));
    EXPECT_EQ(rig.match.State().AimCell, MakeCell(4, 4));
    EXPECT_EQ(rig.match.State().EnemyView.Highlight, MakeCell(4, 4));
}

}  // namespace
}  // namespace korvalis::testing
