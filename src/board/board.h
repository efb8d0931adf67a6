// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board: its cells, marks, aircraft, bombs, highlighted cell and status light,
// with the cell coordinates every other module uses to name a cell.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvalis {

// One cell: column 1..10 (A..J, left to right) and row 1..10 (top to bottom), each a
// signed byte; on the wire and in the aircraft list the column byte comes first.
// Column 0 / row 0 is the index strip on screen; the value 0,0 means no cell.
struct CellPos {
    int8_t col = 0;
    int8_t row = 0;
    friend bool operator==(CellPos a, CellPos b) = default;
    uint16_t packed() const {
        return static_cast<uint16_t>(static_cast<uint8_t>(col) | (static_cast<uint8_t>(row) << 8));
    }
};

inline constexpr CellPos NoCell{};

// Cockpit column, cockpit row, orientation 1..4.
struct PlaneSpot {
    int8_t col = 0;
    int8_t row = 0;
    uint8_t orientation = 0;
    CellPos cell() const { return CellPos{col, row}; }
    friend bool operator==(const PlaneSpot&, const PlaneSpot&) = default;
};

// Colours are stored with red in the lowest byte, green next, blue third.
inline constexpr uint32_t RGBValue(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
inline constexpr uint32_t LightYellow = RGBValue(255, 255, 0);
inline constexpr uint32_t LightRed = RGBValue(255, 0, 0);
inline constexpr uint32_t LightGreen = RGBValue(0, 128, 0);

// 100 bytes indexed column-major: (column-1)*10 + (row-1).
using Grid = std::array<uint8_t, 100>;

struct Board {
    Grid Cells{};
    Grid Marks{};
    std::array<PlaneSpot, 3> Planes{};
    uint8_t PlaneCount = 0;
    std::vector<CellPos> Shots;
    CellPos Highlight{};
    uint32_t CornerColour = 0;

    friend bool operator==(const Board&, const Board&) = default;
};

// The cell of a column and a row, each taken as it is; no check (see IsValidCell).
inline constexpr CellPos MakeCell(uint8_t col, uint8_t row) {
    return CellPos{static_cast<int8_t>(col), static_cast<int8_t>(row)};
}

inline constexpr bool IsValidCell(CellPos c) {
    return c.col >= 1 && c.col <= 10 && c.row >= 1 && c.row <= 10;
}

// Direction 1: column - distance, 2: row - distance, 3: column + distance,
// 4: row + distance; any other direction returns the cell. The one byte wraps.
CellPos StepCell(CellPos cell, int direction, uint8_t distance);

// (column-1)*10 + (row-1); callers pass column and row 1..10.
inline constexpr int CellIndex(int col, int row) { return (col - 1) * 10 + (row - 1); }
inline constexpr int CellIndex(CellPos c) { return CellIndex(c.col, c.row); }

void ClearBoard(Board& board);
bool IsShot(const Board& board, CellPos cell);
void AddShot(Board& board, CellPos cell);

// What a bomb on cell hits on a board: nothing, an aircraft's body, or a cockpit (of
// one of the board's Planes). The cell must be on the board.
enum class ShotHit { Water, Body, Cockpit };
ShotHit WhatShotHits(const Board& board, CellPos cell);

}  // namespace korvalis
