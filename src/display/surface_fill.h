// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The surface flood fill the renderer colours the board with, and the conversion of
// the stored colour values (red in the lowest byte) to Qt's.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace korvalis {

// A stored colour (red lowest, then green, then blue) as an opaque QRgb.
inline constexpr QRgb ToQRgb(uint32_t v) {
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
// The other way round.
inline constexpr uint32_t FromQRgb(QRgb c) {
    return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16);
}

// One span of a row waiting to be explored by the fill.
struct FillSpan {
    int y, left, right, dy;
};
using FillStack = std::vector<FillSpan>;

// Paints with `to` every pixel of exactly the colour `from` that is connected to
// (x, y) through edge-adjacent pixels of that colour. Nothing happens when the start
// point lies outside the image or its pixel has another colour. The image must be
// Format_RGB32 or Format_ARGB32; `scratch` is reused between calls so a fill does
// not allocate.
void SurfaceFill(QImage& image, int x, int y, QRgb from, QRgb to, FillStack& scratch);

}  // namespace korvalis
