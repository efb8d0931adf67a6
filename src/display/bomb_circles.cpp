// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/bomb_circles.h"

#include <QPainter>
#include <algorithm>

namespace korvalis {

namespace {
constexpr QRgb Black = 0xFF000000, White = 0xFFFFFFFF, Inside = 0xFFFF0000;
constexpr int Pad = 8;  // room round the rectangle for the pen's width
constexpr int Band = 31;

QBrush Hatch() { return QBrush(Qt::white, Qt::DiagCrossPattern); }

void Ellipse(QPainter& p, const QBrush& brush, QRect rect) {
    QPen pen(Qt::black);
    pen.setWidth(5);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawEllipse(rect);
}
}  // namespace

BombCircles::BombCircles() = default;
BombCircles::~BombCircles() = default;
BombCircles::BombCircles(BombCircles&&) noexcept = default;

BombCircles& BombCircles::Shared() {
    static BombCircles circles = [] {
        BombCircles c;
        for (int n = 1; n <= Sizes; ++n) c.CircleOf(n);
        c.KnowHatch();
        return c;
    }();
    return circles;
}

void BombCircles::KnowHatch() {
    if (hatchKnown_) return;
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter(&tile).fillRect(tile.rect(), Hatch());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (tile.pixel(x, y) == White) hatch_[size_t(y)] |= uint8_t(1u << x);
    hatchKnown_ = true;
}

void BombCircles::DrawWithPainter(QImage& image, int cx, int cy, int n) {
    QPainter p(&image);
    // The hatch lines are white; the space between them stays transparent.
    Ellipse(p, Hatch(), QRect(cx - 3 * n, cy - 3 * n, 6 * n, 6 * n));
}

const BombCircles::Circle& BombCircles::CircleOf(int n) {
    std::unique_ptr<Circle>& slot = circles_[size_t(n)];
    if (slot) return *slot;
    slot = std::make_unique<Circle>();
    // Stroked once with a plain brush: black is pen, red is what the hatch covers.
    const int side = 6 * n + 2 * Pad;
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // In bands of 31 rows: Qt hands a fill of about a hundred spans or more to its
        // thread pool, whose hand-overs cost far more than the spans; a band has at
        // most three spans a row. A band cuts the spans off, it does not move them.
        QPainter p(&img);
        for (int top = 0; top < side; top += Band) {
            p.setClipRect(QRect(0, top, side, Band));
            Ellipse(p, QBrush(QColor::fromRgba(Inside)), QRect(Pad, Pad, 6 * n, 6 * n));
        }
    }
    for (int y = 0; y < side; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < side;) {
            const QRgb c = line[x];
            if (qAlpha(c) == 0) {
                ++x;
                continue;
            }
            // Only opaque black and red can be copied; anything at the image's edge
            // may have been cut off.
            if ((c != Black && c != Inside) || x == 0 || y == 0 || y == side - 1)
                slot->exact = false;
            int end = x;
            while (end < side && line[end] == c) ++end;
            if (end == side) slot->exact = false;
            (c == Black ? slot->pen : slot->inside)
                .push_back({int16_t(y - Pad), int16_t(x - Pad), int16_t(end - x)});
            x = end;
        }
    }
    return *slot;
}

void BombCircles::Draw(QImage& image, int cx, int cy, int n) {
    const bool plain32 =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    if (n < 1 || n > Sizes || !plain32) return DrawWithPainter(image, cx, cy, n);
    const Circle& circle = CircleOf(n);
    if (!circle.exact) return DrawWithPainter(image, cx, cy, n);
    KnowHatch();
    const int left = cx - 3 * n, top = cy - 3 * n, w = image.width(), h = image.height();
    uint8_t* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    // The runs cut off at the image's edges, as QPainter cuts the ellipse off.
    auto clip = [&](const PixelRun& r, int& y, int& x0, int& x1) {
        y = top + r.y;
        x0 = std::max(0, left + r.x);
        x1 = std::min(w, left + r.x + r.n);
        return y >= 0 && y < h && x0 < x1;
    };
    int y, x0, x1;
    for (const PixelRun& r : circle.inside) {
        if (!clip(r, y, x0, x1)) continue;
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        const unsigned cols = hatch_[size_t(y & 7)];
        for (int b = 0; b < 8; ++b) {
            if (!(cols >> b & 1u)) continue;
            for (int x = x0 + ((b - x0) & 7); x < x1; x += 8) line[x] = White;
        }
    }
    for (const PixelRun& r : circle.pen)
        if (clip(r, y, x0, x1))
            std::fill_n(reinterpret_cast<QRgb*>(bits + y * bpl) + x0, x1 - x0, Black);
}

}  // namespace korvalis
