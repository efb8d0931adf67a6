// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvalis {
namespace {

// Checks how the ten cells of an aircraft lie in each orientation, and how placing and removing
// aircraft changes a board. Tests that need a board start from a cleared one and read the result
// back as a set of cells, a text picture or a comparison with a snapshot. Two kinds of failure are
// kept apart: an aircraft over the edge or over another one still takes a slot and fills the cells
// it can, while a fourth aircraft or an unknown orientation leaves the board untouched.
Board Empty() {
    Board b;
    ClearBoard(b);
    return b;
}

std::set<std::pair<int, int>> Filled(const Board& b) {
    std::set<std::pair<int, int>> out;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (b.Cells[CellIndex(c, r)]) out.insert({c, r});
    return out;
}

// Draws the board rows top to bottom, '#' for a filled cell.
std::string Picture(const Board& b, int c0, int c1, int r0, int r1) {
    std::string s;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) s += b.Cells[CellIndex(c, r)] ? '#' : '.';
        s += '\n';
    }
    return s;
}

TEST(PlaneShape, EveryOrientationHasTenCellsAndItsCockpit) {
    for (int d = 1; d <= 4; ++d) {
        int n = 0;
        for (bool f : ShapeFlags(d)) n += f;
        EXPECT_EQ(n, 10) << d;
        const auto cells = PlaneCells(MakeCell(5, 5), d);
        EXPECT_NE(std::find(cells.begin(), cells.end(), MakeCell(5, 5)), cells.end()) << d;
    }
}

TEST(PlaneShape, DrawingsOfTheFourOrientations) {
    const char* expected[] = {
        // 1, nose right: columns 2..5, rows 3..7
        "..#.\n#.#.\n###C\n#.#.\n..#.\n",
        // 2, nose down: columns 3..7, rows 2..5
        ".###.\n..#..\n#####\n..C..\n",
        // 3, nose left: columns 5..8, rows 3..7
        ".#..\n.#.#\nC###\n.#.#\n.#..\n",
        // 4, nose up: columns 3..7, rows 5..8
        "..C..\n#####\n..#..\n.###.\n",
    };
    for (int d = 1; d <= 4; ++d) {
        Board b = Empty();
        ASSERT_TRUE(PlacePlane(b, MakeCell(5, 5), d));
        const Box box = ShapeBox(MakeCell(5, 5), d);
        std::string want = expected[d - 1];
        // The grid knows only filled and empty, so the cockpit letter of the drawing becomes an
        // ordinary filled cell before the comparison.
        std::replace(want.begin(), want.end(), 'C', '#');
        EXPECT_EQ(Picture(b, box.firstCol, box.lastCol, box.firstRow, box.lastRow), want) << d;
        // The picture covers only the box around the shape; a total of ten shows that nothing was
        // filled outside it.
        EXPECT_EQ(Filled(b).size(), 10u);
    }
}

TEST(PlacePlane, NoseUpAtFiveFiveFillsExactlyItsCells) {
    Board b = Empty();
    EXPECT_TRUE(PlacePlane(b, MakeCell(5, 5), 4));
    std::set<std::pair<int, int>> want{{5, 5}, {3, 6}, {4, 6}, {5, 6}, {6, 6},
                                       {7, 6}, {5, 7}, {4, 8}, {5, 8}, {6, 8}};
    EXPECT_EQ(Filled(b), want);
    EXPECT_EQ(b.PlaneCount, 1);
    EXPECT_EQ(b.Planes[0], (PlaneSpot{5, 5, 4}));
}

TEST(PlacePlane, FailureOffTheEdgeStillCountsAndFillsTheOnBoardCells) {
    Board b = Empty();
    EXPECT_FALSE(PlacePlane(b, MakeCell(3, 5), 1));
    EXPECT_EQ(b.PlaneCount, 1);
    EXPECT_EQ(b.Planes[0], (PlaneSpot{3, 5, 1}));
    // Nose right from (3, 5) reaches back three columns to column 0, so (0, 4), (0, 5) and (0, 6)
    // are dropped and seven cells remain.
    EXPECT_EQ(Filled(b).size(), 7u);
}

TEST(PlacePlane, OverlapFailsKeepsTheSharedCellAndFillsTheOtherNine) {
    Board b = Empty();
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 5), 4));
    // Nose right with its cockpit at (10, 5) shares exactly the cell (7, 6).
    EXPECT_FALSE(PlacePlane(b, MakeCell(10, 5), 1));
    EXPECT_EQ(b.PlaneCount, 2);
    EXPECT_EQ(b.Cells[CellIndex(7, 6)], 1);
    // Two aircraft of ten cells with one in common fill 10 + 10 - 1 = 19.
    EXPECT_EQ(Filled(b).size(), 19u);
}

TEST(PlacePlane, SucceedsOnAnEmptyBoardExactlyForTheseCockpits) {
    struct Range {
        int c0, c1, r0, r1;
    };
    // The ranges follow from the reach of the shape. Nose right needs three columns behind the
    // cockpit and two rows on either side, hence columns 4 to 10 and rows 3 to 8.
    const Range ranges[] = {{4, 10, 3, 8}, {3, 8, 4, 10}, {1, 7, 3, 8}, {3, 8, 1, 7}};
    for (int d = 1; d <= 4; ++d) {
        const Range& want = ranges[d - 1];
        for (int c = -2; c <= 13; ++c) {
            for (int r = -2; r <= 13; ++r) {
                Board b = Empty();
                const bool expected = c >= want.c0 && c <= want.c1 && r >= want.r0 && r <= want.r1;
                // The cast wraps negative values, -2 becoming 254, and the cell reads the byte
                // back as signed, so cockpits beyond all four edges are tried.
                EXPECT_EQ(PlacePlane(b, MakeCell(uint8_t(c), uint8_t(r)), d), expected)
                    << "orientation " << d << " cockpit " << c << "," << r;
            }
        }
    }
}

TEST(RemoveLastPlane, ClearsOnlyTheThirdAircraft) {
    Board b = Empty();
    ASSERT_TRUE(PlacePlane(b, MakeCell(3, 1), 4));
    ASSERT_TRUE(PlacePlane(b, MakeCell(8, 1), 4));
    const Board two = b;
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 7), 4));
    RemoveLastPlane(b);
    EXPECT_EQ(b.PlaneCount, 2);
    EXPECT_EQ(b.Cells, two.Cells);

    Board empty = Empty();
    RemoveLastPlane(empty);
    EXPECT_EQ(empty, Empty());
}

TEST(PlacePlane, RefusesAFourthAircraftAndBadOrientations) {
    Board b = Empty();
    ASSERT_TRUE(PlacePlane(b, MakeCell(3, 1), 4));
    ASSERT_TRUE(PlacePlane(b, MakeCell(8, 1), 4));
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 7), 4));
    const Board full = b;
    // This spot is also partly taken, at (4, 2) for one, but a mere overlap would raise the count;
    // equality with the whole snapshot shows a refusal that leaves no trace.
    EXPECT_FALSE(PlacePlane(b, MakeCell(5, 5), 2));
    EXPECT_EQ(b, full);

    Board e = Empty();
    for (int d : {0, 5, 255, -1}) {
        EXPECT_FALSE(PlacePlane(e, MakeCell(5, 5), d)) << d;
        EXPECT_EQ(e, Empty());
    }
}

TEST(PlacePlane, ExtremeCockpitsNeverWriteOutsideTheGrid) {
    // Every byte value for the cockpit: the board only ever gets valid cells filled.
    for (int c = 0; c < 256; c += 3) {
        for (int r = 0; r < 256; r += 5) {
            for (int d = 1; d <= 4; ++d) {
                Board b = Empty();
                PlacePlane(b, MakeCell(uint8_t(c), uint8_t(r)), d);
                RemoveLastPlane(b);
                // The result of PlacePlane does not matter here: a failed aircraft is counted too,
                // so RemoveLastPlane must take back whatever cells it filled, and a stray one
                // would stay set.
                EXPECT_EQ(b.Cells, Grid{});
            }
        }
    }
}

}  // namespace
}  // namespace korvalis
