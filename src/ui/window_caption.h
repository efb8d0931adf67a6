// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's caption says where the game is: whose turn it is, placement,
// waiting for the opponent's fleet, and at the end who won, after the program's name.
#pragma once

#include <QString>

#include "match/match_state.h"

namespace korvalis {

// ownTurn: the player may bomb now (in a battle).
QString StateCaption(const MatchState& state, bool ownTurn);
// "1 bomba", "14 bombe", "20 de bombe", as Romanian counts.
QString BombCount(int n);

}  // namespace korvalis
