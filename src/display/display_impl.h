// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the display keeps between calls: the loaded bitmaps, the off-screen buffer
// every DrawBoard composes in, and the fill's scratch stack.
#pragma once

#include <QImage>
#include <vector>

#include "display/board_tiles.h"
#include "display/bomb_circles.h"
#include "display/display.h"
#include "display/surface_fill.h"

namespace korvalis {

struct Display::Impl {
    QImage foaie, select, lovit, marcaj, target;
    QImage inchis;  // the curtain, read at its first frame
    QImage boardBuffer{220, 220, QImage::Format_RGB32};
    FillStack fillStack;
    BoardTiles tiles{foaie, select, marcaj, lovit};
    BombCircles& bombCircles = BombCircles::Shared();

    // Composes the image of board in boardBuffer (the steps before the copy): from
    // the squares' kept looks, or step by step when the board needs that.
    void Compose(const Aeroport& board, const DisplayState& state);
    void ComposeStepByStep(const Aeroport& board, const DisplayState& state);
    // Copies boardBuffer onto img.
    void ShowBuffer(QImage& img) const;
    uint64_t composes = 1;  // counts the boards boardBuffer has held; never 0
};

// Copies src onto dst with its top-left corner at (x, y), cut off at dst's edges.
// Both images are 32 bits a pixel.
void Blit(QImage& dst, const QImage& src, int x, int y);

// Loads a bitmap resource as a 32-bit image; a missing one comes out white.
QImage LoadBitmap(const char* name, int w, int h, bool alpha);

}  // namespace korvalis
