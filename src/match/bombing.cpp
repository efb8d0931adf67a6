// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The battle on the opponent's board: the cursor and highlight under the pointer,
// arming and dropping a bomb, the player's notes (painted guesses and marks), and
// what the opponent's bomb does to the own board.
#include "match/match.h"
#include "sound/cues.h"

namespace korvalis {

void Match::AimAt(int x, int y) {
    CellPos cell;
    if (!CellAt(x, y, cell)) return;
    AimCell = cell;
    if (AimCell == LastAimCell) return;
    LastAimCell = AimCell;
    if (IsValidCell(AimCell) && !IsShot(EnemyView, AimCell)) {
        controls_.setCursor("IAdv", BombArmed ? CursorShape::Target : CursorShape::HandPoint);
        sound_.PlayCueNoStop(cue::CellFree);
    } else {
        controls_.setCursor("IAdv", CursorShape::NoDrop);
        sound_.PlayCue(cue::CellBlocked);
    }
    EnemyView.Highlight = AimCell;
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::ArmBomb() {
    sound_.PlayCue(cue::BombArmed);
    EnemyView.CornerColour = LightRed;
    BombArmed = true;
    SetBombReady(false);
}

void Match::PickAim() {
    if (!IsValidCell(AimCell) || IsShot(EnemyView, AimCell)) return;
    if (BombArmed) {
        DropBomb();
    } else {
        PaintGuess();
    }
}

void Match::DropBomb() {
    // The bomb is spent at once, so a second click cannot drop another.
    const CellPos cell = AimCell;
    if (!IsValidCell(cell)) return;
    BombArmed = false;

    EnemyView.CornerColour = LightGreen;
    AddShot(EnemyView, cell);
    OwnBoard.CornerColour = LightRed;
    ShotsFired = static_cast<uint8_t>(ShotsFired + 1);

    if (Verified()) {
        // The shot goes out at once; what it hit comes with the peer's answer, and the
        // bomb lands on it (LandOwnBomb).
        turn_ = Turn::Peer;
        answerAwaited_ = true;
        answerCell_ = cell;
        ApplyFair(fair_.OwnBomb(cell, NowMs()));
        display_.DrawBoard(display_.ownImage, OwnBoard);
        display_.DrawBoard(display_.enemyImage, EnemyView);
        controls_.setCursor("IAdv", CursorShape::HandPoint);
        TickFair();
        return;
    }
    LandOwnBomb(cell, WhatShotHits(EnemyFleet, cell));
    if (!VsComputer) {
        turn_ = Turn::Peer;
        SendToPeer(MsgShot(cell));
    }

    if (EnemyView.PlaneCount == 3) {
        PlayerWon = true;
        EndGame();
    } else if (VsComputer) {
        ComputerTurn();
    }
}

void Match::PaintGuess() {
    const int i = CellIndex(AimCell);
    if (EnemyView.Marks[i] == 0) {
        EnemyView.Cells[i] = EnemyView.Cells[i] == 0 ? 1 : 0;
        sound_.PlayCue(EnemyView.Cells[i] == 1 ? cue::NoteOn : cue::NoteOff);
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::MarkOrDisarm(bool right, int x, int y) {
    if (!right) return;
    if (BombArmed) {
        CancelBomb(x, y);
    } else {
        ToggleMark();
    }
}

void Match::ToggleMark() {
    if (IsValidCell(AimCell) && !IsShot(EnemyView, AimCell)) {
        const int i = CellIndex(AimCell);
        if (EnemyView.Cells[i] == 0) {
            EnemyView.Marks[i] = EnemyView.Marks[i] == 0 ? 1 : 0;
            sound_.PlayCue(EnemyView.Marks[i] == 1 ? cue::NoteOn : cue::NoteOff);
        }
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::CancelBomb(int x, int y) {
    sound_.PlayCue(cue::BombCancelled);
    BombArmed = false;
    SetBombReady(true);
    LastAimCell = NoCell;
    AimAt(x, y);
}

void Match::ClearMarks() {
    sound_.PlayCue(cue::Cancel);
    for (int col = 1; col <= 10; ++col) {
        for (int row = 1; row <= 10; ++row) {
            const int i = CellIndex(col, row);
            EnemyView.Marks[i] = 0;
            if (!IsShot(EnemyView, MakeCell(uint8_t(col), uint8_t(row)))) EnemyView.Cells[i] = 0;
        }
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::ApplyIncomingShot(CellPos cell) {
    if (!IsValidCell(cell) || IsShot(OwnBoard, cell)) return;
    const auto yourTurn = [this] {
        SetBombReady(true);
        OwnBoard.CornerColour = LightGreen;
        display_.DrawBoard(display_.ownImage, OwnBoard);
    };
    // When the end of the game finds the opponent gone it resets the match, and the idle
    // window gets no bomb button and no own fleet over its picture.
    if (LandOpponentBomb(cell, false, yourTurn)) return;
    yourTurn();
}

bool Match::LandOpponentBomb(CellPos cell, bool captionFirst, std::function<void()> afterEnd) {
    const ShotHit hit = WhatShotHits(OwnBoard, cell);
    const bool down = hit == ShotHit::Cockpit && OwnPlanesLeft > 0;
    const auto count = [this, down] {
        if (!down) return;
        --OwnPlanesLeft;
        controls_.setCaption("GLoc", GroupCaption(true, OwnPlanesLeft));
    };
    if (captionFirst) count();
    sound_.SayShot(cell, ShotClass(hit, false));
    AddShot(OwnBoard, cell);
    display_.DrawBoard(display_.ownImage, OwnBoard);
    if (!captionFirst) count();
    if (!down || OwnPlanesLeft > 0) return false;
    PlayerWon = false;
    EndGame(std::move(afterEnd));
    return true;
}

}  // namespace korvalis
