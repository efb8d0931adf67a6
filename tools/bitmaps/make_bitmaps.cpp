// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every bitmap the program embeds and the desktop icons, and writes them into
// the resources folder given on the command line. Deterministic: the noise comes
// from a fixed-seed generator of our own and no system font is used.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Each picture is a function that returns a fresh image, and main hands these one after another to
// Save, while the scalable icon travels as text through SaveText. Board pictures are set pixel by
// pixel or from letter maps in exact palette colours, with labels drawn by DrawText. Textures take
// their irregularity from Lcg, mostly through Noise, so fixed seeds decide how they look. The jet
// has one outline, which DrawJet paints and SvgPath writes out, so the PNG icons and the SVG keep
// one shape. Within a picture later steps paint over or darken earlier ones, so their order
// matters.
constexpr QRgb Black = 0xFF000000, Navy = 0xFF000080, Teal = 0xFF008080, Silver = 0xFFC0C0C0,
               Grey = 0xFF808080, Red = 0xFFFF0000, Blue = 0xFF0000FF, Cyan = 0xFF00FFFF,
               White = 0xFFFFFFFF, Yellow = 0xFFFFFF00, Green = 0xFF00FF00;

// The board bitmaps keep to the sixteen colours of the classic palette.
QList<QRgb> Palette16() {
    // A colour's position here is its index in the colour table of the palette bitmaps, so
    // reordering changes the files even though they look the same.
    return {Black, 0xFF800000, 0xFF008000, 0xFF808000, Navy, 0xFF800080, Teal, Silver,
            Grey,  Red,        Green,      Yellow,     Blue, 0xFFFF00FF, Cyan, White};
}

// A small linear congruential generator, so the artwork never depends on the
// platform's random source.
struct Lcg {
    uint32_t s;
    explicit Lcg(uint32_t seed) : s(seed) {}
    // The multiplication wraps modulo 2^32, which is the generator's modulus. The low eight bits
    // are dropped because in such a generator they repeat after short periods. From seed 7 the
    // state becomes 1025555898 and the value returned is 4006077.
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    // Keeps sixteen bits and divides by 65535, so both 0 and 1 can occur. The 4006077 that follows
    // seed 7 leaves 8381, which gives about 0.128.
    double unit() { return (next() & 0xFFFF) / 65535.0; }
};

// ---------------------------------------------------------------- pixel font
// Bold two-pixel strokes, eleven rows high.
const std::map<char, std::vector<std::string>>& Glyphs() {
    // One string a row, '#' for ink. The rows of a glyph must be equally long, since the width is
    // read from the first row alone. Only the characters listed can be drawn: the column letters A
    // to J, the digits, and what INCHIS needs besides.
    static const std::map<char, std::vector<std::string>> g = {
        {'A',
         {"...##...", "..####..", ".##..##.", ".##..##.", "##....##", "##....##", "########",
          "########", "##....##", "##....##", "##....##"}},
        {'B',
         {"######..", "#######.", "##...##.", "##...##.", "######..", "#######.", "##....##",
          "##....##", "##....##", "########", "#######."}},
        {'C',
         {"..#####.", ".#######", "###...##", "##......", "##......", "##......", "##......",
          "##......", "###...##", ".#######", "..#####."}},
        {'D',
         {"######..", "#######.", "##...###", "##....##", "##....##", "##....##", "##....##",
          "##....##", "##...###", "#######.", "######.."}},
        {'E',
         {"#######", "#######", "##.....", "##.....", "######.", "######.", "##.....", "##.....",
          "##.....", "#######", "#######"}},
        {'F',
         {"#######", "#######", "##.....", "##.....", "######.", "######.", "##.....", "##.....",
          "##.....", "##.....", "##....."}},
        {'G',
         {"..#####.", ".#######", "###...##", "##......", "##......", "##..####", "##..####",
          "##....##", "###...##", ".#######", "..#####."}},
        {'H',
         {"##....##", "##....##", "##....##", "##....##", "########", "########", "##....##",
          "##....##", "##....##", "##....##", "##....##"}},
        {'I',
         {"######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..",
          "######", "######"}},
        {'J',
         {"..######", "..######", "......##", "......##", "......##", "......##", "......##",
          "##....##", "###..###", ".######.", "..####.."}},
        {'N',
         {"##....##", "###...##", "####..##", "####..##", "##.##.##", "##.##.##", "##..####",
          "##..####", "##...###", "##....##", "##....##"}},
        {'S',
         {".######.", "########", "##....##", "##......", "#######.", ".#######", "......##",
          "......##", "##....##", "########", ".######."}},
        {'0',
         {".#####.", "#######", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##", "#######", ".#####."}},
        {'1',
         {"...##", "..###", ".####", "##.##", "...##", "...##", "...##", "...##", "...##", "...##",
          "...##"}},
        {'2',
         {".#####.", "#######", "##...##", ".....##", "....###", "...###.", "..###..", ".###...",
          "###....", "#######", "#######"}},
        {'3',
         {".#####.", "#######", "##...##", ".....##", "..####.", "..####.", ".....##", ".....##",
          "##...##", "#######", ".#####."}},
        {'4',
         {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "##..##.", "#######", "#######",
          "....##.", "....##.", "....##."}},
        {'5',
         {"#######", "#######", "##.....", "##.....", "######.", "#######", ".....##", ".....##",
          "##...##", "#######", ".#####."}},
        {'6',
         {".#####.", "#######", "##...##", "##.....", "######.", "#######", "##...##", "##...##",
          "##...##", "#######", ".#####."}},
        {'7',
         {"#######", "#######", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
          "..##...", "..##...", "..##..."}},
        {'8',
         {".#####.", "#######", "##...##", "##...##", ".#####.", ".#####.", "##...##", "##...##",
          "##...##", "#######", ".#####."}},
        {'9',
         {".#####.", "#######", "##...##", "##...##", "##...##", "#######", ".######", ".....##",
          "##...##", "#######", ".#####."}},
    };
    return g;
}

constexpr int GlyphHeight = 11;

// Width in pixels from the first column to the last, with the gap counted between letters only.
// "10" with gap 1 is 5 + 1 + 7 = 13. An empty string gives 0.
int TextWidth(const std::string& s, int gap) {
    int w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A character without a glyph makes at() throw, so new label text needs its glyphs added
        // first.
        w += int(Glyphs().at(s[i])[0].size());
        if (i + 1 < s.size()) w += gap;
    }
    return w;
}

// The point (x, y) is the top left corner of the first letter. Only '#' pixels are written, so the
// background shows through the rest. Nothing is clipped here: the caller places the text so that
// it fits.
void DrawText(QImage& img, int x, int y, const std::string& s, int gap, QRgb colour) {
    for (char ch : s) {
        const auto& rows = Glyphs().at(ch);
        for (int j = 0; j < int(rows.size()); ++j)
            for (int i = 0; i < int(rows[j].size()); ++i)
                if (rows[j][i] == '#') img.setPixel(x + i, y + j, colour);
        x += int(rows[0].size()) + gap;
    }
}

// ---------------------------------------------------------------- FOAIE
QImage Foaie() {
    // The sheet is eleven squares of 20 pixels each way: the first row and column carry the
    // labels, the other ten by ten are cells. Remainders modulo 20 therefore give the position
    // inside a square.
    QImage img(220, 220, QImage::Format_RGB32);
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            QRgb p;
            if (x < 20 && y < 20) {  // corner square
                p = (x < 2 || y < 2 || x >= 18 || y >= 18) ? Navy : Yellow;
                // Overrides the navy border in the last 2 by 2 pixels, where the black line under
                // the column labels meets the one beside the row labels.
                if ((x >= 18 && y >= 18)) p = Black;
            } else if (y < 20) {  // column labels
                const int ox = x % 20;
                // Black is tested first so that the line under the labels runs unbroken across the
                // navy separators.
                if (y >= 18)
                    p = Black;
                else if (y < 2 || ox >= 18)
                    p = Navy;
                else
                    p = Yellow;
            } else if (x < 20) {  // row labels
                const int oy = y % 20;
                if (x >= 18)
                    p = Black;
                else if (x < 2 || oy >= 18)
                    p = Navy;
                else
                    p = Yellow;
            } else {  // raised-button cells
                // The tests run from the outer edge inwards, so black wins over grey where they
                // cross: offset (19, 18) is black. The white face covers offsets 1 to 15, and
                // silver is left at offset 0 and at 16 and 17.
                const int ox = x % 20, oy = y % 20;
                if (ox == 19 || oy == 19)
                    p = Black;
                else if (ox == 18 || oy == 18)
                    p = Grey;
                else if (ox >= 1 && ox <= 15 && oy >= 1 && oy <= 15)
                    p = White;
                else
                    p = Silver;
            }
            img.setPixel(x, y, p);
        }
    }
    // Letters over the columns, numbers beside the rows, all in navy.
    for (int c = 1; c <= 10; ++c) {
        const std::string s(1, char('A' + c - 1));
        const int w = TextWidth(s, 1);
        // Centres the letter in the 18 pixels left of the separator: 'A' is 8 wide, so in the
        // first column it starts at 20 + 5 = 25. From y 4 its eleven rows stay inside the yellow
        // band of 2 to 17.
        DrawText(img, 20 * c + (18 - w) / 2, 4, s, 1, Navy);
    }
    for (int r = 1; r <= 10; ++r) {
        const std::string s = std::to_string(r);
        const int w = TextWidth(s, 1);
        // The yellow field beside a row is 16 pixels wide and starts at x 2. "10" is 13 wide, so
        // it starts at 2 + 1 = 3.
        DrawText(img, 2 + (16 - w) / 2, 20 * r + 3, s, 1, Navy);
    }
    // The corner emblem: a navy and white roundel.
    for (int y = 2; y < 18; ++y) {
        for (int x = 2; x < 18; ++x) {
            // Distances run from the pixel's centre to (10, 10), the middle of the square, which
            // keeps the rings symmetrical. Pixel (13, 10) is 3.54 away and becomes white, (15, 10)
            // is 5.52 away and becomes navy. Beyond 6.2 the yellow stays.
            const double d = std::hypot(x + 0.5 - 10.0, y + 0.5 - 10.0);
            if (d <= 2.0)
                img.setPixel(x, y, Navy);
            else if (d <= 4.1)
                img.setPixel(x, y, White);
            else if (d <= 6.2)
                img.setPixel(x, y, Navy);
        }
    }
    return img;
}

// ---------------------------------------------------------------- small markers
QImage FromLetters(const std::vector<std::string>& rows) {
    // One letter stands for one pixel. An unlisted letter makes at() throw.
    static const std::map<char, QRgb> colours = {{'K', Black},  {'N', Navy}, {'T', Teal},
                                                 {'S', Silver}, {'G', Grey}, {'R', Red},
                                                 {'B', Blue},   {'C', Cyan}, {'W', White}};
    // The first row sets the width. A shorter row would throw at the lookup below, and the surplus
    // of a longer one would be ignored.
    QImage img(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, colours.at(rows[y][x]));
    return img;
}

// A raised frame of 19 by 19 pixels round a white field of 13 by 13. The blue corner grows by one
// pixel a row, from one in the tenth row to six in the fifteenth.
QImage Select() {
    return FromLetters({
        "KKKKKKKKKKKKKKKKKKK", "KSSSSSSSSSSSSSSSSGK", "KSWWWWWWWWWWWWWSSGK", "KSWWWWWWWWWWWWWSSGK",
        "KSWWWWWWWWWWWWWSSGK", "KSWWWWWWWWWWWWWSSGK", "KSWWWWWWWWWWWWWSSGK", "KSWWWWWWWWWWWWWSSGK",
        "KSWWWWWWWWWWWWWSSGK", "KSWWWWWWWWWWWWBSSGK", "KSWWWWWWWWWWWBBSSGK", "KSWWWWWWWWWWBBBSSGK",
        "KSWWWWWWWWWBBBBSSGK", "KSWWWWWWWWBBBBBSSGK", "KSWWWWWWWBBBBBBSSGK", "KSSSSSSSSSSSSSSSSGK",
        "KSSSSSSSSSSSSSSSSGK", "KGGGGGGGGGGGGGGGGGK", "KKKKKKKKKKKKKKKKKKK",
    });
}

// Fifteen pixels square, the size of the white face that Foaie gives a cell. The drawing is
// symmetrical both ways, so an edit to one row has its counterpart in the mirrored one.
QImage Lovit() {
    return FromLetters({
        "WWWWWWWWWWWWWWW",
        "WWWKWWWWWWWKWWW",
        "WWWWKWWWWWKWWWW",
        "WKWWWKWWWKWWWKW",
        "WWKWKTKWKTKWKWW",
        "WWWKTKWKWKTKWWW",
        "WWWWKWKBKWKWWWW",
        "WWWWWKBKBKWWWWW",
        "WWWWKWKBKWKWWWW",
        "WWWKTKWKWKTKWWW",
        "WWKWKTKWKTKWKWW",
        "WKWWWKWWWKWWWKW",
        "WWWWKWWWWWKWWWW",
        "WWWKWWWWWWWKWWW",
        "WWWWWWWWWWWWWWW",
    });
}

// Also fifteen pixels square. The W pixels are opaque white, not transparent, so the picture
// replaces whatever it is drawn on.
QImage Marcaj() {
    return FromLetters({
        "WWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWW",
        "WWBBBBWWWBBBBWW",
        "WWBRWWWWWWWRBWW",
        "WWBWRWKKKWRWBWW",
        "WWBWWKCCCKWWBWW",
        "WWWWKCRCRCKWWWW",
        "WWWWKCCRCCKWWWW",
        "WWWWKCRCRCKWWWW",
        "WWBWWKCCCKWWBWW",
        "WWBWRWKKKWRWBWW",
        "WWBRWWWWWWWRBWW",
        "WWBBBBWWWBBBBWW",
        "WWWWWWWWWWWWWWW",
        "WWWWWWWWWWWWWWW",
    });
}

// ---------------------------------------------------------------- TARGET cursor
QImage Target() {
    // This one needs an alpha channel: whatever no rule below paints stays clear, including the
    // gap between the blue arms and the green ring.
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double cx = 10.0, cy = 10.0;  // between pixels 9 and 10
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            // Rings by distance from the centre, then the two diagonals. Pixel (10, 0) is 9.51
            // away and is black. On a diagonal (6, 6) at 4.95 is blue, while (5, 5) at 6.36 falls
            // into the gap and stays clear.
            if (d >= 8.0 && d <= 9.9)
                img.setPixel(x, y, Black);
            else if (d >= 6.6 && d < 8.0)
                img.setPixel(x, y, Green);
            else if (d >= 2.2 && d <= 5.6 && (x == y || x + y == 19))
                img.setPixel(x, y, Blue);
        }
    }
    // The centre lies on the corner shared by four pixels, so the dot has to be 2 by 2 to be in
    // the middle.
    for (int y = 9; y <= 10; ++y)
        for (int x = 9; x <= 10; ++x) img.setPixel(x, y, Red);
    return img;
}

// ---------------------------------------------------------------- INCHIS
QRgb Mix(QRgb a, QRgb b, double t) {
    // Clamping lets callers pass a t that overshoots, and keeps each channel between those of a
    // and b: from 0 to 200 at 0.25 gives 50. The result is opaque whatever the alpha of a and b.
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int ca, int cb) { return int(std::lround(ca + (cb - ca) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QRgb Shade(QRgb c, double f) {
    auto ch = [&](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// Value noise on a coarse lattice, smoothly interpolated.
struct Noise {
    // The lattice, size by size, stored row after row. The constructor fills it in that order, so
    // size and seed together settle every value.
    std::vector<double> v;
    int n;
    Noise(int size, uint32_t seed) : v(size * size), n(size) {
        Lcg g(seed);
        for (double& x : v) x = g.unit();
    }
    double at(double x, double y) const {
        // Rounds down rather than towards zero, so the fractions below lie between 0 and 1 for
        // negative coordinates too.
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        // Wraps the lattice round in both directions, so the noise repeats every n units. The
        // second % is needed because % keeps the sign: with n = 16, index -1 gives -1, then 15.
        auto g = [&](int i, int j) { return v[((j % n + n) % n) * n + ((i % n + n) % n)]; };
        // Smoothstep weights, flat at both ends, so no creases show along the lattice lines. A
        // fraction of 0.25 becomes 0.15625.
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        // Blends along x on the two neighbouring lattice rows, then between them along y. These
        // are weighted means of values from 0 to 1, so the result stays in that range.
        const double a = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * sx;
        const double b = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * sx;
        return a + (b - a) * sy;
    }
};

void Rivet(QImage& img, double cx, double cy) {
    for (int y = int(cy) - 4; y <= int(cy) + 4; ++y) {
        for (int x = int(cx) - 4; x <= int(cx) + 4; ++x) {
            // Skips what lies outside the image, since the square round a rivet is visited whole.
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            if (d <= 2.6) {
                // A domed head lit from the top left.
                const double light = 0.55 + 0.45 * std::clamp(-(dx + dy) / 3.5, -1.0, 1.0);
                // The light runs from 0.1 at the lower right to 1 at the upper left. At dx = dy =
                // -1.5 it is 0.55 + 0.45 * 0.857, about 0.94.
                img.setPixel(x, y, Mix(qRgb(70, 62, 58), qRgb(205, 190, 170), light));
            } else if (d <= 3.6) {
                // A ring of shadow round the head, deeper on the lower right. It darkens the pixel
                // already there, so the plate must be painted before its rivets.
                img.setPixel(x, y, Shade(img.pixel(x, y), dx + dy > 0 ? 0.55 : 0.8));
            }
        }
    }
}

// Painted in layers: rusty steel, plates with rivets, the bottom lip, the brass plate, its shadow,
// screws and word. Bevels, rivet shadows and the plate's shadow read back what is already painted,
// so the layers can't be swapped freely.
QImage Inchis() {
    QImage img(220, 220, QImage::Format_RGB32);
    // Three lattices with seeds of their own, so the patterns don't follow each other. The
    // divisors below keep coarse and rust within a single period over 220 pixels; fine is read
    // past its 64 and repeats.
    const Noise coarse(16, 7), fine(64, 11), rust(24, 23);
    // Two columns of plates, four rows; the seams are staggered like a ship's hull.
    const int plateH = 52;
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            // Lies between 0.35 and 0.8, so the steel never reaches either end of the colour
            // range.
            const double steel =
                0.35 + 0.25 * coarse.at(x / 22.0, y / 22.0) + 0.2 * fine.at(x / 3.0, y / 3.0);
            QRgb base = Mix(qRgb(72, 76, 80), qRgb(150, 150, 146), steel);
            // Rust spreads in patches and runs down from the seams and rivets.
            const double r = rust.at(x / 18.0, y / 14.0) + 0.25 * fine.at(x / 2.0, y / 6.0);
            // Integer division finds the top of the plate row: y 60 gives 52.
            const int rowTop = (y / plateH) * plateH;
            // The lattice row is fixed at 3.0, so the noise varies with x alone and makes vertical
            // streaks. They fade out 40 pixels below the seam: ten pixels down, the factor is
            // 0.75.
            const double runs =
                std::max(0.0, 1.0 - (y - rowTop) / 40.0) * fine.at(x / 1.5, 3.0) * 0.9;
            // Patches start where r passes 0.55: an r of 0.75 gives 0.48 before the streaks are
            // added. The clamp leaves bare steel at 0 and full rust at 1.
            const double rustiness = std::clamp((r - 0.55) * 2.4 + runs, 0.0, 1.0);
            const QRgb rustColour =
                Mix(qRgb(122, 52, 22), qRgb(184, 96, 40), fine.at(x / 2.5 + 30, y / 2.5));
            img.setPixel(x, y, Mix(base, rustColour, rustiness));
        }
    }
    // Bevels of the plates: light on the top and left edges, dark on the others.
    auto plate = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (x < 0 || y < 0 || x >= 220 || y >= 220) continue;
                // Distances to the four edges, which belong to the plate. The smallest one
                // decides: 0 is the dark seam, 1 and 2 are the bevel, and anything further in
                // keeps the steel.
                const int dl = x - x0, dt = y - y0, dr = x1 - x, db = y1 - y;
                const int m = std::min({dl, dt, dr, db});
                if (m == 0)
                    img.setPixel(x, y, qRgb(28, 24, 22));
                else if (m <= 2) {
                    // At the corners where a lit edge meets a dark one, dark wins: one pixel in
                    // from the top right both dt and dr are 1, so lit is false.
                    const bool lit = (dl == m || dt == m) && !(dr == m || db == m);
                    img.setPixel(x, y, Shade(img.pixel(x, y), lit ? 1.35 : 0.6));
                }
            }
        }
        for (int x = x0 + 7; x <= x1 - 5; x += 13) {
            Rivet(img, x, y0 + 6.5);
            Rivet(img, x, y1 - 5.5);
        }
        // Starts lower and ends higher than the rows above, which already hold the corner rivets.
        // In a full plate this puts two on each side, at y0 + 19 and y0 + 32.
        for (int y = y0 + 19; y <= y1 - 14; y += 13) {
            Rivet(img, x0 + 6.5, y);
            Rivet(img, x1 - 5.5, y);
        }
    };
    // Rows start at 0, 52, 104, 156 and 208. The last is cut off at 219; it is too low for side
    // rivets, and the lip painted next covers its other rivets.
    for (int row = 0; row * plateH < 220; ++row) {
        const int y0 = row * plateH, y1 = std::min(219, y0 + plateH - 1);
        const int split = (row % 2) ? 80 : 140;
        // The two plates meet without overlapping, each drawing its own dark edge, so the upright
        // seam is two pixels wide.
        plate(0, y0, split - 1, y1);
        plate(split, y0, 219, y1);
    }
    // The heavy bottom lip of the shutter, so its edge reads while it moves.
    for (int y = 210; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            // Goes from 0 on row 210 to 1 on row 219. Those two rows then get fixed colours, a
            // highlight and a dark edge.
            const double t = (y - 210) / 9.0;
            QRgb c = Mix(qRgb(150, 150, 150), qRgb(40, 40, 44), t);
            if (y == 210) c = qRgb(200, 200, 196);
            if (y == 219) c = qRgb(10, 10, 12);
            img.setPixel(x, y, Shade(c, 0.9 + 0.2 * fine.at(x / 2.0, y)));
        }
    }
    // The brass plate at the top edge, with its screws and its word.
    const int bx0 = 62, bx1 = 157, by0 = 4, by1 = 27;
    for (int y = by0; y <= by1; ++y) {
        for (int x = bx0; x <= bx1; ++x) {
            const double t = (y - by0) / double(by1 - by0);
            QRgb c = Mix(qRgb(236, 200, 96), qRgb(150, 104, 30), t);
            // The noise changes quickly along x and slowly along y, which gives the brass an
            // upright grain.
            c = Shade(c, 0.92 + 0.16 * fine.at(x / 1.2, y / 6.0));
            // As on the steel plates, the distance to the nearest edge picks the outline and the
            // bevel, but here light wins at mixed corners: one pixel in from the top right is
            // bright.
            const int m = std::min({x - bx0, y - by0, bx1 - x, by1 - y});
            if (m == 0)
                c = qRgb(70, 46, 10);
            else if (m == 1)
                c = (x - bx0 == 1 || y - by0 == 1) ? qRgb(255, 236, 160) : qRgb(110, 72, 16);
            img.setPixel(x, y, c);
        }
    }
    // Shadow under the brass plate.
    for (int x = bx0 + 2; x <= bx1 + 2; ++x)
        img.setPixel(x, by1 + 1, Shade(img.pixel(x, by1 + 1), 0.5));
    // The right side of the shadow. Its lowest pixel was already halved by the loop along the
    // bottom, so the corner ends at a quarter of its brightness.
    for (int y = by0 + 2; y <= by1 + 1; ++y)
        img.setPixel(bx1 + 1, y, Shade(img.pixel(bx1 + 1, y), 0.5));
    // The screw centres, 67.5 and 152.5, lie equally far from 110, the middle of the image.
    for (double sx : {bx0 + 5.5, bx1 - 4.5}) {
        for (int y = int((by0 + by1) / 2) - 3; y <= (by0 + by1) / 2 + 4; ++y) {
            for (int x = int(sx) - 3; x <= int(sx) + 3; ++x) {
                const double d = std::hypot(x + 0.5 - sx, y + 0.5 - (by0 + by1 + 1) / 2.0);
                if (d <= 2.4) {
                    QRgb c = Mix(qRgb(120, 84, 20), qRgb(250, 224, 140),
                                 0.5 - (x + 0.5 - sx + y + 0.5 - (by0 + by1 + 1) / 2.0) / 5.0);
                    // True where the offsets in x and y nearly agree, which makes a slot from
                    // upper left to lower right.
                    if (std::abs(x + 0.5 - sx - (y + 0.5 - (by0 + by1 + 1) / 2.0)) < 0.8)
                        c = qRgb(80, 52, 10);  // the slot
                    img.setPixel(x, y, c);
                }
            }
        }
    }
    const std::string word = "INCHIS";
    const int w = TextWidth(word, 2);
    // The word is 54 wide: 44 for the letters and five gaps of 2. It starts at (62 + 157 + 1 - 54)
    // / 2 = 83, leaving 21 pixels of brass on either side.
    const int tx = (bx0 + bx1 + 1 - w) / 2, ty = by0 + 7;
    // The light copy has to come first: the dark word then covers all of it but a rim at the lower
    // right.
    DrawText(img, tx + 1, ty + 1, word, 2, qRgb(255, 238, 170));  // engraved edge
    DrawText(img, tx, ty, word, 2, qRgb(74, 44, 8));
    return img;
}

// ---------------------------------------------------------------- the jet
// A fighter seen from above, nose up, in a unit box (0..1, 0..1): pointed nose,
// swept wings, swept tailplanes.
QPainterPath JetPath() {
    // The right half of the outline from behind the nose to the tail. The left half is derived
    // from it, so a change here keeps the jet symmetrical.
    const double half[][2] = {
        {0.555, 0.26}, {0.56, 0.34}, {0.93, 0.68},  {0.93, 0.755}, {0.56, 0.70},
        {0.555, 0.80}, {0.76, 0.93}, {0.76, 0.985}, {0.54, 0.95},  {0.53, 1.0},
    };
    QPainterPath p;
    p.moveTo(0.50, 0.0);
    p.cubicTo(0.53, 0.06, 0.55, 0.15, half[0][0], half[0][1]);
    for (const auto& pt : half) p.lineTo(pt[0], pt[1]);
    // Walks the points backwards with x mirrored about 0.5, so the outline goes on from the tail
    // to the nose: 0.93 becomes 0.07.
    for (int i = int(std::size(half)) - 1; i >= 0; --i) p.lineTo(1.0 - half[i][0], half[i][1]);
    // The nose curve mirrored and reversed. Its numbers are written out, so they must be changed
    // along with the first curve's.
    p.cubicTo(0.45, 0.15, 0.47, 0.06, 0.50, 0.0);
    p.closeSubpath();
    return p;
}

// The red stripes on the wing tips, in the jet's unit box.
QPainterPath WingTips() {
    QPainterPath tips;
    for (const double side : {1.0, -1.0}) {
        // Mirrors x for the left wing. The points at 0.93 are corners of JetPath's wing, so the
        // stripes must move with it.
        auto x = [side](double v) { return side > 0 ? v : 1.0 - v; };
        tips.moveTo(x(0.93), 0.68);
        tips.lineTo(x(0.93), 0.755);
        tips.lineTo(x(0.86), 0.745);
        tips.lineTo(x(0.86), 0.62);
        tips.closeSubpath();
    }
    return tips;
}

void DrawJet(QPainter& g, const QRectF& box, double angleDeg, const QColor& body,
             const QColor& edge) {
    g.save();
    // These calls act on a point in reverse order: the unit box is scaled to size, centred on the
    // origin, turned, and moved to the centre of the box. Positive angles turn clockwise, so 45
    // points the nose to the upper right.
    g.translate(box.center());
    g.rotate(angleDeg);
    g.translate(-box.width() / 2, -box.height() / 2);
    g.scale(box.width(), box.height());
    QPen pen(edge);
    // The scale set above also enlarges the pen, so the width is divided by it first, and the edge
    // is 1.1 units wide at any box size. The box should be square and must not have zero width.
    pen.setWidthF(1.1 / box.width());
    pen.setJoinStyle(Qt::RoundJoin);
    g.setPen(pen);
    // Runs across the wings in the jet's own coordinates, so the bright middle stays on the
    // fuselage when the jet is turned.
    QLinearGradient shade(0, 0, 1, 0);
    shade.setColorAt(0, body.darker(130));
    shade.setColorAt(0.5, body.lighter(112));
    shade.setColorAt(1, body.darker(130));
    g.setBrush(shade);
    g.drawPath(JetPath());
    // The canopy: dark glass with a glint.
    g.setPen(Qt::NoPen);
    QLinearGradient glass(0.45, 0.14, 0.55, 0.34);
    glass.setColorAt(0, QColor(150, 210, 255));
    glass.setColorAt(0.35, QColor(30, 70, 140));
    glass.setColorAt(1, QColor(10, 25, 60));
    g.setBrush(glass);
    g.drawEllipse(QRectF(0.465, 0.14, 0.07, 0.20));
    // A red stripe on each wing tip, the colour of the board's cockpits.
    g.setBrush(QColor(220, 30, 30));
    g.drawPath(WingTips());
    g.restore();
}

// The program icon is drawn on a 32-unit square; the bitmaps of every size are the
// same drawing scaled, and the scalable icon writes it out as SVG below.
constexpr double IconUnits = 32.0;
// Inset by half a unit because the outline, one unit wide, straddles the rectangle's edge: it then
// reaches exactly from 0 to 32.
const QRectF IconFrame(0.5, 0.5, 31, 31);
constexpr double IconCorner = 6;
const QRectF IconJetBox(2.5, 2.5, 27, 27);
constexpr double IconJetAngle = 45;
const QColor IconJetBody(225, 228, 232), IconJetEdge(20, 20, 30);
const QColor IconSkyTop(40, 110, 210), IconSkyBottom(10, 40, 120), IconFrameEdge(0, 0, 64);

QImage MainIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The drawing code below works in icon units whatever the size. At 16 pixels the factor is
    // 0.5, so the frame's line is half a pixel wide.
    g.scale(size / IconUnits, size / IconUnits);
    QLinearGradient sky(0, 0, 0, IconUnits);
    sky.setColorAt(0, IconSkyTop);
    sky.setColorAt(1, IconSkyBottom);
    g.setPen(QPen(IconFrameEdge, 1));
    g.setBrush(sky);
    g.drawRoundedRect(IconFrame, IconCorner, IconCorner);
    DrawJet(g, IconJetBox, IconJetAngle, IconJetBody, IconJetEdge);
    g.end();
    return img;
}

// ---------------------------------------------------------------- the scalable icon
// Qt's SVG writer (QSvgGenerator) would add a module to the tool and writes every
// gradient stop and transform its own way; the icon is a handful of shapes, so it
// is written here from the same geometry, with numbers in a fixed format so the
// file is the same on every run.
std::string Num(double v) {
    // Values that would round to zero are made zero, or a tiny negative one would come out as
    // "-0".
    if (std::abs(v) < 5e-7) v = 0;
    // Six decimals, then trailing zeros go, and the point too if nothing follows it: "0.930000"
    // becomes "0.93" and "30.000000" becomes "30", its own zero protected by the point.
    return QString::number(v, 'f', 6).remove(QRegularExpression("\\.?0+$")).toStdString();
}

std::string Hex(const QColor& c) { return c.name(QColor::HexRgb).toStdString(); }

// Qt's path keeps no mark for closing, so Z is added before each later M and at the end. That
// suits the closed shapes drawn here; an open path would be closed as well.
std::string SvgPath(const QPainterPath& p) {
    std::string d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo())  // a new subpath closes the one before
            d += (d.empty() ? "M" : "ZM") + Num(e.x) + "," + Num(e.y);
        else if (e.isLineTo())
            d += "L" + Num(e.x) + "," + Num(e.y);
        else if (e.isCurveTo()) {
            // Qt stores a cubic curve as three elements: this one holds the first control point,
            // the next two the second control point and the end. They are read here and then
            // skipped.
            const QPainterPath::Element c2 = p.elementAt(i + 1), to = p.elementAt(i + 2);
            d += "C" + Num(e.x) + "," + Num(e.y) + " " + Num(c2.x) + "," + Num(c2.y) + " " +
                 Num(to.x) + "," + Num(to.y);
            i += 2;
        }
    }
    return d + "Z";
}

std::string SvgStop(double at, const QColor& c) {
    return "<stop offset=\"" + Num(at) + "\" stop-color=\"" + Hex(c) + "\"/>";
}

// Repeats MainIcon shape by shape, in the same order. The frame, paths and main colours are
// shared, but the canopy's place, its colours and the stripe red are written out both here and in
// DrawJet, and have to be changed in both.
std::string MainIconSvg() {
    const QRectF& b = IconJetBox;
    const QColor& body = IconJetBody;
    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
         "viewBox=\"0 0 32 32\">\n";
    s += "<title>Korvalis</title>\n<defs>\n";
    s += "<linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
         "x2=\"0\" y2=\"" +
         Num(IconUnits) + "\">" + SvgStop(0, IconSkyTop) + SvgStop(1, IconSkyBottom) +
         "</linearGradient>\n";
    // With userSpaceOnUse the ends 0 and 1 refer to the jet's unit box, as in DrawJet. The default
    // would stretch the gradient over the outline alone, which only spans 0.07 to 0.93.
    s += "<linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
         "x2=\"1\" y2=\"0\">" +
         SvgStop(0, body.darker(130)) + SvgStop(0.5, body.lighter(112)) +
         SvgStop(1, body.darker(130)) + "</linearGradient>\n";
    s += "<linearGradient id=\"glass\" gradientUnits=\"userSpaceOnUse\" x1=\"0.45\" "
         "y1=\"0.14\" x2=\"0.55\" y2=\"0.34\">" +
         SvgStop(0, QColor(150, 210, 255)) + SvgStop(0.35, QColor(30, 70, 140)) +
         SvgStop(1, QColor(10, 25, 60)) + "</linearGradient>\n</defs>\n";
    s += "<rect x=\"" + Num(IconFrame.x()) + "\" y=\"" + Num(IconFrame.y()) + "\" width=\"" +
         Num(IconFrame.width()) + "\" height=\"" + Num(IconFrame.height()) + "\" rx=\"" +
         Num(IconCorner) + "\" fill=\"url(#sky)\" stroke=\"" + Hex(IconFrameEdge) +
         "\" stroke-width=\"1\"/>\n";
    // The jet in its unit box, placed as DrawJet places it.
    s += "<g transform=\"translate(" + Num(b.center().x()) + " " + Num(b.center().y()) +
         ") rotate(" + Num(IconJetAngle) + ") translate(" + Num(-b.width() / 2) + " " +
         Num(-b.height() / 2) + ") scale(" + Num(b.width()) + " " + Num(b.height()) + ")\">\n";
    // The group's scale enlarges the stroke too, hence the division: 1.1 / 27 is written as
    // 0.040741.
    s += "<path d=\"" + SvgPath(JetPath()) + "\" fill=\"url(#body)\" stroke=\"" + Hex(IconJetEdge) +
         "\" stroke-width=\"" + Num(1.1 / b.width()) + "\" stroke-linejoin=\"round\"/>\n";
    // The same ellipse as DrawJet's, given by centre and radii: the box from 0.465, 0.14 of size
    // 0.07 by 0.20 has its centre at 0.5, 0.24.
    s += "<ellipse cx=\"0.5\" cy=\"0.24\" rx=\"0.035\" ry=\"0.1\" fill=\"url(#glass)\"/>\n";
    s += "<path d=\"" + SvgPath(WingTips()) + "\" fill=\"" + Hex(QColor(220, 30, 30)) + "\"/>\n";
    s += "</g>\n</svg>\n";
    return s;
}

QImage About() {
    QImage img(60, 63, QImage::Format_RGB32);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 63);
    sky.setColorAt(0, QColor(30, 80, 170));
    sky.setColorAt(0.6, QColor(110, 170, 235));
    sky.setColorAt(1, QColor(190, 220, 250));
    g.fillRect(img.rect(), sky);
    // Clouds: clusters of soft discs along the bottom.
    Lcg rnd(1335);
    // Every disc takes three numbers from the one generator, so adding a cloud, or changing the
    // disc count or the order of the draws, alters all that follows.
    auto cloud = [&](double cx, double cy, double size) {
        for (int i = 0; i < 9; ++i) {
            // For size 12 the discs lie up to 10.8 pixels to either side and 3 up or down, with
            // radii from 4.2 to 7.8.
            const double dx = (rnd.unit() - 0.5) * size * 1.8;
            const double dy = (rnd.unit() - 0.5) * size * 0.5;
            const double r = size * (0.35 + 0.3 * rnd.unit());
            // The bright centre sits up and to the left of the disc's own, so the clouds look lit
            // from the upper left.
            QRadialGradient puff(cx + dx - r * 0.3, cy + dy - r * 0.4, r * 1.3);
            puff.setColorAt(0, QColor(255, 255, 255));
            puff.setColorAt(0.7, QColor(236, 240, 248));
            puff.setColorAt(1, QColor(196, 206, 224));
            g.setPen(Qt::NoPen);
            g.setBrush(puff);
            g.drawEllipse(QPointF(cx + dx, cy + dy), r, r);
        }
    };
    cloud(12, 52, 12);
    cloud(46, 56, 13);
    cloud(30, 61, 11);
    cloud(50, 36, 6);
    // Drawn last, so that the jet flies in front of the clouds.
    DrawJet(g, QRectF(9, 3, 42, 42), 35, QColor(200, 205, 212), QColor(30, 30, 40));
    g.end();
    return img;
}

bool Save(const QImage& img, const QString& dir, const QString& name, bool indexed) {
    const QString path = dir + "/" + name + ".png";
    // Indexed images are matched to the palette without dithering. The pictures saved this way use
    // palette colours only, so the match is exact.
    const QImage out = indexed ? img.convertToFormat(QImage::Format_Indexed8, Palette16(),
                                                     Qt::ThresholdDither | Qt::AvoidDither)
                               : img;
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SaveText(const std::string& text, const QString& path) {
    QFile f(path);
    // The text is written byte for byte, without line end conversion. A file that doesn't open and
    // a write that falls short are reported alike.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

// Writes <resources>/bitmaps (what the program embeds) and <resources>/icons (the
// desktop icons: korvalis_<size>.png and korvalis.svg).
int main(int argc, char** argv) {
    // Exit status 2 means wrong usage and 1 that at least one file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bitmaps <resources folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString dir = root + "/bitmaps", icons = root + "/icons";
    // Makes missing parent folders too, and accepts one that exists. If a folder can't be made,
    // the saves into it fail and are reported there.
    QDir().mkpath(dir);
    QDir().mkpath(icons);
    bool ok = true;
    // With &= the call on the right runs even when ok is already false, so one failure doesn't
    // stop the rest and each failing file gets its own message.
    ok &= Save(Foaie(), dir, "FOAIE", true);
    ok &= Save(Select(), dir, "SELECT", true);
    ok &= Save(Lovit(), dir, "LOVIT", true);
    ok &= Save(Marcaj(), dir, "MARCAJ", true);
    // From here on the pictures keep their full colours: they have smooth shading or, like the
    // cursor and the icons, transparency that the palette lacks.
    ok &= Save(Inchis(), dir, "INCHIS", false);
    ok &= Save(Target(), dir, "TARGET", false);
    ok &= Save(MainIcon(32), dir, "MAINICON", false);
    ok &= Save(About(), dir, "ABOUT", false);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Save(MainIcon(size), icons, QStringLiteral("korvalis_%1").arg(size), false);
    ok &= SaveText(MainIconSvg(), icons + "/korvalis.svg");
    return ok ? 0 : 1;
}
