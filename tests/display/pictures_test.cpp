// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_fixture.h"
#include "picture_drawings.h"

namespace korvalis::testing {
namespace {

// Checks that LoadPicture turns numbers 1 to 14 into their 10 by 10 drawings, and numbers just or
// far outside that range into an empty grid.
int Count(const Grid& g) {
    int n = 0;
    for (uint8_t v : g) n += v;
    return n;
}

TEST(Pictures, EveryPictureDecodesToItsDrawing) {
    for (int n = 1; n <= 14; ++n) {
        const Grid g = LoadPicture(n);
        std::string got, want;
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 10; ++c) {
                // Count adds up the values, so it gives the number of set cells only while they
                // are 0 or 1.
                ASSERT_LE(g[CellIndex(c, r)], 1);
                got += g[CellIndex(c, r)] ? '#' : '.';
            }
            got += '\n';
            want += PictureDrawings[n - 1][r - 1] + '\n';
        }
        EXPECT_EQ(got, want) << "picture " << n;
    }
}

TEST(Pictures, CountsAndNumbersOutsideTheTable) {
    EXPECT_EQ(Count(LoadPicture(1)), 0);
    EXPECT_EQ(Count(LoadPicture(10)), 21);
    EXPECT_EQ(Count(LoadPicture(9)), 52);
    for (int n : {0, 15, -1, 255}) EXPECT_EQ(Count(LoadPicture(n)), 0) << n;
}

}  // namespace
}  // namespace korvalis::testing
