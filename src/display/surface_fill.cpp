#include "display/surface_fill.h"

namespace korvalis {

// A scanline fill: each seed is widened to its whole run of the old colour, the run
// is painted, and the runs above and below it give the next seeds.
void SurfaceFill(QImage& image, int x, int y, QRgb from, QRgb to,
                 std::vector<uint32_t>& scratch) {
    const int w = image.width(), h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    from |= 0xFF000000u;
    to |= 0xFF000000u;
    uint8_t* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + yy * bpl); };
    if (row(y)[x] != from || from == to) return;

    scratch.clear();
    scratch.push_back(uint32_t(y) << 16 | uint32_t(x));
    while (!scratch.empty()) {
        const uint32_t seed = scratch.back();
        scratch.pop_back();
        const int sy = int(seed >> 16), sx = int(seed & 0xFFFF);
        QRgb* line = row(sy);
        if (line[sx] != from) continue;
        int left = sx, right = sx;
        while (left > 0 && line[left - 1] == from) --left;
        while (right < w - 1 && line[right + 1] == from) ++right;
        for (int i = left; i <= right; ++i) line[i] = to;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                if (next[i] == from) {
                    if (!inRun) scratch.push_back(uint32_t(ny) << 16 | uint32_t(i));
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
}

}  // namespace korvalis
