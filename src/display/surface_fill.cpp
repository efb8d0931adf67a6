// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/surface_fill.h"

namespace korvalis {

// A span fill: each entry is a run of the row above or below one already painted;
// the row is explored over that run, widened to the left and right as far as the
// old colour goes, and the runs it leaks into in either direction are pushed. Each
// pixel is read only a few times, which matters for the hundred small fills of
// every DrawBoard.
void SurfaceFill(QImage& image, int x, int y, QRgb from, QRgb to, FillStack& stack) {
    const int w = image.width(), h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    from |= 0xFF000000u;
    to |= 0xFF000000u;
    uint8_t* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    if (reinterpret_cast<QRgb*>(bits + y * bpl)[x] != from || from == to) return;

    stack.clear();
    auto push = [&](int yy, int l, int r, int dy) {
        if (yy + dy >= 0 && yy + dy < h) stack.push_back({yy, l, r, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const FillSpan s = stack.back();
        stack.pop_back();
        const int dy = s.dy, row = s.y + dy, x1 = s.left, x2 = s.right;
        QRgb* line = reinterpret_cast<QRgb*>(bits + row * bpl);
        int xx = x1;
        for (; xx >= 0 && line[xx] == from; --xx) line[xx] = to;
        // When the span's first pixel is not ours, go straight to looking for the
        // next one that is.
        bool skip = xx >= x1;
        int l = xx + 1;
        if (!skip) {
            if (l < x1) push(row, l, x1 - 1, -dy);  // leaks on the left
            xx = x1 + 1;
        }
        do {
            if (!skip) {
                for (; xx < w && line[xx] == from; ++xx) line[xx] = to;
                push(row, l, xx - 1, dy);
                if (xx > x2 + 1) push(row, x2 + 1, xx - 1, -dy);  // leaks on the right
            }
            skip = false;
            for (++xx; xx <= x2 && line[xx] != from; ++xx) {
            }
            l = xx;
        } while (xx <= x2);
    }
}

}  // namespace korvalis
