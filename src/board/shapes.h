// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten-cell aircraft in its four orientations, and placing and removing
// aircraft on a board.
#pragma once

#include <array>

#include "board/board.h"

namespace korvalis {

// Orientation d is the direction of StepCell in which the body runs from the cockpit
// towards the tail: 1 nose right, 2 nose down, 3 nose left, 4 nose up.
inline constexpr std::array<uint32_t, 4> PlaneShape{0x713E4, 0x2AFA2, 0x27C8E, 0x45F54};

inline constexpr bool IsValidOrientation(int d) { return d >= 1 && d <= 4; }

// Flag k is bit (19 - k) of the mask. An orientation outside 1..4 has no flags.
std::array<bool, 20> ShapeFlags(int orientation);

struct Box {
    int8_t firstCol, firstRow, lastCol, lastRow;
};
// The 4 x 5 or 5 x 4 box around the cockpit, in signed byte arithmetic.
Box ShapeBox(CellPos cockpit, int orientation);

// The aircraft's cells in the order the box is walked (columns outer, rows inner);
// cells off the board are included as they are.
std::array<CellPos, 10> PlaneCells(CellPos cockpit, int orientation);

// Counts and records the aircraft first, then fills its free cells on the board;
// true when all ten cells were on the board and free. A failed placement leaves the
// board changed. Refused (false, nothing changed) when the board already holds three
// aircraft or the orientation is outside 1..4.
bool PlacePlane(Board& board, CellPos cockpit, int orientation);

// Clears every on-board cell of the last recorded aircraft's shape and uncounts it.
void RemoveLastPlane(Board& board);

}  // namespace korvalis
