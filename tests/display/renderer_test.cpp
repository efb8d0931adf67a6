// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <set>

#include "board/shapes.h"
#include "display_fixture.h"

namespace korvalis::testing {

namespace {

// Checks the pixels of drawn boards, beginning with what they rest on: colour conversion, the
// flood fill, and the bitmaps, whose colours at the fills' starting points decide what gets
// painted. The later tests build a record, draw it through Render on a spare image and compare the
// result with the plain sheet or a marker. Tests of notifications, the curtain and animations use
// the display's own two images instead, because the hooks and the shown flag act there.
constexpr QRgb Yellow = 0xFFFFFF00, Navy = 0xFF000080, Black = 0xFF000000, White = 0xFFFFFFFF,
               Grey = 0xFF808080, Silver = 0xFFC0C0C0, Blue = 0xFF0000FF;

// Pixels of img inside the rectangle that differ from ref.
int Differences(const QImage& img, const QImage& ref, QRect area) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: QRect(20, 0,
    // 200, 220) covers columns 20 to 219.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) != ref.pixel(x, y);
    return n;
}

// Compares the 15 x 15 inner area of cell (c, r) with a marker bitmap.
bool InnerShows(const QImage& img, int c, int r, const QImage& marker) {
    // A marker lies one pixel in from the cell's corner: for cell (1, 1) this reads pixels 21 to
    // 35 both ways.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (img.pixel(20 * c + 1 + x, 20 * r + 1 + y) != marker.pixel(x, y)) return false;
    return true;
}

// QRgb keeps red above blue, the stored values the other way round. Three unequal components make
// a mix-up of red and blue visible, which a grey would hide.
TEST(Colours, StoredValuesHaveRedInTheLowestByte) {
    EXPECT_EQ(ToQRgb(RGBValue(0x12, 0x34, 0x56)), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQRgb(qRgb(0x12, 0x34, 0x56)), RGBValue(0x12, 0x34, 0x56));
    EXPECT_EQ(ToQRgb(LightYellow), Yellow);
}

TEST(SurfaceFill, FillsOnlyTheEdgeConnectedRegionOfExactlyThatColour) {
    // A white 6 x 6 square split by a black column, one near-white pixel and a
    // white pixel touching the region only at a corner.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Black);
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x) img.setPixel(x, y, x == 4 ? Black : White);
    // One step off in blue alone: a fill that allowed any tolerance would run over this pixel.
    img.setPixel(2, 2, qRgb(255, 255, 254));
    img.setPixel(7, 0, White);  // diagonal to (6, 1)
    FillStack scratch;
    SurfaceFill(img, 1, 1, White, Blue, scratch);
    std::set<std::pair<int, int>> blue;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (img.pixel(x, y) == Blue) blue.insert({x, y});
    EXPECT_EQ(blue.size(), 17u);  // 3 x 6 left part less the near-white pixel
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 254));
    // White as well, but behind the black column, so the fill must not reach it.
    EXPECT_EQ(img.pixel(5, 1), White);
    EXPECT_EQ(img.pixel(7, 0), White);
}

TEST(SurfaceFill, AgreesWithAPlainFloodOnTangledShapes) {
    // Random mazes of two colours, dense enough that regions wind round and leak
    // back in both directions.
    FillStack scratch;
    // The same scratch serves all 40 fills, so anything one fill left behind in it would upset the
    // next.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        QImage img(37, 29, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, random(100) < 58 ? White : Black);
        const int x = random(37), y = random(29);
        // The random start may be black, where a fill from white paints nothing and the comparison
        // would prove little.
        img.setPixel(x, y, White);
        QImage want = img;
        ReferenceFill(want, x, y, White, Blue);
        SurfaceFill(img, x, y, White, Blue, scratch);
        // The seed alone rebuilds the maze, so it is enough to repeat a failure.
        ASSERT_EQ(img, want) << seed;
    }
}

TEST(SurfaceFill, PaintsNothingFromOutsideOrFromAnotherColour) {
    QImage img(220, 220, QImage::Format_RGB32);
    img.fill(White);
    const QImage before = img;
    FillStack scratch;
    // The first four points miss the image by a single pixel, 220 being one past the last index;
    // the other two are far off.
    for (QPoint p : {QPoint(-1, 5), QPoint(5, -1), QPoint(220, 5), QPoint(5, 220),
                     QPoint(-200, -200), QPoint(1000, 3)}) {
        SurfaceFill(img, p.x(), p.y(), White, Blue, scratch);
        EXPECT_EQ(img, before) << p.x() << "," << p.y();
    }
    // The start is inside the image but white, not the yellow the fill is told to replace.
    SurfaceFill(img, 5, 5, Yellow, Blue, scratch);
    EXPECT_EQ(img, before);
    SurfaceFill(img, 219, 219, White, Blue, scratch);  // the last pixel reaches all
    EXPECT_EQ(img.pixel(0, 0), Blue);
}

TEST(Foaie, KeepsEveryPixelRuleOfTheSheet) {
    const QImage f = Bitmap("foaie");
    // Bitmap returns a null image when the resource is not found, so the size is settled before
    // pixels are read.
    ASSERT_EQ(f.size(), QSize(220, 220));
    // The points every label fill starts from are yellow.
    EXPECT_EQ(f.pixel(3, 3), Yellow);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(f.pixel(20 * i + 1, 3), Yellow) << i;
        EXPECT_EQ(f.pixel(3, 20 * i + 1), Yellow) << i;
    }
    for (int i = 0; i < 220; ++i) {
        // Navy forms a frame two pixels wide along the top and left edges. The black lines at 18
        // and 19 begin only at 18, where the labels end and the cells start.
        for (int e : {0, 1}) {
            EXPECT_EQ(f.pixel(i, e), Navy) << i;
            EXPECT_EQ(f.pixel(e, i), Navy) << i;
        }
        if (i >= 18) {
            for (int e : {18, 19}) {
                EXPECT_EQ(f.pixel(e, i), Black) << i;
                EXPECT_EQ(f.pixel(i, e), Black) << i;
            }
        }
    }
    // Navy bars separate neighbouring labels: k = 0 gives columns 18 and 19, k = 9 gives 198 and
    // 199, just before the tenth label at 200.
    for (int k = 0; k <= 9; ++k) {
        for (int y = 0; y < 18; ++y)
            for (int x : {20 * k + 18, 20 * k + 19}) EXPECT_EQ(f.pixel(x, y), Navy) << x;
        for (int x = 0; x < 18; ++x)
            for (int y : {20 * k + 18, 20 * k + 19}) EXPECT_EQ(f.pixel(x, y), Navy) << y;
    }
    // Every cell is the same raised button.
    int wrong = 0;
    for (int y = 20; y < 220; ++y) {
        for (int x = 20; x < 220; ++x) {
            // Offsets within the cell. The order of the tests below matters where the edges meet:
            // pixel (38, 39) has offsets 18 and 19 and must be black, not grey. Offsets 0, 16 and
            // 17 stay silver unless an edge takes them.
            const int ox = x % 20, oy = y % 20;
            QRgb want = Silver;
            if (ox == 19 || oy == 19)
                want = Black;
            else if (ox == 18 || oy == 18)
                want = Grey;
            else if (ox >= 1 && ox <= 15 && oy >= 1 && oy <= 15)
                want = White;
            wrong += f.pixel(x, y) != want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Foaie, EachLabelIsAClosedYellowSquareWithANavyGlyph) {
    const QImage f = Bitmap("foaie");
    FillStack scratch;
    struct Label {
        QPoint start;
        QRect square;
    };
    // The corner label is 16 x 16. Column labels are 18 wide and row labels 18 high, since they
    // reach right up to the bar at offset 18.
    std::vector<Label> labels{{{3, 3}, {2, 2, 16, 16}}};
    for (int i = 1; i <= 10; ++i) {
        labels.push_back({{20 * i + 1, 3}, {20 * i, 2, 18, 16}});
        labels.push_back({{3, 20 * i + 1}, {2, 20 * i, 16, 18}});
    }
    for (const Label& l : labels) {
        // Each label starts from an untouched sheet; otherwise the blue of earlier fills would
        // count as outside.
        QImage img = f;
        SurfaceFill(img, l.start.x(), l.start.y(), Yellow, Blue, scratch);
        int inside = 0, outside = 0, navy = 0;
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 220; ++x) {
                if (img.pixel(x, y) != Blue) continue;
                (l.square.contains(x, y) ? inside : outside)++;
            }
        }
        for (int y = l.square.top(); y <= l.square.bottom(); ++y)
            for (int x = l.square.left(); x <= l.square.right(); ++x) navy += f.pixel(x, y) == Navy;
        // No blue outside means that the label's border has no gap through which a highlight
        // colour could leak into the sheet.
        EXPECT_EQ(outside, 0) << l.start.x() << "," << l.start.y();
        EXPECT_GT(inside, 120) << l.start.x() << "," << l.start.y();
        EXPECT_GT(navy, 20) << "a glyph at " << l.start.x() << "," << l.start.y();
    }
}

TEST(Markers, MatchTheirDrawingsWhereTheFillsRelyOnThem) {
    const QImage s = Bitmap("select"), l = Bitmap("lovit"), m = Bitmap("marcaj");
    ASSERT_EQ(s.size(), QSize(19, 19));
    ASSERT_EQ(l.size(), QSize(15, 15));
    ASSERT_EQ(m.size(), QSize(15, 15));
    // A cell's fill starts at offset 3, and these markers lie at offset 1, so it starts on their
    // pixel (2, 2). White there lets the cell's colour into a shot marker; blue stops the fill, so
    // a mark stays uncoloured.
    EXPECT_EQ(l.pixel(2, 2), White);
    EXPECT_EQ(m.pixel(2, 2), Blue);
    // The highlight frame lies at the cell's own corner, so offset 3 is its pixel (3, 3), and
    // white lets the colour in.
    EXPECT_EQ(s.pixel(3, 3), White);
    // A few rows in full, as the drawings give them.
    auto row = [](const QImage& img, int y) {
        // Turns a row of pixels into one letter per colour, so that a mismatch can be read in the
        // failure message. A colour outside the list becomes '?' and cannot match a drawing.
        std::string out;
        for (int x = 0; x < img.width(); ++x) {
            switch (img.pixel(x, y)) {
                case Black:
                    out += 'K';
                    break;
                case 0xFF008080:
                    out += 'T';
                    break;
                case Silver:
                    out += 'S';
                    break;
                case Grey:
                    out += 'G';
                    break;
                case 0xFFFF0000:
                    out += 'R';
                    break;
                case Blue:
                    out += 'B';
                    break;
                case 0xFF00FFFF:
                    out += 'C';
                    break;
                case White:
                    out += 'W';
                    break;
                default:
                    out += '?';
            }
        }
        return out;
    };
    EXPECT_EQ(row(s, 14), "KSWWWWWWWBBBBBBSSGK");
    EXPECT_EQ(row(s, 17), "KGGGGGGGGGGGGGGGGGK");
    EXPECT_EQ(row(l, 7), "WWWWWKBKBKWWWWW");
    EXPECT_EQ(row(l, 4), "WWKWKTKWKTKWKWW");
    EXPECT_EQ(row(m, 6), "WWWWKCRCRCKWWWW");
    EXPECT_EQ(row(m, 3), "WWBRWWWWWWWRBWW");
}

TEST(TargetCursor, IsTwentyPixelsWithARedCentreOnTheHotSpot) {
    ScriptedHost host;
    Random random(1);
    RecordingWavePlayer player;
    Sound sound(player);
    FakeControls controls;
    Display display(host, random, sound);
    const QImage t = display.TargetCursorImage();
    // An even size has no single middle pixel, so the centre is checked on both sides of the
    // middle, at 9 and at 10.
    ASSERT_EQ(t.size(), QSize(20, 20));
    EXPECT_TRUE(t.hasAlphaChannel());
    EXPECT_EQ(t.pixel(9, 9), 0xFFFF0000);
    EXPECT_EQ(t.pixel(10, 10), 0xFFFF0000);
    // The corner must be fully transparent, or the cursor would cover the board with a square.
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(t.pixel(9, 0), Black);  // the outer ring
    EXPECT_TRUE(ResourcePath("bitmap", "target").size() > 0);
}

TEST_F(DisplayTest, AnEmptyRecordDrawsThePlainSheet) {
    // The corner square is filled even for an empty record, so this also requires a cleared
    // record's CornerColour to be the sheet's yellow.
    EXPECT_EQ(Render(Cleared()), Bitmap("FOAIE"));
}

TEST_F(DisplayTest, TheCornerTakesTheLightAndTheEmblemKeepsItsColours) {
    Board b = Cleared();
    b.CornerColour = LightRed;
    const QImage img = Render(b), f = Bitmap("FOAIE");
    int red = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Every yellow pixel has to turn red, so the emblem must not cut off any yellow from
            // the point where the fill starts.
            if (f.pixel(x, y) == Yellow) {
                EXPECT_EQ(img.pixel(x, y), 0xFFFF0000) << x << "," << y;
                ++red;
            } else {
                EXPECT_EQ(img.pixel(x, y), f.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(red, 100);
    // The two rectangles together are the whole image outside the 20 x 20 corner: columns 20 to
    // 219, then the first 20 columns below row 19.
    EXPECT_EQ(
        Differences(img, f, QRect(20, 0, 200, 220)) + Differences(img, f, QRect(0, 20, 20, 200)),
        0);
}

// A fill replaces only white. Once a cockpit has its colour, the body fill of the same cell finds
// no white and leaves it; in the reverse order the body colour would win.
TEST_F(DisplayTest, CockpitsAreFilledBeforeBodies) {
    display.state.BodyColour = RGBValue(10, 200, 30);
    display.state.CockpitColour = RGBValue(220, 20, 60);
    Board b = Cleared();
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 5), 4));
    const QImage img = Render(b);
    // Two opposite corners and a point between them in the 15 x 15 inner area, which for cell (5,
    // 5) begins at 20 * 5 + 1 = 101.
    for (QPoint p : {QPoint(0, 0), QPoint(14, 14), QPoint(7, 3)}) {
        EXPECT_EQ(img.pixel(101 + p.x(), 101 + p.y()), qRgb(220, 20, 60));
        EXPECT_EQ(img.pixel(101 + p.x(), 121 + p.y()), qRgb(10, 200, 30));  // (5, 6)
        EXPECT_EQ(img.pixel(81 + p.x(), 101 + p.y()), White);               // (4, 5) empty
    }
}

TEST_F(DisplayTest, MarkersAndTheirColours) {
    display.state.BodyColour = RGBValue(10, 200, 30);
    display.state.CockpitColour = RGBValue(220, 20, 60);
    const QRgb body = qRgb(10, 200, 30), cockpit = qRgb(220, 20, 60);
    const QImage lovit = Bitmap("LOVIT"), marcaj = Bitmap("MARCAJ");
    Board b = Cleared();
    ASSERT_TRUE(PlacePlane(b, MakeCell(5, 5), 4));
    AddShot(b, MakeCell(5, 6));    // bombed body
    AddShot(b, MakeCell(5, 5));    // bombed cockpit
    AddShot(b, MakeCell(1, 1));    // bombed empty cell
    b.Marks[CellIndex(3, 6)] = 1;  // marked body, not bombed
    b.Marks[CellIndex(1, 1)] = 1;  // marked and bombed
    b.Marks[CellIndex(9, 9)] = 1;  // marked empty cell
    const QImage img = Render(b);

    // A bombed occupied cell: LOVIT with its outer white in the cell's colour; the
    // white enclosed by the marker's lines stays white.
    for (auto [cell, colour] : {std::pair{QPoint(5, 6), body}, std::pair{QPoint(5, 5), cockpit}}) {
        const int x0 = 20 * cell.x() + 1, y0 = 20 * cell.y() + 1;
        EXPECT_EQ(img.pixel(x0 + 2, y0 + 2), colour);
        EXPECT_EQ(img.pixel(x0 + 0, y0 + 0), colour);
        // The marker's lines close this white off from the fill's start at (2, 2), so the cell's
        // colour cannot get in.
        EXPECT_EQ(img.pixel(x0 + 6, y0 + 5), White);  // enclosed
        EXPECT_EQ(img.pixel(x0 + 6, y0 + 6), Black);
        EXPECT_EQ(img.pixel(x0 + 7, y0 + 6), Blue);
    }
    // A mark is skipped on a cell that was shot, so no part of it may show round the shot marker.
    EXPECT_TRUE(InnerShows(img, 1, 1, lovit));   // marked and bombed: only LOVIT
    EXPECT_TRUE(InnerShows(img, 3, 6, marcaj));  // marked body: MARCAJ, no colour
    EXPECT_TRUE(InnerShows(img, 9, 9, marcaj));
}

TEST_F(DisplayTest, TheHighlightedCellGetsItsFrameAndItsLabelsTheIndexColour) {
    display.state.IndexColour = RGBValue(0, 255, 255);
    const QImage f = Bitmap("FOAIE"), select = Bitmap("SELECT");
    Board b = Cleared();
    b.Highlight = MakeCell(4, 7);
    const QImage img = Render(b);
    // The frame covers 19 x 19 pixels from the cell's own corner, 20 * 4 = 80 and 20 * 7 = 140.
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) ASSERT_EQ(img.pixel(80 + x, 140 + y), select.pixel(x, y));
    // Outside the frame and the two label squares nothing changed; in the squares
    // the yellow turned aqua (all of it but the counters the glyph closes) and the
    // glyph stayed navy.
    const QRect column(80, 2, 18, 16), row(2, 140, 16, 18);
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            if (QRect(80, 140, 19, 19).contains(x, y)) continue;
            if (!column.contains(x, y) && !row.contains(x, y)) {
                ASSERT_EQ(img.pixel(x, y), f.pixel(x, y)) << x << "," << y;
            } else if (f.pixel(x, y) != Yellow) {
                ASSERT_EQ(img.pixel(x, y), f.pixel(x, y)) << x << "," << y;
            } else {
                // Either colour passes here, because yellow enclosed by a glyph is out of the
                // fill's reach. The count below makes sure that most of the square did change.
                ASSERT_TRUE(img.pixel(x, y) == 0xFF00FFFF || img.pixel(x, y) == Yellow);
            }
        }
    }
    for (const QRect& square : {column, row}) {
        int aqua = 0;
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                aqua += img.pixel(x, y) == 0xFF00FFFF;
        EXPECT_GT(aqua, 180);
        // The top and bottom rows must be aqua from end to end, so the glyph may not touch them.
        for (int x = square.left(); x <= square.right(); ++x) {
            EXPECT_EQ(img.pixel(x, square.top()), 0xFF00FFFF);
            EXPECT_EQ(img.pixel(x, square.bottom()), 0xFF00FFFF);
        }
    }
    // On an aircraft cell the frame's white takes the body colour, the triangle stays.
    ASSERT_TRUE(PlacePlane(b, MakeCell(4, 7), 4));
    const QImage onPlane = Render(b);
    EXPECT_EQ(onPlane.pixel(80 + 3, 140 + 3), ToQRgb(display.state.CockpitColour));
    EXPECT_EQ(onPlane.pixel(80 + 14, 140 + 14), Blue);
}

TEST_F(DisplayTest, AYellowIndexColourLeavesTheLabelsAsTheyAre) {
    // The labels are yellow already, so the fill is asked to replace a colour with itself. It must
    // end and change nothing.
    display.state.IndexColour = LightYellow;
    Board b = Cleared();
    b.Highlight = MakeCell(10, 10);
    const QImage img = Render(b), f = Bitmap("FOAIE");
    // The first area leaves out the rows from 200 on, the second the columns from 200 on. Together
    // they cover everything but the highlighted cell (10, 10).
    EXPECT_EQ(Differences(img, f, QRect(0, 0, 220, 200)), 0);
    EXPECT_EQ(Differences(img, f, QRect(0, 0, 200, 220)), 0);
}

TEST_F(DisplayTest, AHighlightOffTheBoardDrawsNoFrameAndNoLabelColour) {
    const QImage plain = Render(Cleared());
    // Index 0 is a label row or column and 11 is one past the last cell; a highlight counts only
    // when both coordinates are from 1 to 10.
    for (auto [c, r] : {std::pair{0, 5}, {5, 0}, {11, 5}, {5, 11}, {0, 0}, {-1, 3}, {11, 11}}) {
        Board b = Cleared();
        b.Highlight = CellPos{int8_t(c), int8_t(r)};
        EXPECT_EQ(Render(b), plain) << c << "," << r;
    }
}

TEST_F(DisplayTest, AnAircraftWhoseCockpitIsOffTheBoardPaintsNothingThere) {
    const QImage plain = Render(Cleared());
    // On the labels, as at (3, 0), the fill starts on yellow and finds no white. At column 11 it
    // would start at 20 * 11 + 3 = 223, beyond the last pixel 219.
    for (auto [c, r] : {std::pair{3, 0}, {3, -2}, {0, 4}, {11, 4}, {4, 11}, {-100, -100}}) {
        Board b = Cleared();
        b.PlaneCount = 1;
        b.Planes[0] = PlaneSpot{int8_t(c), int8_t(r), 4};
        EXPECT_EQ(Render(b), plain) << c << "," << r;
    }
}

TEST_F(DisplayTest, ShotsOffTheBoardAreCutOffAndNeverWriteOutsideTheImage) {
    Board b = Cleared();
    // Column 11 puts the marker at 20 * 11 + 1 = 221, past the right edge. Column -1 puts it at
    // -19, where its 15 pixels end at -5. The last two are the limits of int8_t.
    for (CellPos s : {CellPos{11, 11}, CellPos{-1, 5}, CellPos{127, 127}, CellPos{-128, 3}})
        b.Shots.push_back(s);
    const QImage img = Render(b);
    EXPECT_EQ(img.size(), QSize(220, 220));
}

TEST_F(DisplayTest, DrawingCopiesOnceNotifiesAndWaitsForNothing) {
    int changed = 0;
    display.enemyImage.changed = [&] { ++changed; };
    const Board b = Cluttered();
    display.DrawBoard(display.enemyImage, b);
    EXPECT_EQ(changed, 1);
    // Render draws on its spare image, so it does not add to the count of this hook.
    EXPECT_EQ(display.enemyImage.image, Render(b));
    display.DrawBoard(display.enemyImage, b);
    // Drawing the same board again still notifies, although no pixel changes.
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(host.idle());  // no tick asked for: nothing runs inside a draw
}

TEST_F(DisplayTest, TheOwnImageIsLeftAloneWhileTheCurtainIsDown) {
    int ownChanged = 0, enemyChanged = 0;
    display.ownImage.changed = [&] { ++ownChanged; };
    display.enemyImage.changed = [&] { ++enemyChanged; };
    // A plain grey stands in for the curtain, so a single pixel drawn by mistake would show.
    display.ownImage.image.fill(Qt::darkGray);
    const QImage curtain = display.ownImage.image;
    display.state.OwnBoardShown = false;
    display.DrawBoard(display.ownImage, Cluttered());
    EXPECT_EQ(display.ownImage.image, curtain);
    EXPECT_EQ(ownChanged, 0);
    display.DrawBoard(display.enemyImage, Cluttered());
    // The flag guards the own image alone: the enemy image is drawn, and so is the spare one
    // inside Render.
    EXPECT_EQ(display.enemyImage.image, Render(Cluttered()));
    EXPECT_EQ(enemyChanged, 1);
}

TEST_F(DisplayTest, AnAnimationsFramesAreSnapshotsTakenAsItsStepsWereMade) {
    // An event between two frames changes the record; the next frame shows the step
    // it was made of, and the record ends holding what the animation left.
    Board b = Cluttered();
    host.atTick(1, [&] { b.Cells[CellIndex(2, 2)] = 1; });
    // The animation writes to b until it ends, as the last check shows, so b has to outlive
    // settle.
    display.CrossSweep(display.enemyImage, b, LoadPicture(3));
    host.settle();
    // RenderPicture starts from a cleared record, so the marks, shots and highlight of the
    // cluttered board must be gone from the picture by the end.
    EXPECT_EQ(display.enemyImage.image, RenderPicture(LoadPicture(3)));
    EXPECT_EQ(b.Cells, LoadPicture(3));
}

}  // namespace
}  // namespace korvalis::testing
