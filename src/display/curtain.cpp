// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shutter over the own board and the falling bomb, each a list of frames: the
// shutter one step of 20 ms a frame, the bomb one shrinking circle a frame.
#include <memory>
#include <optional>

#include "display/display.h"
#include "display/display_impl.h"
#include "sound/cues.h"

namespace korvalis {

void Display::CurtainFrame(int k, const Board* ownBoard) {
    if (ownBoard) DrawBoard(ownImage, *ownBoard);
    // The curtain's lower edge is at y = 20k; what lies above the image is cut off.
    if (drawsPixels) {
        // The curtain's bitmap is read at its first frame: the start does not need it.
        if (d_->inchis.isNull()) d_->inchis = LoadBitmap("INCHIS", 220, 220, false);
        Blit(ownImage.image, d_->inchis, 0, 20 * k - 220);
    }
    ownImage.notifyChanged();
}

void Display::LowerCurtain(Done done) {
    Script s(*this);
    s.Exclusive();
    for (int k = 1; k <= 11; ++k) {
        s.Do([this, k] { CurtainFrame(k, nullptr); });
        s.Wait(20);
    }
    Play(s, std::move(done));
}

void Display::RaiseCurtain(const Board& ownBoard, Done done) {
    Script s(*this);
    s.Exclusive();
    // The board under the shutter is drawn as it stands at each frame: a bomb that
    // lands meanwhile shows at once.
    for (int k = 10; k >= 1; --k) {
        s.Do([this, k, board = &ownBoard] { CurtainFrame(k, board); });
        s.Wait(20);
    }
    Play(s, std::move(done));
}

void Display::BombDrop(BoardImage& target, Board board, CellPos cell, bool vsComputer, Done done) {
    // The cell comes from the peer; one off the board has nothing to fall on.
    if (!state.OwnBoardShown || AnimationBusy() || !IsValidCell(cell)) {
        if (done) done();
        return;
    }
    Script s(*this);
    s.Exclusive();
    // In a network game every other cue until the bomb lands is silent; the mute goes
    // with the frames, also when they are stopped.
    auto mute = std::make_shared<std::optional<Sound::Mute>>();
    if (!vsComputer) {
        s.Do([this, mute] {
            sound_.PlayCue(cue::BombFalling);
            mute->emplace(sound_);
        });
    }
    const int cx = 20 * cell.col + 9, cy = 20 * cell.row + 9;
    // The board does not change while the bomb falls: composed once, it is copied again
    // over the last circle, unless another board was composed meanwhile. The picture
    // usually shows that board already (drawn when it last changed): then the first
    // circle goes straight onto it, the picture taken back as the composed board.
    auto composed = std::make_shared<uint64_t>(0);
    // One copy of the board for the 30 frames: each frame copying its own made the
    // bomb's start slower than any of its frames.
    const auto shared = std::make_shared<const Board>(board);
    for (int n = 30; n >= 1; --n) {
        s.Do([this, &target, shared, cx, cy, n, composed] {
            const bool shown = state.OwnBoardShown || !target.isOwn;
            if (n == 30 && drawsPixels && shown && d_->TakeBackShown(target, *shared, state)) {
                *composed = d_->composes;
                target.notifyChanged();
            } else if (n < 30 && drawsPixels && shown && d_->composes == *composed) {
                d_->ShowBuffer(target.image);
                target.notifyChanged();
            } else {
                const uint64_t before = d_->composes;
                DrawBoard(target, *shared);
                *composed = d_->composes != before ? d_->composes : 0;
            }
            if (drawsPixels) d_->bombCircles.Draw(target.image, cx, cy, n);
            target.notifyChanged();
        });
        s.Wait(50 - n);
    }
    s.Do([this, &target, shared] { DrawBoard(target, *shared); });
    s.Do([mute] { mute->reset(); });
    const ShotHit hit = WhatShotHits(board, cell);
    s.Cue(hit == ShotHit::Cockpit ? cue::HitCockpit
          : hit == ShotHit::Body  ? cue::HitBody
                                  : cue::Miss);
    Play(s, std::move(done));
}

}  // namespace korvalis
