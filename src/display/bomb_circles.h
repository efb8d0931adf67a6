// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The falling bomb's circle: an ellipse in a 5-pixel black pen, hatched inside with
// white diagonal crosses, as QPainter draws it. QPainter's wide pen is slow to
// stroke (it goes through the path stroker and Qt's thread pool every frame), so
// each of the thirty sizes is stroked once, on its own small image, and kept as
// runs of pen and of inside pixels; a frame then writes those runs and the hatch,
// whose crosses are fixed to the image's own pixel grid. The thirty sizes take about
// 2 ms to stroke, more than fifty frames: Shared() strokes them all once a process,
// when the first display is made, so no frame of a falling bomb waits for them.
#pragma once

#include <QImage>
#include <array>
#include <memory>

#include "display/board_tiles.h"

namespace korvalis {

class BombCircles {
public:
    BombCircles();
    ~BombCircles();
    BombCircles(BombCircles&&) noexcept;
    // One set for the process, every size made when it is first asked for.
    static BombCircles& Shared();
    // Draws the circle of size n (radius 3n) around (cx, cy) on image.
    void Draw(QImage& image, int cx, int cy, int n);
    // The same, drawn by QPainter each time.
    static void DrawWithPainter(QImage& image, int cx, int cy, int n);

    static constexpr int Sizes = 30;

private:
    struct Circle {
        bool exact = true;      // false: drawn by QPainter every time
        PixelRuns pen, inside;  // relative to the top-left of its rectangle
    };
    const Circle& CircleOf(int n);
    void KnowHatch();
    std::array<std::unique_ptr<Circle>, Sizes + 1> circles_;
    std::array<uint8_t, 8> hatch_{};  // per row (y mod 8), the hatched columns (x mod 8)
    bool hatchKnown_ = false;
};

}  // namespace korvalis
