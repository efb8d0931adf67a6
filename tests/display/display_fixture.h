// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A display over a scripted host, a recording player and fake controls, with the
// helpers the display tests share.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <vector>

#include "board/shapes.h"
#include "display/display.h"
#include "display/surface_fill.h"
#include "platform/resources.h"
#include "support/fake_controls.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"

namespace korvalis::testing {

inline QImage Bitmap(const char* name) {
    auto bytes = LoadResource("bitmap", name);
    if (!bytes) return {};
    return QImage::fromData(*bytes).convertToFormat(QImage::Format_RGB32);
}

// The plain four-neighbour flood, pixel by pixel, that the renderer's fills must agree
// with. Filling a colour with itself would never end: the caller keeps from != to.
inline void ReferenceFill(QImage& img, int x, int y, QRgb from, QRgb to) {
    std::vector<QPoint> todo{{x, y}};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!img.rect().contains(p) || img.pixel(p) != from) continue;
        img.setPixel(p, to);
        todo.insert(todo.end(),
                    {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

inline Board Cleared() {
    Board b;
    ClearBoard(b);
    return b;
}

// A board with something of everything on it: three aircraft, marks, shots, a
// highlighted cell and a red light.
inline Board Cluttered() {
    Board b = Cleared();
    PlacePlane(b, MakeCell(5, 5), 4);
    PlacePlane(b, MakeCell(2, 3), 3);
    PlacePlane(b, MakeCell(10, 8), 1);
    for (int c = 1; c <= 10; c += 3) b.Marks[CellIndex(c, 2)] = 1;
    for (int r = 1; r <= 10; ++r) AddShot(b, MakeCell(r, r));
    b.Highlight = MakeCell(6, 9);
    b.CornerColour = LightRed;
    return b;
}

class DisplayTest : public ::testing::Test {
protected:
    ScriptedHost host;
    Random random{12345};
    RecordingWavePlayer player;
    Sound sound{player};
    FakeControls controls;
    Display display{host, random, sound};

    // The image DrawBoard makes of board, drawn on a spare image without pumping.
    QImage Render(const Board& board) {
        BoardImage spare(false);
        display.DrawBoard(spare, board);
        return spare.image;
    }
    // The same for a cleared record holding only the picture.
    QImage RenderPicture(const Grid& picture) {
        Board b = Cleared();
        b.Cells = picture;
        return Render(b);
    }
};

}  // namespace korvalis::testing
