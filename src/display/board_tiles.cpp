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
    const int w = area.width(), h = area.height();
    // The copy lives in plain memory: the fills here are small and many, and an
    // image of their own for each would cost more than the fill.
    std::vector<QRgb> before(size_t(w) * size_t(h));
    const bool plain32 =
        img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
    for (int y = 0; y < h; ++y) {
        QRgb* row = before.data() + y * w;
        if (plain32)
            std::memcpy(row,
                        reinterpret_cast<const QRgb*>(img.constScanLine(area.y() + y)) + area.x(),
                        size_t(w) * sizeof(QRgb));
        else
            for (int x = 0; x < w; ++x) row[x] = img.pixel(area.x() + x, area.y() + y);
    }
    // An RGB32 image's pixels are opaque already; those of other formats are read
    // as pixel() gives them, as opaque as the fill's colours.
    if (img.format() != QImage::Format_RGB32)
        for (QRgb& p : before) p |= 0xFF000000u;
    std::vector<QRgb> after = before;
    QImage painted(reinterpret_cast<uchar*>(after.data()), w, h, w * int(sizeof(QRgb)),
                   QImage::Format_RGB32);
    FillStack stack;
    stack.reserve(64);
    runs.reserve(size_t(h) * 2);
    SurfaceFill(painted, start.x() - area.x(), start.y() - area.y(), from, from ^ 0x00FFFFFFu,
                stack);
    for (int y = 0; y < h; ++y) {
        const QRgb* was = before.data() + y * w;
        const QRgb* now = after.data() + y * w;
        if (std::memcmp(was, now, size_t(w) * sizeof(QRgb)) == 0) continue;
        for (int x = 0; x < w; ++x) {
            if (now[x] == was[x]) continue;
            const int ix = x + area.x(), iy = y + area.y();
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || ix < inside.left() ||
                ix > inside.right() || iy < inside.top() || iy > inside.bottom())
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

std::unique_ptr<BoardTiles::Look> BoardTiles::MakeLook(const Square& sheet, int markers) const {
    // The cell's square of the sheet with its markers, placed as the step-by-step
    // composition places them.
    auto look = std::make_unique<Look>();
    look->plain = sheet;
    auto put = [&](const QImage& src, int at) {
        const bool rgb32 = src.format() == QImage::Format_RGB32;
        for (int y = 0; y < src.height() && at + y < Side; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            QRgb* to = look->plain.data() + (at + y) * Side + at;
            for (int x = 0; x < src.width() && at + x < Side; ++x)
                to[x] = (rgb32 ? line[x] : src.pixel(x, y)) | 0xFF000000u;
        }
    };
    if (markers >= 3) put(select_, 0);
    if (markers % 3 == 1) put(marcaj_, 1);
    if (markers % 3 == 2) put(lovit_, 1);
    const QImage square(reinterpret_cast<const uchar*>(look->plain.data()), Side, Side,
                        Side * int(sizeof(QRgb)), QImage::Format_RGB32);
    const QRect all(0, 0, Side, Side);
    if (auto runs = FillRuns(square, QPoint(3, 3), White, all, all))
        look->fill = std::move(*runs);
    else
        look->leaks = true;
    return look;
}

void BoardTiles::Prepare() {
    if (prepared_ != Prepared::Not) return;
    prepared_ = Prepared::Failed;
    if (foaie_.size() != QSize(220, 220) || foaie_.depth() != 32) return;
    for (int i = 0; i < 100; ++i)
        if (!LookOf(i, 0)) return;
    for (int k = 1; k <= 10; ++k) {
        RegionOf(columnLabel_[size_t(k)], QPoint(20 * k + 1, 3), Yellow, QRect(20, 0, 200, 20),
                 QRect(0, 0, 220, 20));
        RegionOf(rowLabel_[size_t(k)], QPoint(3, 20 * k + 1), Yellow, QRect(0, 20, 20, 200),
                 QRect(0, 0, 20, 220));
    }
    RegionOf(corner_, QPoint(3, 3), foaie_.pixel(3, 3), QRect(0, 0, 20, 20), QRect(0, 0, 20, 20));
    prepared_ = Prepared::Yes;
}

BoardTiles::Look* BoardTiles::LookOf(int cellIndex, int markers) {
    uint8_t& cls = classOf_[size_t(cellIndex)];
    if (cls == Unknown) {
        // The cell's square of the sheet against the first square of each class.
        const int x0 = 20 * (cellIndex / 10 + 1), y0 = 20 * (cellIndex % 10 + 1);
        auto row = [&](int y) {
            return reinterpret_cast<const QRgb*>(foaie_.constScanLine(y0 + y)) + x0;
        };
        size_t k = 0;
        for (; k < classCells_.size(); ++k) {
            const int other = classCells_[k];
            const int ox = 20 * (other / 10 + 1), oy = 20 * (other % 10 + 1);
            int y = 0;
            while (y < Side &&
                   std::memcmp(row(y),
                               reinterpret_cast<const QRgb*>(foaie_.constScanLine(oy + y)) + ox,
                               Side * sizeof(QRgb)) == 0)
                ++y;
            if (y == Side) break;
        }
        if (k == classCells_.size()) {
            // Each class costs six looks: a sheet of many different squares is
            // composed step by step instead.
            constexpr size_t MaxClasses = 4;
            if (k == MaxClasses) return nullptr;
            Square sheet;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x)
                    sheet[size_t(y * Side + x)] = row(y)[x] | 0xFF000000u;
            classCells_.push_back(cellIndex);
            for (int m = 0; m < 6; ++m) looks_.push_back(MakeLook(sheet, m));
        }
        cls = uint8_t(k);
    }
    return looks_[size_t(cls) * 6 + size_t(markers)].get();
}

const std::optional<PixelRuns>& BoardTiles::RegionOf(Region& r, QPoint start, QRgb from,
                                                     QRect inside, QRect border) {
    if (!r.known) {
        // First within the start's square and the pixels round it: a fill that stays
        // there is the whole fill, and is found at a fraction of the cost.
        const QRect near =
            QRect(start.x() / Side * Side - 1, start.y() / Side * Side - 1, Side + 2, Side + 2) &
            border;
        r.runs = FillRuns(foaie_, start, from, inside, near);
        if (!r.runs) r.runs = FillRuns(foaie_, start, from, inside, border);
        r.known = true;
    }
    return r.runs;
}

bool BoardTiles::Compose(QImage& buf, const Board& board, const DisplayState& st) {
    if (foaie_.size() != QSize(220, 220) || buf.size() != foaie_.size() ||
        buf.format() != foaie_.format() || foaie_.depth() != 32)
        return false;
    Prepare();
    if (prepared_ == Prepared::Failed) return false;
    for (CellPos s : board.Shots)
        if (!IsValidCell(s)) return false;
    // Cockpits: on a cell, or starting outside the image where they paint nothing. One
    // on a label square or the corner paints nothing either when its fill starts on a
    // pixel that is not white (the rising aircraft pass the label row); else it goes
    // step by step. A highlight coloured white could make it white first.
    std::array<bool, 100> cockpit{};
    for (int i = 0; i < board.PlaneCount && i < 3; ++i) {
        const CellPos p = board.Planes[i].cell();
        if (IsValidCell(p)) {
            cockpit[size_t(CellIndex(p))] = true;
        } else if (p.col >= 0 && p.col <= 10 && p.row >= 0 && p.row <= 10) {
            const QRgb start = foaie_.pixel(20 * p.col + 3, 20 * p.row + 3);
            const bool whiteIndex = IsValidCell(board.Highlight) && ToQRgb(st.IndexColour) == White;
            if (start == White || (start == Yellow && whiteIndex)) return false;
        }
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
        Look* look = LookOf(i, markers);
        if (!look || look->leaks) return false;
        const QRgb* src = colour && !look->fill.empty() ? look->In(colour) : look->plain.data();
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
