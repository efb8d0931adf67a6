// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fourteen one-bit pictures the boards show between games.
#include <cstdint>

#include "display/display.h"

namespace korvalis {

namespace {

// Each picture is two halves of 50 bits: the first holds rows 1..5, the second rows
// 6..10; written from bit 49 down to bit 0 a half gives its rows top to bottom, each
// from column 1 to column 10.
struct PictureHalves {
    uint64_t top, bottom;
};

constexpr PictureHalves PictureTable[14] = {
    {0x0000000000000000, 0x0000000000000000},  // 1 empty board
    {0x0000002D14A1E0CC, 0x0000B47FACD2D084},  // 2..6 idle
    {0x00028552AB55E8CC, 0x0000CC5EAB552A85},
    {0x000030120B45E932, 0x000132D2EB5B3430},
    {0x0000302D14A120CC, 0x0000CC529328C679},
    {0x000102B35324C8CC, 0x0000CC4CA3112084},
    {0x0000303310252A11, 0x0002855293233030},  // 7..10 won
    {0x000004061FE7F8FC, 0x0000780C0300C078},
    {0x0000781A0581A058, 0x00006F177EDB77FF},
    {0x0000000009055158, 0x0001585509200000},
    {0x000000001045298A, 0x00018A5292400000},  // 11..14 lost
    {0x0000303310252A01, 0x0002315298633030},
    {0x0000407804031014, 0x00010E511C450100},
    {0x00000001886518A7, 0x0003C727C9F57FFF},
};

}  // namespace

Grid LoadPicture(int n) {
    Grid grid{};
    if (n < 1 || n > 14) return grid;
    uint64_t v = PictureTable[n - 1].bottom;
    for (int row = 10; row >= 1; --row) {
        if (row == 5) v = PictureTable[n - 1].top;
        for (int col = 10; col >= 1; --col) {
            grid[CellIndex(col, row)] = uint8_t(v & 1);
            v >>= 1;
        }
    }
    return grid;
}

}  // namespace korvalis
