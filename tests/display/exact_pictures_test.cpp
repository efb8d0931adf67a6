// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of board drawn to the pixel: fixed boards against the pictures the
// renderer has always made, and random boards against a plain composition that
// copies and floods pixel by pixel.
#include <QCryptographicHash>
#include <QPainter>

#include "board/shapes.h"
#include "display/bomb_circles.h"
#include "display_fixture.h"

namespace korvalis::testing {
namespace {

std::string PixelHash(const QImage& img) {
    // Hashing one fixed format makes the result depend on the pixels alone. Rows are added one at
    // a time, width * 4 bytes each, so padding at the end of a scan line never gets in. The first
    // 16 hex digits are kept.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return h.result().toHex().left(16).toStdString();
}

// The plain composition: the same steps as the renderer, each pixel copied and
// flooded on its own.
class PlainComposer {
public:
    // Bitmap converts to RGB32, so the pixels read back with full alpha and can be compared with
    // constants such as 0xFFFFFF00.
    PlainComposer()
        : foaie(Bitmap("FOAIE")),
          select(Bitmap("SELECT")),
          lovit(Bitmap("LOVIT")),
          marcaj(Bitmap("MARCAJ")) {}

    QImage Draw(const Board& b, const DisplayState& st) const {
        QImage img = foaie;
        if (IsValidCell(b.Highlight)) {
            const int c = b.Highlight.col, r = b.Highlight.row;
            Put(img, select, 20 * c, 20 * r);
            Flood(img, 20 * c + 1, 3, 0xFFFFFF00, ToQRgb(st.IndexColour));
            Flood(img, 3, 20 * r + 1, 0xFFFFFF00, ToQRgb(st.IndexColour));
        }
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.Marks[CellIndex(c, r)] && !IsShot(b, MakeCell(c, r)))
                    Put(img, marcaj, 20 * c + 1, 20 * r + 1);
        for (CellPos s : b.Shots) Put(img, lovit, 20 * s.col + 1, 20 * s.row + 1);
        for (int i = 0; i < b.PlaneCount && i < 3; ++i)
            Flood(img, 20 * b.Planes[i].col + 3, 20 * b.Planes[i].row + 3, 0xFFFFFFFF,
                  ToQRgb(st.CockpitColour));
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.Cells[CellIndex(c, r)])
                    Flood(img, 20 * c + 3, 20 * r + 3, 0xFFFFFFFF, ToQRgb(st.BodyColour));
        Flood(img, 3, 3, img.pixel(3, 3), ToQRgb(b.CornerColour));
        return img;
    }

private:
    static void Put(QImage& img, const QImage& src, int x, int y) {
        for (int yy = 0; yy < src.height(); ++yy)
            for (int xx = 0; xx < src.width(); ++xx)
                if (img.rect().contains(x + xx, y + yy))
                    img.setPixel(x + xx, y + yy, src.pixel(xx, yy));
    }
    static void Flood(QImage& img, int x, int y, QRgb from, QRgb to) {
        // ReferenceFill would loop for ever on equal colours. This happens in the random boards,
        // for instance with a white BodyColour.
        if (from != to) ReferenceFill(img, x, y, from, to);
    }
    QImage foaie, select, lovit, marcaj;
};

Board ThreePlanes() {
    Board b = Cleared();
    PlacePlane(b, MakeCell(3, 1), 4);
    PlacePlane(b, MakeCell(8, 1), 4);
    PlacePlane(b, MakeCell(5, 6), 4);
    return b;
}

// Three aircraft, 60 shots, 20 marks and a highlighted cell.
Board Busy() {
    Board b = ThreePlanes();
    for (int i = 0; i < 100 && b.Shots.size() < 60; ++i)
        if (i % 5 != 4) AddShot(b, MakeCell(1 + (i * 7) % 10, 1 + i / 10));
    int marks = 0;
    for (int i = 0; i < 100 && marks < 20; ++i) {
        const CellPos cell = MakeCell(1 + i / 10, 1 + i % 10);
        if (!IsShot(b, cell)) {
            b.Marks[CellIndex(cell)] = 1;
            ++marks;
        }
    }
    b.Highlight = MakeCell(6, 7);
    b.CornerColour = LightGreen;
    return b;
}

// Every cell coloured, the three cockpits among them, a highlighted cell.
Board Full() {
    Board b = ThreePlanes();
    b.Cells.fill(1);
    b.Highlight = MakeCell(2, 9);
    b.CornerColour = LightRed;
    return b;
}

// Three aircraft and every cell bombed.
Board AllBombed() {
    Board b = ThreePlanes();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) AddShot(b, MakeCell(c, r));
    b.Marks.fill(1);
    return b;
}

TEST_F(DisplayTest, EveryKindOfBoardKeepsItsPicture) {
    const struct {
        const char* name;
        Board board;
        const char* hash;
    } cases[] = {
        {"empty", Cleared(), "a3b1c90201497581"},
        {"busy", Busy(), "ae919a7d200bf6ff"},
        {"full", Full(), "f33bb372b33ce2f3"},
        {"all bombed", AllBombed(), "b6879143ed059cf4"},
        {"cluttered", Cluttered(), "574b9e575b76bc5d"},
    };
    const PlainComposer plain;
    for (const auto& c : cases) {
        const QImage img = Render(c.board);
        EXPECT_EQ(PixelHash(img), c.hash) << c.name;
        EXPECT_EQ(img, plain.Draw(c.board, display.state)) << c.name;
    }
    std::string pictures;
    for (int n = 1; n <= 14; ++n) pictures += PixelHash(RenderPicture(LoadPicture(n))) + " ";
    EXPECT_EQ(
        pictures,
        "a3b1c90201497581 bae2136fafe96ef6 609317fb43ec510e 9fa35dc2426ab748 2e630608c12eedb0 "
        "dfc76d87a72c0117 d0e9c4e41d5c3ea1 9e1648f2dffcb8c7 4eeae1406a8117c1 7773ae929bd3aea6 "
        "9aa622d093c97d21 ed5a94f3b98c2e69 0977a4621559671c 4730464669a76fd4 ");
}

// Cockpits on the label squares, as the rising aircraft place them: their fill starts
// on a label's yellow and paints nothing, unless a highlight coloured white made that
// yellow white first; then it paints the label in the cockpit colour.
TEST_F(DisplayTest, CockpitsOnTheLabelsMatchThePlainComposition) {
    const PlainComposer plain;
    struct Case {
        CellPos cockpit, highlight;
        uint32_t index;
    };
    const uint32_t white = RGBValue(255, 255, 255), cyan = RGBValue(0, 255, 255);
    const Case cases[] = {{{3, 0}, {}, cyan},      {{0, 4}, {}, cyan},
                          {{3, 0}, {3, 5}, cyan},  {{3, 0}, {3, 5}, white},
                          {{0, 4}, {6, 4}, white}, {{8, 0}, {3, 5}, white},
                          {{0, 0}, {2, 2}, white}, {{10, 0}, {10, 10}, white}};
    for (const Case& c : cases) {
        display.state.IndexColour = c.index;
        display.state.CockpitColour = RGBValue(255, 0, 0);
        Board b = Cleared();
        b.PlaneCount = 1;
        b.Planes[0] = PlaneSpot{c.cockpit.col, c.cockpit.row, 1};
        b.Highlight = c.highlight;
        ASSERT_EQ(Render(b), plain.Draw(b, display.state))
            << int(c.cockpit.col) << "," << int(c.cockpit.row) << " highlight "
            << int(c.highlight.col) << "," << int(c.highlight.row);
    }
}

TEST_F(DisplayTest, RandomBoardsMatchThePlainComposition) {
    // Colours that are white, yellow or alike on purpose, records with aircraft,
    // shots and highlights off the board and on its labels.
    const uint32_t colours[] = {RGBValue(255, 255, 255), RGBValue(255, 255, 0), RGBValue(0, 128, 0),
                                RGBValue(255, 0, 0),     RGBValue(0, 255, 255), RGBValue(0, 0, 0)};
    const PlainComposer plain;
    Random rnd(7);
    auto coord = [&] { return int8_t(rnd(10) == 0 ? int(rnd(14)) - 2 : 1 + int(rnd(10))); };
    for (int round = 0; round < 150; ++round) {
        display.state.BodyColour = colours[rnd(6)];
        display.state.CockpitColour = colours[rnd(6)];
        display.state.IndexColour = colours[rnd(6)];
        Board b = Cleared();
        for (int i = 0; i < 3; ++i)
            PlacePlane(b, MakeCell(1 + rnd(10), 1 + rnd(10)), uint8_t(1 + rnd(4)));
        if (rnd(4) == 0) b.Planes[rnd(3)] = PlaneSpot{coord(), coord(), 1};
        if (rnd(3) == 0) b.PlaneCount = uint8_t(rnd(4));
        for (int i = 0; i < 100; ++i) {
            if (rnd(3) == 0) b.Cells[i] = 1;
            if (rnd(4) == 0) b.Marks[i] = 1;
        }
        const int shots = int(rnd(60));
        for (int i = 0; i < shots; ++i) b.Shots.push_back(CellPos{coord(), coord()});
        b.Highlight = rnd(3) == 0 ? CellPos{} : CellPos{coord(), coord()};
        b.CornerColour = colours[rnd(6)];
        ASSERT_EQ(Render(b), plain.Draw(b, display.state)) << "round " << round;
    }
}

// The falling bomb's circle as QPainter draws it.
void PaintedCircle(QImage& img, int cx, int cy, int n) {
    QPainter p(&img);
    QPen pen(Qt::black);
    pen.setWidth(5);
    p.setPen(pen);
    p.setBrush(QBrush(Qt::white, Qt::DiagCrossPattern));
    // The box is 6 * n wide around the centre, so the radius is 3 * n: 90 for n = 30 and 3 for n =
    // 1. The pattern brush paints only its lines and leaves the board visible between them.
    p.drawEllipse(QRect(cx - 3 * n, cy - 3 * n, 6 * n, 6 * n));
}

TEST_F(DisplayTest, TheBombsCircleIsWhatThePainterDraws) {
    // Cells at both hatch phases in each direction, in the middle and cut off at
    // every edge, over a busy board; every size.
    const QImage board = Render(Busy());
    // One object serves all cells and sizes, so anything it keeps from one drawing must not show
    // in the next.
    BombCircles circles;
    for (auto [c, r] :
         {std::pair{1, 1}, {2, 2}, {5, 6}, {6, 5}, {10, 10}, {1, 10}, {10, 1}, {3, 8}}) {
        const int cx = 20 * c + 9, cy = 20 * r + 9;
        for (int n = 1; n <= BombCircles::Sizes; ++n) {
            // Both start from a fresh copy of the board, since a circle left from the size before
            // would hide a difference.
            QImage want = board, got = board;
            PaintedCircle(want, cx, cy, n);
            circles.Draw(got, cx, cy, n);
            ASSERT_EQ(got, want) << "cell " << c << "," << r << " size " << n;
        }
    }
}

TEST_F(DisplayTest, TheFallingBombDrawsThePaintersCircles) {
    std::vector<QImage> frames;
    int delivered = 0;
    display.enemyImage.changed = [&] {
        if (++delivered % 2 == 0) frames.push_back(display.enemyImage.image);
    };
    const Board b = Busy();
    display.BombDrop(display.enemyImage, b, MakeCell(7, 3), true);
    host.settle();
    ASSERT_EQ(frames.size(), 30u);
    for (int n = 30; n >= 1; --n) {
        QImage want = Render(b);
        PaintedCircle(want, 20 * 7 + 9, 20 * 3 + 9, n);
        ASSERT_EQ(frames[size_t(30 - n)], want) << n;
    }
}

// The falling bomb composes its board once and copies it under each later circle;
// another board drawn while it falls (here the own board, at every tick) must not
// come out under the circles.
TEST_F(DisplayTest, TheFallingBombKeepsItsBoardWhenAnotherIsDrawnMeanwhile) {
    const Board b = Busy();
    Board other;
    ClearBoard(other);
    other.Cells = LoadPicture(9);
    host.whileTicking([&] {
        display.DrawBoard(display.ownImage, other);
        return false;
    });
    std::vector<QImage> frames;
    int delivered = 0;
    display.enemyImage.changed = [&] {
        if (++delivered % 2 == 0) frames.push_back(display.enemyImage.image);
    };
    display.BombDrop(display.enemyImage, b, MakeCell(4, 8), true);
    host.settle();
    ASSERT_EQ(frames.size(), 30u);
    for (int n = 30; n >= 1; --n) {
        QImage want = Render(b);
        PaintedCircle(want, 20 * 4 + 9, 20 * 8 + 9, n);
        ASSERT_EQ(frames[size_t(30 - n)], want) << n;
    }
}

}  // namespace
}  // namespace korvalis::testing
