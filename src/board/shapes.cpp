// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/shapes.h"

namespace korvalis {

// Turns a cockpit and an orientation into ten cells, and puts those cells on a board or takes them
// off. ShapeFlags unpacks the orientation's mask, highest bit first, ShapeBox gives the corner
// where the walk starts, and PlaneCells pairs the two. PlacePlane and RemoveLastPlane both go
// through PlaneCells, so they agree on the cells.
std::array<bool, 20> ShapeFlags(int orientation) {
    std::array<bool, 20> flags{};
    if (!IsValidOrientation(orientation)) return flags;
    const uint32_t mask = PlaneShape[orientation - 1];
    for (int k = 0; k < 20; ++k) flags[k] = (mask >> (19 - k)) & 1u;
    return flags;
}

// The cockpit sits in the middle of one edge: at column 5, row 5, orientation 1 gives columns 2 to
// 5 and rows 3 to 7.
Box ShapeBox(CellPos c, int orientation) {
    auto s = [](int v) { return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)); };
    switch (orientation) {
        case 1:
            return {s(c.col - 3), s(c.row - 2), c.col, s(c.row + 2)};
        case 2:
            return {s(c.col - 2), s(c.row - 3), s(c.col + 2), c.row};
        case 3:
            return {c.col, s(c.row - 2), s(c.col + 3), s(c.row + 2)};
        case 4:
            return {s(c.col - 2), c.row, s(c.col + 2), s(c.row + 3)};
        default:
            return {c.col, c.row, c.col, c.row};
    }
}

// An invalid orientation yields ten copies of 0,0, which IsValidCell rejects.
std::array<CellPos, 10> PlaneCells(CellPos cockpit, int orientation) {
    std::array<CellPos, 10> cells{};
    if (!IsValidOrientation(orientation)) return cells;
    const auto flags = ShapeFlags(orientation);
    const Box box = ShapeBox(cockpit, orientation);
    // The box is walked as 4 x 5 or 5 x 4 cells whatever wrap the bounds took, so a
    // cockpit near the byte limits never makes the walk longer than 20 cells.
    const int width = (orientation == 1 || orientation == 3) ? 4 : 5;
    const int height = 20 / width;
    // k counts every box cell and must advance on skipped ones too, to stay in step with the mask;
    // n counts cells kept and ends at 10, since each mask has ten bits set.
    int k = 0, n = 0;
    for (int dc = 0; dc < width; ++dc) {
        for (int dr = 0; dr < height; ++dr, ++k) {
            if (!flags[k]) continue;
            cells[n++] = CellPos{static_cast<int8_t>(static_cast<uint8_t>(box.firstCol + dc)),
                                 static_cast<int8_t>(static_cast<uint8_t>(box.firstRow + dr))};
        }
    }
    return cells;
}

// With the cockpit at column 2, row 5 and orientation 1, four cells fall in columns -1 and 0: the
// other six are filled if free, the aircraft is counted and the result is false. RemoveLastPlane
// then takes it off again.
bool PlacePlane(Board& board, CellPos cockpit, int orientation) {
    if (board.PlaneCount >= 3 || !IsValidOrientation(orientation)) return false;
    board.Planes[board.PlaneCount] =
        PlaneSpot{cockpit.col, cockpit.row, static_cast<uint8_t>(orientation)};
    ++board.PlaneCount;
    bool result = true;
    for (CellPos cell : PlaneCells(cockpit, orientation)) {
        if (!IsValidCell(cell)) {
            result = false;
            continue;
        }
        uint8_t& entry = board.Cells[CellIndex(cell)];
        if (entry != 0) {
            result = false;
        } else {
            entry = 1;
        }
    }
    return result;
}

void RemoveLastPlane(Board& board) {
    if (board.PlaneCount == 0) return;
    const PlaneSpot& last = board.Planes[board.PlaneCount - 1];
    for (CellPos cell : PlaneCells(last.cell(), last.orientation)) {
        if (IsValidCell(cell)) board.Cells[CellIndex(cell)] = 0;
    }
    --board.PlaneCount;
}

}  // namespace korvalis
