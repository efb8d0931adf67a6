// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <functional>
#include <string>

#include "display_fixture.h"

namespace korvalis::testing {
namespace {

using TransitionFn = std::function<void(Display&, BoardImage&, Board&, const Grid&)>;

struct TransitionCase {
    const char* name;
    TransitionFn run;
    long long waitMs;
    int frames;  // images delivered, the last one included
    int waits;   // frames held (each hold one tick of the host's clock)
    std::vector<int> cues;
};

std::vector<int> Repeat(int cue, int n) { return std::vector<int>(size_t(n), cue); }

std::vector<TransitionCase> Transitions() {
    return {
        {"DiagonalWipe",
         [](Display& d, BoardImage& t, Board& b, const Grid& p) { d.DiagonalWipe(t, b, p); },
         1000,
         21,
         20,
         {139}},
        {"RisingPlanes",
         [](Display& d, BoardImage& t, Board& b, const Grid& p) { d.RisingPlanes(t, b, p); },
         1400,
         14,
         14,
         {137}},
        {"CrossSweep",
         [](Display& d, BoardImage& t, Board& b, const Grid& p) { d.CrossSweep(t, b, p); },
         1100,
         11,
         11,
         {138}},
        {"FloodReveal",
         [](Display& d, BoardImage& t, Board& b, const Grid& p) {
             d.FloodReveal(t, b, p, FloodMode::Fill);
         },
         2000, 101, 200, Repeat(101, 40)},
    };
}

void ExpectShowsExactly(const Board& b, const Grid& picture) {
    EXPECT_EQ(b.Cells, picture);
    EXPECT_EQ(b.PlaneCount, 0);
    EXPECT_EQ(b.Marks, Grid{});
    EXPECT_TRUE(b.Shots.empty());
    EXPECT_EQ(b.Highlight, NoCell);
    EXPECT_EQ(b.CornerColour, LightYellow);
}

TEST_F(DisplayTest, EveryTransitionFromAClutteredBoardEndsExactlyOnThePicture) {
    for (const TransitionCase& t : Transitions()) {
        for (int target : {7, 14, 1}) {
            SCOPED_TRACE(std::string(t.name) + " to picture " + std::to_string(target));
            host.resetCounters();
            player.clear();
            int frames = 0;
            display.enemyImage.changed = [&] { ++frames; };
            Board b = Cluttered();
            const Grid picture = LoadPicture(target);
            t.run(display, display.enemyImage, b, picture);
            host.settle();
            ExpectShowsExactly(b, picture);
            EXPECT_EQ(display.enemyImage.image, RenderPicture(picture));
            EXPECT_EQ(display.enemyImage.image.pixel(3, 3), 0xFFFFFF00);
            EXPECT_EQ(host.totalWaitMs, t.waitMs);
            EXPECT_EQ(frames, t.frames);
            EXPECT_EQ(host.ticks, t.waits);
            EXPECT_EQ(player.cues(), t.cues);
            EXPECT_TRUE(controls.isEnabled("Mainf"));
        }
    }
}

TEST_F(DisplayTest, ATransitionToThePictureAlreadyShownStillPlaysEveryFrame) {
    for (const TransitionCase& t : Transitions()) {
        SCOPED_TRACE(t.name);
        host.resetCounters();
        Board b = Cleared();
        b.Cells = LoadPicture(9);
        t.run(display, display.enemyImage, b, b.Cells);  // the board's own cells
        host.settle();
        ExpectShowsExactly(b, LoadPicture(9));
        EXPECT_EQ(host.totalWaitMs, t.waitMs);
        EXPECT_EQ(host.ticks, t.waits);
    }
}

TEST_F(DisplayTest, RandomTransitionDrawsOnceToChoose) {
    const std::vector<int> firstCue{139, 137, 138, 101};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Random twin(seed);
        random.seed(seed);
        player.clear();
        Board b = Cluttered();
        const int chosen = twin(4);
        display.RandomTransition(display.ownImage, b, LoadPicture(3));
        host.settle();
        ASSERT_FALSE(player.cues().empty());
        EXPECT_EQ(player.cues().front(), firstCue[size_t(chosen)]) << seed;
        EXPECT_EQ(random.draws(), 1u);
        ExpectShowsExactly(b, LoadPicture(3));
    }
}

TEST_F(DisplayTest, DiagonalWipeKeepsTheMainWindowDisabledWhileItRuns) {
    int disabledFrames = 0;
    bool blocked = false;
    display.inputBlocked = [&](bool on) {
        blocked = on;
        controls.setEnabled("Mainf", !on);
    };
    display.ownImage.changed = [&] { disabledFrames += blocked; };
    Board b = Cluttered();
    display.DiagonalWipe(display.ownImage, b, LoadPicture(5));
    host.settle();
    EXPECT_EQ(disabledFrames, 20);
    EXPECT_TRUE(controls.isEnabled("Mainf"));
}

TEST_F(DisplayTest, DiagonalWipeLeavesAWindowDisabledByItsCallerDisabled) {
    // The end of a game disables the main window around its transitions; the wipe
    // must not hand it back to the player half-way through.
    controls.setEnabled("Mainf", false);
    Board b = Cluttered();
    display.DiagonalWipe(display.enemyImage, b, LoadPicture(1));
    host.settle();
    EXPECT_FALSE(controls.isEnabled("Mainf"));
}

TEST_F(DisplayTest, TheMovingHeadIsAlwaysDrawnInTheCockpitColour) {
    display.state.CockpitColour = RGBValue(250, 10, 200);
    Board b = Cluttered();
    int checked = 0, onEmptyCells = 0;
    display.ownImage.changed = [&] {
        if (b.PlaneCount != 1) return;
        const PlaneSpot head = b.Planes[0];
        ++checked;
        onEmptyCells += b.Cells[CellIndex(head.cell())] == 0;
        EXPECT_EQ(display.ownImage.image.pixel(20 * head.col + 3, 20 * head.row + 3),
                  qRgb(250, 10, 200))
            << int(head.col) << "," << int(head.row);
    };
    display.FloodReveal(display.ownImage, b, LoadPicture(10), FloodMode::Fill);
    host.settle();
    EXPECT_EQ(checked, 100);
    EXPECT_GT(onEmptyCells, 20);
}

TEST_F(DisplayTest, FloodRevealInMarkModeMarksTheTwoCheckerboardsOneByOne) {
    Board b = Cleared();
    b.Cells = LoadPicture(4);
    int frames = 0;
    display.ownImage.changed = [&] { ++frames; };
    display.FloodReveal(display.ownImage, b, b.Cells, FloodMode::Mark);
    host.settle();
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(host.totalWaitMs, 5000);
    EXPECT_EQ(player.cues(), Repeat(101, 50));
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(b.Marks[CellIndex(c, r)], (c % 2) == (r % 2)) << c << "," << r;
    EXPECT_EQ(b.Cells, LoadPicture(4));
}

TEST_F(DisplayTest, RisingPlanesFliesItsAircraftPartlyAndWhollyOffTheBoard) {
    Board b = Cluttered();
    std::vector<int> rows;
    display.ownImage.changed = [&] {
        EXPECT_EQ(b.PlaneCount, 2);
        EXPECT_EQ(b.Planes[0].col, 3);
        EXPECT_EQ(b.Planes[1].col, 8);
        EXPECT_EQ(b.Planes[0].row, b.Planes[1].row);
        EXPECT_EQ(b.Marks, Grid{});  // nothing written past the cells
        rows.push_back(b.Planes[0].row);
        for (uint8_t v : b.Cells) EXPECT_LE(v, 1);
    };
    display.RisingPlanes(display.ownImage, b, LoadPicture(9));
    host.settle();
    std::vector<int> want;
    for (int k = 10; k >= -3; --k) want.push_back(k);
    EXPECT_EQ(rows, want);
    ExpectShowsExactly(b, LoadPicture(9));
}

TEST_F(DisplayTest, ShowIdlePictureDrawsBothImagesAndCopiesTheRecord) {
    Random twin(99);
    random.seed(99);
    Board preview = Cleared(), enemyView = Cluttered();
    preview.CornerColour = LightGreen;
    display.ShowIdlePicture(preview, enemyView);
    const Grid want = LoadPicture(2 + twin(5));
    EXPECT_EQ(preview.Cells, want);
    EXPECT_EQ(preview.CornerColour, LightGreen);  // the rest is left as it was
    EXPECT_EQ(enemyView, preview);
    EXPECT_EQ(display.ownImage.image, Render(preview));
    EXPECT_EQ(display.enemyImage.image, Render(preview));
}

bool IsResultPicture(const Grid& cells, bool won) {
    for (int n = won ? 7 : 11, last = n + 3; n <= last; ++n)
        if (cells == LoadPicture(n)) return true;
    return false;
}

TEST_F(DisplayTest, FillShowSleepsNineAndAHalfSecondsAndEndsOnTheResult) {
    for (bool won : {true, false}) {
        host.resetCounters();
        player.clear();
        Board own = Cluttered();
        display.FillShow(own, won);
        host.settle();
        EXPECT_EQ(host.totalWaitMs, 9500);
        EXPECT_TRUE(IsResultPicture(own.Cells, won)) << won;
        ExpectShowsExactly(own, own.Cells);
        const std::vector<int> cues = player.cues();
        ASSERT_EQ(cues.size(), 10u + 50u + 1u);
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(cues[size_t(c - 1)], 200 + c);
        EXPECT_EQ(std::vector<int>(cues.begin() + 10, cues.begin() + 60), Repeat(101, 50));
        EXPECT_EQ(cues.back(), 137);
        EXPECT_EQ(display.ownImage.image, RenderPicture(own.Cells));
    }
}

TEST_F(DisplayTest, NoiseShowPlaysThirtyBlipsBetweenTwoTransitions) {
    for (bool won : {true, false}) {
        host.resetCounters();
        player.clear();
        Board own = Cluttered();
        own.Marks = {};  // so that only the noise frames carry marks
        int noiseFrames = 0;
        display.ownImage.changed = [&] {
            bool marks = false;
            for (uint8_t m : own.Marks) marks |= m != 0;
            noiseFrames += marks && own.PlaneCount == 0;
        };
        display.NoiseShow(own, won);
        host.settle();
        EXPECT_EQ(noiseFrames, 30);
        int blips = 0;
        for (int cue : player.cues()) blips += cue >= 201 && cue <= 210;
        EXPECT_EQ(blips, 30);
        EXPECT_TRUE(IsResultPicture(own.Cells, won));
        ExpectShowsExactly(own, own.Cells);
    }
}

TEST_F(DisplayTest, AfterGameShowEndsOnAWonOrLostPicture) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        for (bool won : {true, false}) {
            random.seed(seed);
            Board own = Cluttered();
            display.AfterGameShow(own, won);
            host.settle();
            EXPECT_TRUE(IsResultPicture(own.Cells, won)) << seed << " " << won;
            ExpectShowsExactly(own, own.Cells);
        }
    }
}

// The frames of the transitions, each against the picture the transition means to
// show at that moment, from a board showing picture 3 towards picture 10.
class TransitionFrames : public DisplayTest {
protected:
    TransitionFrames() {
        display.enemyImage.changed = [this] { frames.push_back(display.enemyImage.image); };
    }
    // The board the transition starts from: picture 3 and nothing else.
    static Board Start() {
        Board b = Cleared();
        b.Cells = LoadPicture(3);
        return b;
    }
    // A frame showing, cell by cell, what look(col, row) gives.
    QImage Frame(const std::function<uint8_t(int, int)>& look) {
        Board b = Cleared();
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) b.Cells[CellIndex(c, r)] = look(c, r);
        return Render(b);
    }
    uint8_t from(int c, int r) const { return before[CellIndex(c, r)]; }
    uint8_t to(int c, int r) const { return after[CellIndex(c, r)]; }

    const Grid before = LoadPicture(3);
    const Grid after = LoadPicture(10);
    std::vector<QImage> frames;
};

// Two bands along both diagonals close in from the four corners, filling the board;
// then two more, uncovering the new picture the same way; then the picture alone.
TEST_F(TransitionFrames, TheDiagonalWipeClosesInAlongBothDiagonals) {
    Board b = Start();
    display.DiagonalWipe(display.enemyImage, b, after);
    host.settle();
    ASSERT_EQ(frames.size(), 21u);
    // How far a cell lies from the nearer corner's band: bands at distance 9 come first.
    const auto band = [](int c, int r) { return std::max(std::abs(c - r), std::abs(c + r - 11)); };
    for (int phase = 0; phase < 2; ++phase)
        for (int k = 9; k >= 0; --k) {
            SCOPED_TRACE("phase " + std::to_string(phase) + " band " + std::to_string(k));
            const QImage want = Frame([&](int c, int r) -> uint8_t {
                const bool reached = band(c, r) >= k;
                if (phase == 0) return reached ? 1 : from(c, r);
                return reached ? to(c, r) : 1;
            });
            EXPECT_EQ(frames[size_t(phase * 10 + 9 - k)], want);
        }
    EXPECT_EQ(frames.back(), RenderPicture(after));
}

// A filled column and a filled row move together from the top left corner to beyond
// the bottom right one: behind both the new picture, between them nothing, ahead of
// both the old picture.
TEST_F(TransitionFrames, TheCrossSweepsBarsMoveFromTheTopLeft) {
    Board b = Start();
    display.CrossSweep(display.enemyImage, b, after);
    host.settle();
    ASSERT_EQ(frames.size(), 11u);
    for (int s = 1; s <= 11; ++s) {
        SCOPED_TRACE("bars at " + std::to_string(s));
        const QImage want = Frame([&](int c, int r) -> uint8_t {
            const int nearer = std::min(c, r), farther = std::max(c, r);
            if (s == c || s == r) return 1;    // on a bar
            if (s > farther) return to(c, r);  // both bars have passed
            if (s > nearer) return 0;          // one bar has passed
            return from(c, r);                 // neither yet
        });
        EXPECT_EQ(frames[size_t(s - 1)], want);
    }
}

// The flood's head starts in the bottom right corner and runs left along the bottom
// row, filling behind it; the new picture then floods from the right end of row 5,
// leftwards too. The head is drawn at every other cell.
TEST_F(TransitionFrames, TheFloodStartsAtItsCornerAndRunsLeft) {
    Board b = Start();
    display.FloodReveal(display.enemyImage, b, after, FloodMode::Fill);
    host.settle();
    ASSERT_EQ(frames.size(), 101u);
    // The head at column col of row, the cells from there to the right end done.
    const auto withHead = [&](int row, int col, bool second) {
        Board want = Cleared();
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                const bool done = r == row && c >= col;
                // The first flood covers the whole board before the second begins.
                const uint8_t under = second ? 1 : from(c, r);
                want.Cells[CellIndex(c, r)] = done ? (second ? to(c, r) : 1) : under;
            }
        want.PlaneCount = 1;
        want.Planes[0].col = int8_t(col);
        want.Planes[0].row = int8_t(row);
        return Render(want);
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[size_t(i)], withHead(10, 10 - 2 * i, false));
        EXPECT_EQ(frames[size_t(50 + i)], withHead(5, 10 - 2 * i, true));
    }
}

}  // namespace
}  // namespace korvalis::testing

namespace korvalis::testing {
namespace {

// What a run of every animation does besides its pixels.
struct Trace {
    int pumps, sleeps;
    long long sleptMs;
    std::vector<int> cues;
    int changes;
    Board own, enemy;
    bool operator==(const Trace&) const = default;
};

Trace RunAll(bool drawsPixels, QImage* ownPicture) {
    ScriptedHost host;
    Random random(4242);
    RecordingWavePlayer player;
    Sound sound(player);
    FakeControls controls;
    Display display(host, random, sound);
    display.drawsPixels = drawsPixels;
    int changes = 0;
    display.ownImage.changed = [&] { ++changes; };
    display.enemyImage.changed = [&] { ++changes; };
    Board own = Cluttered(), enemy = Cleared();
    for (int i = 0; i < 4; ++i)
        display.RandomTransition(display.enemyImage, enemy, LoadPicture(1 + i));
    host.settle();
    display.ShowIdlePicture(own, enemy);
    display.AfterGameShow(own, true);
    host.settle();
    display.AfterGameShow(own, false);
    host.settle();
    display.LowerCurtain();
    host.settle();
    display.RaiseCurtain(own);
    host.settle();
    display.BombDrop(display.ownImage, own, MakeCell(4, 4), false);
    host.settle();
    *ownPicture = display.ownImage.image;
    return {host.ticks, host.waits, host.totalWaitMs, player.cues(), changes, own, enemy};
}

// A display that draws no pixels runs the same frames: the same pumps, sleeps, cues,
// notifications and boards, so a program that drives the match without looking (the
// network fuzzer) goes through the same steps, only faster.
TEST(QuietDisplay, RunsTheSameFramesWithoutPixels) {
    QImage drawn, quiet;
    const Trace a = RunAll(true, &drawn);
    const Trace b = RunAll(false, &quiet);
    EXPECT_GT(a.pumps, 100);
    EXPECT_EQ(a, b);
    QImage white(220, 220, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(quiet, white);
    EXPECT_NE(drawn, white);
}

}  // namespace
}  // namespace korvalis::testing
