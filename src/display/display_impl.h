// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the display keeps between calls: the loaded bitmaps, the off-screen buffer
// every DrawBoard composes in, and the fill's scratch stack.
#pragma once

#include <QImage>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "display/board_tiles.h"
#include "display/bomb_circles.h"
#include "display/display.h"
#include "display/surface_fill.h"

namespace korvalis {

struct Display::Impl {
    QImage foaie, select, lovit, marcaj, target;
    QImage inchis;  // the curtain, read at its first frame
    QImage boardBuffer{220, 220, QImage::Format_RGB32};
    FillStack fillStack;
    BoardTiles tiles{foaie, select, marcaj, lovit};
    BombCircles& bombCircles = BombCircles::Shared();

    // Composes the image of board in boardBuffer (the steps before the copy): from
    // the squares' kept looks, or step by step when the board needs that.
    void Compose(const Board& board, const DisplayState& state);
    void ComposeStepByStep(const Board& board, const DisplayState& state);
    // Copies boardBuffer onto img.
    void ShowBuffer(QImage& img) const;
    uint64_t composes = 1;  // counts the boards boardBuffer has held; never 0

    // What DrawBoard left on a board's picture: the board and colours it composed, and
    // the picture's cache key then. Anything drawn on the picture since (a circle, a
    // curtain, a transition's frame) gave it another key, and no other image has it.
    struct Shown {
        qint64 key = 0;
        uint64_t composes = 0;  // boardBuffer's count then: unchanged, it still holds it
        Board board;
        uint32_t body = 0, cockpit = 0, index = 0;
    };
    std::array<Shown, 2> shown;  // the own board's picture, the opponent's
    void RememberShown(const BoardImage& picture, const Board& board, const DisplayState& st);
    // The picture still shows board as DrawBoard composed it with these colours: then
    // boardBuffer holds it again (still, or by one copy back, counted as a composition)
    // and true.
    bool TakeBackShown(const BoardImage& picture, const Board& board, const DisplayState& st);
};

// The frames of one animation, recorded while its steps are computed: a draw keeps a
// snapshot of the board, a cue its number, and a wait ends the frame with its hold.
// Played back, the frames draw, play and wait exactly as the steps asked, and the board
// record holds at each frame what the steps had made of it there (then, after the last
// hold, what they left). A record drawn must outlive the animation, or its stop.
class Display::Script {
public:
    explicit Script(Display& display) : display_(display) {}
    void Draw(BoardImage& target, Board& board) {
        if (std::find(touched_.begin(), touched_.end(), &board) == touched_.end())
            touched_.push_back(&board);
        Do([&display = display_, &target, &board, snapshot = board] {
            board = snapshot;
            display.DrawBoard(target, board);
        });
    }
    void Cue(int cue) {
        Do([&sound = display_.sound_, cue] { sound.PlayCue(cue); });
    }
    void Do(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void Wait(int ms) { EndFrame(ms); }
    Animation Take() {
        for (Board* board : touched_) Do([board, left = *board] { *board = left; });
        if (!steps_.empty()) EndFrame(0);
        return std::move(animation_);
    }
    void Exclusive() { animation_.exclusive = true; }

private:
    void EndFrame(int hold) {
        // A frame of one step is that step (most are: a long animation is made at its
        // start, and wrapping each step again made that start slower than its frames).
        if (steps_.size() == 1)
            animation_.frames.push_back(Frame{std::move(steps_.front()), hold});
        else
            animation_.frames.push_back(Frame{[steps = std::move(steps_)] {
                                                  for (const auto& step : steps) step();
                                              },
                                              hold});
        steps_.clear();
    }
    Display& display_;
    std::vector<Board*> touched_;
    std::vector<std::function<void()>> steps_;
    Animation animation_;
};

// Copies src onto dst with its top-left corner at (x, y), cut off at dst's edges.
// Both images are 32 bits a pixel.
void Blit(QImage& dst, const QImage& src, int x, int y);

// Loads a bitmap resource as a 32-bit image; a missing one comes out white.
QImage LoadBitmap(const char* name, int w, int h, bool alpha);

}  // namespace korvalis
