// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board display as the match sees it: the two board images, the flags the
// renderer and the animations share, the drawing colours, DrawBoard and the
// pictures, transitions, curtain and falling bomb. Every animation is a list of frames
// played by the display's one frame player on the host's clock; the caller learns
// that it is over from its done callback.
#pragma once

#include <functional>
#include <memory>

#include "board/board.h"
#include "display/board_image.h"
#include "platform/frame_player.h"
#include "platform/host.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace korvalis {

struct DisplayState {
    bool OwnBoardShown = true;
    uint32_t BodyColour = RGBValue(0, 128, 0);
    uint32_t CockpitColour = RGBValue(255, 0, 0);
    uint32_t IndexColour = RGBValue(0, 255, 255);
};

enum class FloodMode { Fill, Mark };

// Picture n (1..14) as a 100-cell grid laid out like Cells; empty for other numbers.
Grid LoadPicture(int n);

class Display {
public:
    // What runs when an animation is over.
    using Done = std::function<void()>;
    // Loads the five board bitmaps and creates the off-screen BoardBuffer.
    Display(Host& host, Random& random, Sound& sound);
    ~Display();

    DisplayState state;
    // False: nothing is composed or painted, while every frame still waits, plays its
    // cues and tells its image it changed, as drawn. For programs that drive the match
    // by the million and never look at a picture (the network fuzzer).
    bool drawsPixels = true;
    BoardImage ownImage{true};
    BoardImage enemyImage{false};
    // Told when an animation that keeps the main window from taking input (the
    // diagonal wipe) begins (true) and ends (false).
    std::function<void(bool)> inputBlocked;

    // The board is a snapshot. Ignored for ownImage while OwnBoardShown is false.
    void DrawBoard(BoardImage& target, Board board);

    // The transitions change board at once to what they leave (the picture) and show
    // the steps on the way in their frames.
    void RandomTransition(BoardImage& target, Board& board, const Grid& picture, Done done = {});
    void DiagonalWipe(BoardImage& target, Board& board, const Grid& picture, Done done = {});
    void RisingPlanes(BoardImage& target, Board& board, const Grid& picture, Done done = {});
    void CrossSweep(BoardImage& target, Board& board, const Grid& picture, Done done = {});
    void FloodReveal(BoardImage& target, Board& board, const Grid& picture, FloodMode mode,
                     Done done = {});

    // A random idle picture on both images, carried by previewBoard, then copied
    // whole into enemyView. Not animated: drawn at once.
    void ShowIdlePicture(Board& previewBoard, Board& enemyView);
    // One of the two after-game shows on ownImage over ownBoard, ending on a won or
    // lost picture.
    void AfterGameShow(Board& ownBoard, bool playerWon, Done done = {});
    void NoiseShow(Board& ownBoard, bool playerWon, Done done = {});
    void FillShow(Board& ownBoard, bool playerWon, Done done = {});

    // The INCHIS shutter over ownImage: 11 frames down, 10 frames up (redrawing
    // ownBoard, as it stands at each frame, under it).
    void LowerCurtain(Done done = {});
    void RaiseCurtain(const Board& ownBoard, Done done = {});
    // The falling bomb onto cell, then the result cue from the snapshot. Cue 140 and
    // muting only when not against the computer. Nothing falls (done runs at once,
    // after the cue) while the own board is hidden or a curtain or bomb plays.
    void BombDrop(BoardImage& target, Board board, CellPos cell, bool vsComputer, Done done = {});

    // A curtain or a falling bomb plays.
    bool AnimationBusy() const { return player_.ExclusivePlaying(); }
    bool Animating() const { return player_.Playing(); }
    // Every animation stops where it stands, without its done; the window takes input
    // again as far as the animations are concerned.
    void StopAnimations();

    // The 20 x 20 armed-bomb cursor picture (hot spot 9, 9), for the window to register.
    QImage TargetCursorImage() const;

private:
    struct Impl;
    class Script;     // records the frames of one animation as its steps are computed
    struct FloodRun;  // the state of one FloodReveal, shared by its FloodStep calls
    void Play(Script& script, Done done);
    // Records the steps into a script and plays it.
    void Record(const std::function<void(Script&)>& steps, Done done);
    void SetInputBlocked(bool on);
    // The steps of each animation, recorded into a script (the shows are made of them).
    void RandomTransitionSteps(Script& s, BoardImage& target, Board& board, const Grid& pic);
    void DiagonalWipeSteps(Script& s, BoardImage& target, Board& board, const Grid& pic);
    void RisingPlanesSteps(Script& s, BoardImage& target, Board& board, const Grid& pic);
    void CrossSweepSteps(Script& s, BoardImage& target, Board& board, const Grid& pic);
    void FloodRevealSteps(Script& s, BoardImage& target, Board& board, const Grid& pic,
                          FloodMode mode);
    void NoiseShowSteps(Script& s, Board& ownBoard, bool playerWon);
    void FillShowSteps(Script& s, Board& ownBoard, bool playerWon);
    // One frame of the shutter, its lower edge at y = 20k; ownBoard redrawn under it
    // first when given.
    void CurtainFrame(int k, const Board* ownBoard);
    std::unique_ptr<Impl> d_;
    Host& host_;
    Random& random_;
    Sound& sound_;
    FramePlayer player_;
    bool inputBlocked_ = false;
};

}  // namespace korvalis
