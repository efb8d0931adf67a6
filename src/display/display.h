// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board display as the match sees it: the two board images, the flags the
// renderer and the animations share, the drawing colours, DrawBoard and the
// pictures, transitions, curtain and falling bomb.
#pragma once

#include <memory>

#include "board/aeroport.h"
#include "display/board_image.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace korvalis {

struct DisplayState {
    bool OwnBoardShown = true;
    bool DrawPumpsMessages = true;
    bool AnimationBusy = false;
    uint32_t BodyColour = RGBValue(0, 128, 0);
    uint32_t CockpitColour = RGBValue(255, 0, 0);
    uint32_t IndexColour = RGBValue(0, 255, 255);
};

// An animation that pumps once a frame itself holds one of these for its run:
// AnimationBusy is set (a second animation does not start) and DrawBoard does not
// pump. Both are back to their rest values when it goes, however the run ends.
class AnimationScope {
public:
    explicit AnimationScope(DisplayState& state) : state_(state) {
        state_.AnimationBusy = true;
        state_.DrawPumpsMessages = false;
    }
    ~AnimationScope() {
        state_.DrawPumpsMessages = true;
        state_.AnimationBusy = false;
    }
    AnimationScope(const AnimationScope&) = delete;
    AnimationScope& operator=(const AnimationScope&) = delete;

private:
    DisplayState& state_;
};

enum class FloodMode { Fill, Mark };

// Picture n (1..14) as a 100-cell grid laid out like Cells; empty for other numbers.
Grid LoadPicture(int n);

class Display {
public:
    // Loads the five board bitmaps and creates the off-screen BoardBuffer.
    // controls: the animations disable and enable "Mainf" through it.
    Display(Host& host, Random& random, Sound& sound, Controls& controls);
    ~Display();

    DisplayState state;
    // False: nothing is composed or painted, while every frame still pumps, sleeps,
    // plays its cues and tells its image it changed, as drawn. For programs that drive
    // the match by the million and never look at a picture (the network fuzzer).
    bool drawsPixels = true;
    BoardImage ownImage{true};
    BoardImage enemyImage{false};

    // The board is a snapshot. Ignored for ownImage while OwnBoardShown is false.
    void DrawBoard(BoardImage& target, Aeroport board);

    void RandomTransition(BoardImage& target, Aeroport& board, const Grid& picture);
    void DiagonalWipe(BoardImage& target, Aeroport& board, const Grid& picture);
    void RisingPlanes(BoardImage& target, Aeroport& board, const Grid& picture);
    void CrossSweep(BoardImage& target, Aeroport& board, const Grid& picture);
    void FloodReveal(BoardImage& target, Aeroport& board, const Grid& picture, FloodMode mode);

    // A random idle picture on both images, carried by previewBoard, then copied
    // whole into enemyView.
    void ShowIdlePicture(Aeroport& previewBoard, Aeroport& enemyView);
    // One of the two after-game shows on ownImage over ownBoard, ending on a won or
    // lost picture.
    void AfterGameShow(Aeroport& ownBoard, bool playerWon);
    void NoiseShow(Aeroport& ownBoard, bool playerWon);
    void FillShow(Aeroport& ownBoard, bool playerWon);

    // The INCHIS shutter over ownImage: 11 frames down, 10 frames up (redrawing
    // ownBoard under it). The caller holds an AnimationScope around them.
    void LowerCurtain();
    void RaiseCurtain(const Aeroport& ownBoard);
    // The falling bomb onto cell, then the result cue from the snapshot. Cue 140 and
    // muting only when not against the computer.
    void BombDrop(BoardImage& target, Aeroport board, CellPos cell, bool vsComputer);

    // The 20 x 20 armed-bomb cursor picture (hot spot 9, 9), for the window to register.
    QImage TargetCursorImage() const;

private:
    struct Impl;
    struct FloodRun;  // the state of one FloodReveal, shared by its FloodStep calls
    // One frame of the shutter, its lower edge at y = 20k; ownBoard redrawn under it
    // first when given.
    void CurtainFrame(int k, const Aeroport* ownBoard);
    std::unique_ptr<Impl> d_;
    Host& host_;
    Random& random_;
    Sound& sound_;
    Controls& controls_;
};

}  // namespace korvalis
