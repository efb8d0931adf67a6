// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast composition of a board: every fill the renderer makes stays inside one
// 20 x 20 square of the sheet (a cell, a label or the corner), so each square's
// final look is worked out once and then copied. What a square looks like depends
// only on its square of the sheet, its markers and its colour. Squares of the sheet
// that are alike share their looks: the six looks (markers) of each kind of square
// and every label's fill are made once, before the first composition (Prepare), so
// no frame meets a look it has to make; a colour is put on a look the first time it
// is asked for, which costs one square.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/board.h"

namespace korvalis {

struct DisplayState;

// A run of n pixels of row y from column x on.
struct PixelRun {
    int16_t y, x, n;
};
using PixelRuns = std::vector<PixelRun>;

// The pixels a fill from `start` of colour `from` paints in img, as runs, when they
// lie inside `inside` and every pixel bordering them inside `border`; nothing when
// the fill would reach further. A start pixel of another colour paints no pixels.
std::optional<PixelRuns> FillRuns(const QImage& img, QPoint start, QRgb from, QRect inside,
                                  QRect border);

class BoardTiles {
public:
    // The bitmaps stay owned by the caller and must outlive this.
    BoardTiles(const QImage& foaie, const QImage& select, const QImage& marcaj,
               const QImage& lovit);
    ~BoardTiles();

    // Composes board into buf (a 220 x 220 32-bit image) exactly as the step-by-step
    // composition does. False when the board holds something the squares cannot
    // show on their own (a shot or a cockpit on a label, a fill that leaks); buf then
    // holds anything and the caller composes step by step.
    bool Compose(QImage& buf, const Board& board, const DisplayState& st);
    // Sorts the cells into kinds of square, makes their looks and works out every
    // label's fill and the corner's, once; the first Compose does it when this was
    // not called. The display calls it when it is made, so no frame waits for it.
    void Prepare();

private:
    static constexpr int Side = 20, Area = Side * Side;
    using Square = std::array<QRgb, Area>;
    // A cell with its markers before it is coloured, and the same coloured.
    struct Look {
        Square plain;
        bool leaks = false;  // its fill reaches the square's edge
        PixelRuns fill;      // what the fill from (3, 3) paints
        struct Coloured {
            QRgb colour;
            Square pixels;
        };
        std::vector<Coloured> coloured;  // the latest few colours
        unsigned nextSlot = 0;
        const QRgb* In(QRgb colour);
    };
    // Markers: 0 none, 1 marcaj, 2 lovit; plus 3 when highlighted. Nothing when the
    // sheet has too many kinds of cell square.
    Look* LookOf(int cellIndex, int markers);
    std::unique_ptr<Look> MakeLook(const Square& sheet, int markers) const;
    // A label's or the corner's fill, worked out on the sheet the first time.
    struct Region {
        bool known = false;
        std::optional<PixelRuns> runs;  // nothing when it leaks
    };
    const std::optional<PixelRuns>& RegionOf(Region& r, QPoint start, QRgb from, QRect inside,
                                             QRect border);

    const QImage &foaie_, &select_, &marcaj_, &lovit_;
    enum class Prepared { Not, Yes, Failed } prepared_ = Prepared::Not;
    // Cells whose squares of the sheet are alike form a class; a class's six looks are
    // made when it gets its first cell.
    static constexpr uint8_t Unknown = 0xFF;
    std::array<uint8_t, 100> classOf_ = MakeUnknown();
    static constexpr std::array<uint8_t, 100> MakeUnknown() {
        std::array<uint8_t, 100> a{};
        a.fill(Unknown);
        return a;
    }
    std::vector<int> classCells_;               // the first cell of each class
    std::vector<std::unique_ptr<Look>> looks_;  // per class, its six looks
    std::array<Region, 11> columnLabel_, rowLabel_;
    Region corner_;
};

}  // namespace korvalis
