// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPainter>
#include <functional>

#include "board/shapes.h"
#include "display_fixture.h"

namespace korvalis::testing {
namespace {

// The image rows y0..y1 of img against rows starting at from of ref.
bool RowsMatch(const QImage& img, int y0, int y1, const QImage& ref, int from) {
    // Both ends are inclusive and the row of ref moves along with y: rows 0 to 19 with from 200
    // compare row 19 with row 219. The caller keeps from + y1 - y0 within ref.
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < 220; ++x)
            if (img.pixel(x, y) != ref.pixel(x, from + y - y0)) return false;
    return true;
}

// A test sets the flag with Begin, starts the movement on display and then calls End. The flag
// goes first because DrawBoard leaves the own image alone while it is false.
class CurtainTest : public DisplayTest {
protected:
    // What ToggleOwnBoard does before the frames; then the frames play to their end.
    void Begin(bool shown) { display.state.OwnBoardShown = shown; }
    void End() {
        // Starting a movement must return with its frames still pending; settle then plays them.
        EXPECT_TRUE(display.AnimationBusy());
        host.settle();
        EXPECT_FALSE(display.AnimationBusy());
    }
    const QImage inchis = Bitmap("INCHIS");
};

// The curtain comes down 20 rows a frame, so 220 rows take 11 frames. Frame k shows the curtain's
// last 20 * k rows at the top, with the board still in place below them.
TEST_F(CurtainTest, LoweringTakesElevenFramesAndEndsFullyClosed) {
    const Board own = Cluttered();
    // This draw has to precede Begin(false), after which it would leave the image as it was. It
    // also precedes the hook, so it is not counted as a frame.
    display.DrawBoard(display.ownImage, own);
    const QImage board = display.ownImage.image;
    host.resetCounters();
    std::vector<QImage> frames;
    display.ownImage.changed = [&] { frames.push_back(display.ownImage.image); };
    Begin(false);
    display.LowerCurtain();
    End();
    ASSERT_EQ(frames.size(), 11u);
    EXPECT_EQ(host.ticks, 11);
    EXPECT_EQ(host.waitLog, std::vector<int>(11, 20));
    // Frame 1: the curtain's last 20 rows over the board, the board below.
    EXPECT_TRUE(RowsMatch(frames[0], 0, 19, inchis, 200));
    EXPECT_TRUE(RowsMatch(frames[0], 20, 219, board, 20));
    // The fifth frame has 5 * 20 = 100 curtain rows, taken from row 220 - 100 = 120.
    EXPECT_TRUE(RowsMatch(frames[4], 0, 99, inchis, 120));
    EXPECT_EQ(frames.back(), inchis);
    // While it is down the own board is not redrawn.
    display.DrawBoard(display.ownImage, Cleared());
    EXPECT_EQ(display.ownImage.image, inchis);
}

// Frame k leaves 220 - 20 * k curtain rows, taken from row 20 * k: 200 rows from row 20 in the
// first, 20 rows from row 200 in the tenth. That last strip still covers the top when the
// animation ends.
TEST_F(CurtainTest, RaisingTakesTenFramesRedrawingTheBoardUnderIt) {
    Begin(false);
    display.LowerCurtain();
    End();
    // The own image has never shown this board, so the uncovered rows match only if RaiseCurtain
    // draws the record it is given.
    Board own = Cluttered();
    AddShot(own, MakeCell(10, 1));  // a bomb that fell while the curtain was down
    host.resetCounters();
    std::vector<QImage> frames;
    display.ownImage.changed = [&] { frames.push_back(display.ownImage.image); };
    Begin(true);
    display.RaiseCurtain(own);
    End();
    ASSERT_EQ(frames.size(), 20u);  // the board, then the curtain over it, each frame
    EXPECT_EQ(host.ticks, 10);
    EXPECT_EQ(host.waitLog, std::vector<int>(10, 20));
    const QImage board = Render(own);
    // With two deliveries a frame, index 0 is the bare board and index 1 the first finished frame.
    EXPECT_TRUE(RowsMatch(frames[1], 0, 199, inchis, 20));
    EXPECT_TRUE(RowsMatch(frames[1], 200, 219, board, 200));
    EXPECT_TRUE(RowsMatch(frames.back(), 0, 19, inchis, 200));
    EXPECT_TRUE(RowsMatch(frames.back(), 20, 219, board, 20));
}

class BombTest : public DisplayTest {
protected:
    // The cue tests rely on this layout: cockpit at (5, 5), body on (5, 6) and (3, 6) among
    // others, nothing on (1, 1) or (2, 2).
    Board Fleet() {
        Board b = Cleared();
        PlacePlane(b, MakeCell(5, 5), 4);
        return b;
    }
};

TEST_F(BombTest, ThirtyFramesSleepingOneSecondAndThirtyFiveMilliseconds) {
    std::vector<int> want;
    // The waits grow from 50 - 30 = 20 to 50 - 1 = 49, and 30 * (20 + 49) / 2 = 1035.
    for (int n = 30; n >= 1; --n) want.push_back(50 - n);
    display.BombDrop(display.ownImage, Fleet(), MakeCell(3, 3), true);
    host.settle();
    EXPECT_EQ(host.waitLog, want);
    EXPECT_EQ(host.totalWaitMs, 1035);
    EXPECT_EQ(host.ticks, 30);
    EXPECT_FALSE(display.AnimationBusy());
    EXPECT_EQ(display.ownImage.image, Render(Fleet()));  // the circle is gone
}

// The last cue tells the result: 121 for the cockpit, 122 for the body, 123 for an empty cell. Cue
// 140 comes before it when the opponent is not the computer.
TEST_F(BombTest, TheResultCueComesFromTheSnapshot) {
    struct Case {
        CellPos cell;
        bool vsComputer;
        std::vector<int> cues;
    } cases[] = {
        {MakeCell(1, 1), true, {123}},       {MakeCell(5, 6), true, {122}},
        {MakeCell(5, 5), true, {121}},       {MakeCell(1, 1), false, {140, 123}},
        {MakeCell(3, 6), false, {140, 122}}, {MakeCell(5, 5), false, {140, 121}},
    };
    for (const Case& c : cases) {
        player.clear();
        // Fleet() is a temporary that is gone before settle runs, so the result cue has to come
        // from what BombDrop kept of it.
        display.BombDrop(display.ownImage, Fleet(), c.cell, c.vsComputer);
        host.settle();
        EXPECT_EQ(player.cues(), c.cues) << int(c.cell.col) << "," << int(c.cell.row);
    }
}

TEST_F(BombTest, TheCircleShrinksOntoTheCellWithAWhiteHatch) {
    std::vector<QImage> circles;
    int delivered = 0;
    display.ownImage.changed = [&] {
        // A frame is delivered twice, first the bare board and then the circle over it, so the
        // even deliveries are the ones to keep.
        if (++delivered % 2 == 0) circles.push_back(display.ownImage.image);
    };
    const CellPos cell = MakeCell(5, 6);
    display.BombDrop(display.ownImage, Cleared(), cell, true);
    host.settle();
    ASSERT_EQ(circles.size(), 30u);
    // The centre is (109, 129). The radius is 3 * n for n from 30 down to 1, hence 90 in the first
    // frame and 3 in the last.
    const int cx = 20 * 5 + 9, cy = 20 * 6 + 9;
    // First frame: the outline at radius 90, cut off by the image's edge.
    EXPECT_EQ(circles[0].pixel(cx + 90, cy), 0xFF000000);
    EXPECT_EQ(circles[0].pixel(cx, cy - 90), 0xFF000000);
    // Inside the outline the hatch paints white lines and leaves the board between them.
    const QImage plain = Render(Cleared());
    int hatched = 0, other = 0;
    // The square's corners are about 85 pixels from the centre. The 5 pixel outline at radius 90
    // begins at about 87.5, so no black falls inside the square.
    for (int y = cy - 60; y <= cy + 60; ++y) {
        for (int x = cx - 60; x <= cx + 60; ++x) {
            // White hatch over a white part of the board looks unchanged and is skipped, which is
            // why the count below is a lower bound.
            if (circles[0].pixel(x, y) == plain.pixel(x, y)) continue;
            (circles[0].pixel(x, y) == 0xFFFFFFFF ? hatched : other)++;
        }
    }
    EXPECT_GT(hatched, 1000);
    EXPECT_EQ(other, 0);
    // Last frame: radius 3, nothing drawn beyond a few pixels of the centre.
    EXPECT_EQ(circles[29].pixel(cx + 3, cy), 0xFF000000);
    // Radius 3 plus half the pen's width is 5.5, so a margin of 7 leaves out the whole circle.
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 220; ++x)
            if (std::abs(x - cx) > 7 || std::abs(y - cy) > 7) {
                ASSERT_EQ(circles[29].pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
}

// The first circle goes onto the picture as it is when that still shows the board the
// bomb falls on; in every other case the board is composed anew. Either way each of
// the 30 frames is the board and its circle, exactly.
TEST_F(BombTest, EveryFrameIsTheBoardAndItsCircleWhateverThePictureHeldBefore) {
    const Board board = Cluttered();
    const CellPos cell = MakeCell(7, 3);
    const auto circles = [&](const std::function<void()>& before) {
        // The preparation runs before the hook is set: its own deliveries would upset the odd and
        // even count.
        if (before) before();
        std::vector<QImage> frames;
        int delivered = 0;
        display.ownImage.changed = [&] {
            if (++delivered % 2 == 0) frames.push_back(display.ownImage.image);
        };
        display.BombDrop(display.ownImage, board, cell, true);
        host.settle();
        // The hook refers to locals of this call, and the next case draws before it sets a new
        // one.
        display.ownImage.changed = nullptr;
        return frames;
    };
    // The frames with nothing drawn before: each composed from the board.
    const std::vector<QImage> expected = circles({});
    ASSERT_EQ(expected.size(), 30u);
    const DisplayState colours = display.state;
    const struct {
        const char* before;
        std::function<void()> draw;
    } cases[] = {
        {"the board drawn", [&] { display.DrawBoard(display.ownImage, board); }},
        {"the board drawn, then painted over",
         [&] {
             display.DrawBoard(display.ownImage, board);
             // Painting on the image directly bypasses DrawBoard, so the display gets no word that
             // the picture no longer shows the board.
             QPainter(&display.ownImage.image).fillRect(0, 0, 220, 220, Qt::magenta);
         }},
        {"the board drawn, then a pixel changed",
         [&] {
             display.DrawBoard(display.ownImage, board);
             display.ownImage.image.setPixel(cell.col * 20 + 9, cell.row * 20 + 9, 0xFF123456);
         }},
        {"another board drawn", [&] { display.DrawBoard(display.ownImage, Cleared()); }},
        {"the board drawn in other colours",
         [&] {
             display.state.BodyColour = RGBValue(1, 2, 3);
             display.DrawBoard(display.ownImage, board);
             // The colours are back before the bomb falls: the board is the same, but the picture
             // still has the old body colour.
             display.state = colours;
         }},
        {"the board drawn, then another board composed for the other picture",
         [&] {
             // Here the own picture is right although the last board composed is another; the next
             // case is the reverse.
             display.DrawBoard(display.ownImage, board);
             display.DrawBoard(display.enemyImage, Cleared());
         }},
        {"the board drawn on the other picture",
         [&] {
             display.DrawBoard(display.ownImage, Cleared());
             display.DrawBoard(display.enemyImage, board);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::vector<QImage> frames = circles(c.draw);
        ASSERT_EQ(frames.size(), 30u);
        for (size_t i = 0; i < frames.size(); ++i)
            ASSERT_EQ(frames[i], expected[i]) << "frame " << i;
    }
}

TEST_F(BombTest, InANetworkGameOtherCuesAreSilentWhileTheBombFalls) {
    // Tick 10 lies well within the 30 ticks of the fall.
    host.atTick(10, [&] { sound.PlayCue(110); });
    display.BombDrop(display.ownImage, Fleet(), MakeCell(2, 2), false);
    host.settle();
    EXPECT_EQ(player.cues(), (std::vector<int>{140, 123}));
    // The muting must end with the fall, or the cue played next would be lost.
    EXPECT_TRUE(sound.SoundOn);
    sound.PlayCue(110);
    EXPECT_EQ(player.cues().back(), 110);
}

TEST_F(BombTest, AgainstTheComputerNothingIsMuted) {
    host.atTick(10, [&] { sound.PlayCue(110); });
    display.BombDrop(display.ownImage, Fleet(), MakeCell(2, 2), true);
    host.settle();
    EXPECT_EQ(player.cues(), (std::vector<int>{110, 123}));
}

TEST_F(BombTest, WithSoundOffItStaysOff) {
    sound.SoundOn = false;
    display.BombDrop(display.ownImage, Fleet(), MakeCell(5, 5), false);
    host.settle();
    EXPECT_TRUE(player.cues().empty());
    // The end of the fall must bring back the setting found at its start, not simply turn the
    // sound on.
    EXPECT_FALSE(sound.SoundOn);
}

TEST_F(BombTest, RefusedWhileTheCurtainIsDownOrAnotherAnimationRuns) {
    struct Case {
        bool shown, busy;
    } cases[] = {{false, false}, {true, true}, {false, true}};
    for (const Case& c : cases) {
        // Without a settle the curtain's animation stays pending, which keeps the display busy for
        // this case.
        if (c.busy) display.LowerCurtain();  // another animation plays
        display.state.OwnBoardShown = c.shown;
        player.clear();
        host.resetCounters();
        const QImage before = display.ownImage.image;
        bool done = false;
        // A refused bomb still calls its completion callback, so a caller waiting for it can go
        // on.
        display.BombDrop(display.ownImage, Fleet(), MakeCell(5, 5), false, [&] { done = true; });
        EXPECT_TRUE(done);  // at once
        EXPECT_TRUE(player.cues().empty());
        EXPECT_EQ(host.waits, 0);
        EXPECT_EQ(display.ownImage.image, before);
        // The refusal neither starts an animation nor ends the one that was running.
        EXPECT_EQ(display.AnimationBusy(), c.busy);
        display.StopAnimations();
    }
}

TEST_F(BombTest, ASecondBombArrivingDuringTheFirstIsNotAnimated) {
    // Had this bomb been played, a second 140 and a second result cue would show up, and more than
    // 30 waits.
    host.atTick(5, [&] { display.BombDrop(display.ownImage, Fleet(), MakeCell(9, 9), false); });
    display.BombDrop(display.ownImage, Fleet(), MakeCell(5, 5), false);
    host.settle();
    EXPECT_EQ(player.cues(), (std::vector<int>{140, 121}));
    EXPECT_EQ(host.waits, 30);
}

TEST_F(BombTest, ACellOffTheBoardHasNothingToFallOn) {
    // The cells are the corner label, one column too far right, a negative row, and the largest
    // value an int8_t holds.
    for (CellPos cell : {CellPos{0, 0}, CellPos{11, 3}, CellPos{3, -1}, CellPos{127, 127}}) {
        display.BombDrop(display.ownImage, Fleet(), cell, false);
        host.settle();
        EXPECT_TRUE(player.cues().empty());
        EXPECT_FALSE(display.AnimationBusy());
    }
}

}  // namespace
}  // namespace korvalis::testing
