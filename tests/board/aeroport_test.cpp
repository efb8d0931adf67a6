// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/shapes.h"

namespace korvalis {
namespace {

// Checks the primitives the rest of the board code builds on: a cell made of two signed bytes, its
// steps in four directions, its index in the grid, and the board record with its shots and
// aircraft. Building a cell and judging it are separate matters, so a cell may be made or stepped
// off the board and IsValidCell only then tells. A board goes through ClearBoard before it is
// examined, and shots are classified against an aircraft put there by PlacePlane.
TEST(CellPos, NoCellAndOffBoardValuesAreNotValid) {
    EXPECT_EQ(MakeCell(0, 0), NoCell);
    EXPECT_EQ(MakeCell(0, 0).packed(), 0);
    // The column is the low byte and the row the high one, so 3 and 7 give 0x0703.
    EXPECT_EQ(MakeCell(3, 7).packed(), 0x0703);
    struct Case {
        uint8_t col, row;
        bool valid;
    };
    const Case cases[] = {{0, 0, false},   {1, 1, true},    {10, 10, true},
                          {11, 5, false},  {5, 11, false},  {0, 5, false},
                          {200, 5, false}, {5, 128, false}, {255, 255, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsValidCell(MakeCell(c.col, c.row)), c.valid) << int(c.col) << "," << int(c.row);
}

TEST(CellPos, StepCellMovesOneByteAndWraps) {
    // Directions 1 to 4 are left, up, right and down; other values, here 0 and 5, leave the cell
    // where it was.
    EXPECT_EQ(StepCell(MakeCell(10, 4), 3, 1), MakeCell(11, 4));
    EXPECT_FALSE(IsValidCell(StepCell(MakeCell(10, 4), 3, 1)));
    const CellPos up = StepCell(MakeCell(4, 1), 2, 3);
    EXPECT_EQ(up.row, -2);
    EXPECT_EQ(up.col, 4);
    EXPECT_FALSE(IsValidCell(up));
    EXPECT_EQ(StepCell(MakeCell(1, 5), 1, 2).col, -1);
    EXPECT_EQ(StepCell(MakeCell(4, 4), 4, 2), MakeCell(4, 6));
    EXPECT_EQ(StepCell(MakeCell(4, 4), 0, 2), MakeCell(4, 4));
    EXPECT_EQ(StepCell(MakeCell(4, 4), 5, 2), MakeCell(4, 4));
    // The byte wraps modulo 256: column 127 + 1 is -128.
    EXPECT_EQ(StepCell(MakeCell(127, 1), 3, 1).col, -128);
}

TEST(CellPos, GridIndexIsColumnMajor) {
    // The index is (column - 1) * 10 + (row - 1).
    EXPECT_EQ(CellIndex(2, 1), 10);
    EXPECT_EQ(CellIndex(1, 2), 1);
    EXPECT_EQ(CellIndex(10, 10), 99);
}

TEST(Board, ClearBoardEmptiesEverythingAndLightsYellow) {
    Board b;
    b.Cells[5] = 1;
    b.Marks[7] = 1;
    b.PlaneCount = 2;
    b.Planes[0] = {3, 3, 2};
    b.Shots = {MakeCell(1, 1), MakeCell(2, 2)};
    b.Highlight = MakeCell(4, 4);
    b.CornerColour = LightRed;
    ClearBoard(b);
    EXPECT_TRUE(b.Shots.empty());
    EXPECT_EQ(b.PlaneCount, 0);
    EXPECT_EQ(b.Highlight, NoCell);
    EXPECT_EQ(b.CornerColour, LightYellow);
    EXPECT_EQ(b.Cells, Grid{});
    EXPECT_EQ(b.Marks, Grid{});
    EXPECT_EQ(b.Planes[0], PlaneSpot{});
}

TEST(Board, ShotsAreFoundByColumnAndRow) {
    Board b;
    ClearBoard(b);
    EXPECT_FALSE(IsShot(b, MakeCell(4, 7)));
    AddShot(b, MakeCell(4, 7));
    EXPECT_TRUE(IsShot(b, MakeCell(4, 7)));
    // The mirrored cell would be found if the lookup mixed up column and row.
    EXPECT_FALSE(IsShot(b, MakeCell(7, 4)));
}

TEST(Board, CopiesAreIndependent) {
    Board a;
    ClearBoard(a);
    AddShot(a, MakeCell(1, 1));
    Board b = a;
    AddShot(b, MakeCell(2, 2));
    b.Cells[0] = 1;
    EXPECT_EQ(a.Shots.size(), 1u);
    EXPECT_EQ(a.Cells[0], 0);
}

// One aircraft nose up with its cockpit at (5, 3): the cockpit, a wing tip, the
// tail, water beside it; a plane slot not yet used names no cell.
TEST(Board, WhatAShotHits) {
    Board b;
    ClearBoard(b);
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 3), 4));
    struct Case {
        uint8_t col, row;
        ShotHit hit;
    };
    // (3, 4) is the left wing tip and (5, 6) the middle of the tail; (6, 3) lies level with the
    // cockpit but outside the shape.
    const Case cases[] = {{5, 3, ShotHit::Cockpit}, {3, 4, ShotHit::Body},
                          {5, 6, ShotHit::Body},    {1, 1, ShotHit::Water},
                          {6, 3, ShotHit::Water},   {10, 10, ShotHit::Water}};
    for (const Case& c : cases)
        EXPECT_EQ(WhatShotHits(b, MakeCell(c.col, c.row)), c.hit)
            << int(c.col) << "," << int(c.row);
}

}  // namespace
}  // namespace korvalis
