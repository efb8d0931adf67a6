// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/board_tiles.h"

#include <algorithm>
#include <cstring>

#include "display/display.h"
#include "display/surface_fill.h"

namespace korvalis {

namespace {
constexpr QRgb White = 0xFFFFFFFF, Yellow = 0xFFFFFF00;

void Paint(uint8_t* bits, qsizetype bpl, const PixelRuns& runs, QRgb colour) {
    for (const PixelRun& r : runs)
        std::fill_n(reinterpret_cast<QRgb*>(bits + r.y * bpl) + r.x, r.n, colour);
}
}  // namespace

std::optional<PixelRuns> FillRuns(const QImage& img, QPoint start, QRgb from, QRect inside,
                                  QRect border) {
    PixelRuns runs;
    if (!img.rect().contains(start) || img.pixel(start) != from) return runs;
    // Fill a copy of the bordering area with another colour: what changed is what the
    // fill paints. A fill reaching the copy's edge would go on beyond it.
    const QRect area = border & img.rect();
    if (!area.contains(start)) return std::nullopt;
    const QImage before = img.copy(area).convertToFormat(QImage::Format_RGB32);
    QImage painted = before;
    FillStack stack;
    SurfaceFill(painted, start.x() - area.x(), start.y() - area.y(), from, from ^ 0x00FFFFFFu,
                stack);
    const int w = area.width(), h = area.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const QRgb* now = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (now[x] == was[x]) continue;
            const int ix = x + area.x(), iy = y + area.y();
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || !inside.contains(ix, iy))
                return std::nullopt;
            if (!runs.empty() && runs.back().y == iy && runs.back().x + runs.back().n == ix)
                ++runs.back().n;
            else
                runs.push_back({int16_t(iy), int16_t(ix), 1});
        }
    }
    return runs;
}

BoardTiles::BoardTiles(const QImage& foaie, const QImage& select, const QImage& marcaj,
                       const QImage& lovit)
    : foaie_(foaie), select_(select), marcaj_(marcaj), lovit_(lovit) {}

BoardTiles::~BoardTiles() = default;

const QRgb* BoardTiles::Look::In(QRgb colour) {
    for (const Coloured& c : coloured)
        if (c.colour == colour) return c.pixels.data();
    // A handful of colours at a time (body, cockpit and a changed one); the oldest
    // makes room for a new one.
    constexpr size_t Kept = 4;
    if (coloured.size() < Kept) coloured.emplace_back();
    Coloured& c = coloured[nextSlot++ % coloured.size()];
    c.colour = colour;
    c.pixels = plain;
    for (const PixelRun& r : fill) std::fill_n(c.pixels.data() + r.y * Side + r.x, r.n, colour);
    return c.pixels.data();
}

BoardTiles::Look& BoardTiles::LookOf(int cellIndex, int markers) {
    Look*& slot = lookOf_[size_t(cellIndex) * 6 + size_t(markers)];
    if (slot) return *slot;
    // The cell's square of the sheet with its markers, placed as the step-by-step
    // composition places them.
    QImage square = foaie_.copy(20 * (cellIndex / 10 + 1), 20 * (cellIndex % 10 + 1), Side, Side)
                        .convertToFormat(QImage::Format_RGB32);
    auto put = [&](const QImage& src, int at) {
        for (int y = 0; y < src.height() && at + y < Side; ++y)
            for (int x = 0; x < src.width() && at + x < Side; ++x)
                square.setPixel(at + x, at + y, src.pixel(x, y));
    };
    if (markers >= 3) put(select_, 0);
    if (markers % 3 == 1) put(marcaj_, 1);
    if (markers % 3 == 2) put(lovit_, 1);
    Square plain;
    for (int y = 0; y < Side; ++y)
        std::memcpy(plain.data() + y * Side, square.constScanLine(y), Side * sizeof(QRgb));
    for (const auto& look : looks_)
        if (look->plain == plain) return *(slot = look.get());
    auto look = std::make_unique<Look>();
    look->plain = plain;
    const QRect all(0, 0, Side, Side);
    if (auto runs = FillRuns(square, QPoint(3, 3), White, all, all))
        look->fill = std::move(*runs);
    else
        look->leaks = true;
    looks_.push_back(std::move(look));
    return *(slot = looks_.back().get());
}

const std::optional<PixelRuns>& BoardTiles::RegionOf(Region& r, QPoint start, QRgb from,
                                                     QRect inside, QRect border) {
    if (!r.known) {
        r.runs = FillRuns(foaie_, start, from, inside, border);
        r.known = true;
    }
    return r.runs;
}

bool BoardTiles::Compose(QImage& buf, const Aeroport& board, const DisplayState& st) {
    if (foaie_.size() != QSize(220, 220) || buf.size() != foaie_.size() ||
        buf.format() != foaie_.format() || foaie_.depth() != 32)
        return false;
    for (CellPos s : board.Shots)
        if (!IsValidCell(s)) return false;
    // Cockpits: on a cell, or starting outside the image where they paint nothing. One
    // on a label square goes step by step.
    std::array<bool, 100> cockpit{};
    for (int i = 0; i < board.PlaneCount && i < 3; ++i) {
        const CellPos p = board.Planes[i].cell();
        if (IsValidCell(p))
            cockpit[size_t(CellIndex(p))] = true;
        else if (p.col >= 0 && p.col <= 10 && p.row >= 0 && p.row <= 10)
            return false;
    }

    uint8_t* bits = buf.bits();
    const qsizetype bpl = buf.bytesPerLine();
    std::memcpy(bits, foaie_.constBits(), size_t(foaie_.sizeInBytes()));

    // The label squares first, as the step-by-step composition fills them before any
    // cell: each stays inside its strip and off the corner.
    int highlighted = -1;
    if (IsValidCell(board.Highlight)) {
        const int c = board.Highlight.col, r = board.Highlight.row;
        highlighted = CellIndex(board.Highlight);
        const auto& column = RegionOf(columnLabel_[size_t(c)], QPoint(20 * c + 1, 3), Yellow,
                                      QRect(20, 0, 200, 20), QRect(0, 0, 220, 20));
        const auto& row = RegionOf(rowLabel_[size_t(r)], QPoint(3, 20 * r + 1), Yellow,
                                   QRect(0, 20, 20, 200), QRect(0, 0, 20, 220));
        if (!column || !row) return false;
        Paint(bits, bpl, *column, ToQRgb(st.IndexColour));
        Paint(bits, bpl, *row, ToQRgb(st.IndexColour));
    }

    std::array<bool, 100> shot{};
    for (CellPos s : board.Shots) shot[size_t(CellIndex(s))] = true;
    // A cockpit takes its colour unless that is white (a white fill changes nothing
    // and leaves the cell to the body pass); a body cell takes the body colour.
    const QRgb cockpitColour = ToQRgb(st.CockpitColour), bodyColour = ToQRgb(st.BodyColour);
    for (int i = 0; i < 100; ++i) {
        const int markers = (i == highlighted ? 3 : 0) + (shot[size_t(i)]          ? 2
                                                          : board.Marks[size_t(i)] ? 1
                                                                                   : 0);
        QRgb colour = 0;
        if (cockpit[size_t(i)] && cockpitColour != White)
            colour = cockpitColour;
        else if (board.Cells[size_t(i)] && bodyColour != White)
            colour = bodyColour;
        if (markers == 0 && colour == 0) continue;
        Look& look = LookOf(i, markers);
        if (look.leaks) return false;
        const QRgb* src = colour && !look.fill.empty() ? look.In(colour) : look.plain.data();
        uint8_t* dst = bits + (20 * (i % 10 + 1)) * bpl + 20 * (i / 10 + 1) * sizeof(QRgb);
        for (int y = 0; y < Side; ++y, dst += bpl, src += Side)
            std::memcpy(dst, src, Side * sizeof(QRgb));
    }

    // The corner last; nothing before it touched its square.
    const QRgb cornerFrom = foaie_.pixel(3, 3);
    const auto& corner =
        RegionOf(corner_, QPoint(3, 3), cornerFrom, QRect(0, 0, 20, 20), QRect(0, 0, 20, 20));
    if (!corner) return false;
    Paint(bits, bpl, *corner, ToQRgb(board.CornerColour));
    return true;
}

}  // namespace korvalis
