// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shutter over the own board and the falling bomb. Both run with DrawBoard's
// own message pump switched off and pump exactly once a frame themselves.
#include <optional>

#include "display/display.h"
#include "display/display_impl.h"
#include "sound/cues.h"

namespace korvalis {

void Display::CurtainFrame(int k, const Aeroport* ownBoard) {
    if (ownBoard) DrawBoard(ownImage, *ownBoard);
    // The curtain's lower edge is at y = 20k; what lies above the image is cut off.
    if (drawsPixels) {
        // The curtain's bitmap is read at its first frame: the start does not need it.
        if (d_->inchis.isNull()) d_->inchis = LoadBitmap("INCHIS", 220, 220, false);
        Blit(ownImage.image, d_->inchis, 0, 20 * k - 220);
    }
    ownImage.notifyChanged();
    host_.pumpMessages();
    host_.sleepMs(20);
}

void Display::LowerCurtain() {
    for (int k = 1; k <= 11; ++k) CurtainFrame(k, nullptr);
}

void Display::RaiseCurtain(const Aeroport& ownBoard) {
    for (int k = 10; k >= 1; --k) CurtainFrame(k, &ownBoard);
}

void Display::BombDrop(BoardImage& target, Aeroport board, CellPos cell, bool vsComputer) {
    if (!state.OwnBoardShown || state.AnimationBusy) return;
    // The cell comes from the peer; one off the board has nothing to fall on.
    if (!IsValidCell(cell)) return;
    const AnimationScope animation(state);

    {
        // In a network game every other cue until the bomb lands is silent.
        std::optional<Sound::Mute> mute;
        if (!vsComputer) {
            sound_.PlayCue(cue::BombFalling);
            mute.emplace(sound_);
        }

        const int cx = 20 * cell.col + 9, cy = 20 * cell.row + 9;
        // The board does not change while the bomb falls: composed once, it is copied
        // again over the last circle, unless another board was composed meanwhile.
        uint64_t composed = 0;
        for (int n = 30; n >= 1; --n) {
            const bool shown = state.OwnBoardShown || !target.isOwn;
            if (n < 30 && drawsPixels && shown && d_->composes == composed) {
                d_->ShowBuffer(target.image);
                target.notifyChanged();
            } else {
                const uint64_t before = d_->composes;
                DrawBoard(target, board);
                composed = d_->composes != before ? d_->composes : 0;
            }
            if (drawsPixels) d_->bombCircles.Draw(target.image, cx, cy, n);
            target.notifyChanged();
            host_.pumpMessages();
            host_.sleepMs(50 - n);
        }
        DrawBoard(target, board);
    }

    const ShotHit hit = WhatShotHits(board, cell);
    sound_.PlayCue(hit == ShotHit::Cockpit ? cue::HitCockpit
                   : hit == ShotHit::Body  ? cue::HitBody
                                           : cue::Miss);
}

}  // namespace korvalis
