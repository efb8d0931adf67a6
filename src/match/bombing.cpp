// The battle on the opponent's board: the cursor and highlight under the pointer,
// arming and dropping a bomb, the player's notes (painted guesses and marks), and
// what the opponent's bomb does to the own board.
#include "match/match.h"

namespace korvalis {

void Match::IAdvMouseMove(int x, int y) {
    CellPos cell;
    if (!CellAt(x, y, cell)) return;
    AimCell = cell;
    if (AimCell == LastAimCell) return;
    LastAimCell = AimCell;
    if (IsValidCell(AimCell) && !IsShot(EnemyView, AimCell)) {
        controls_.setCursor("IAdv", BombArmed ? CursorShape::Target : CursorShape::HandPoint);
        sound_.PlayCueNoStop(105);
    } else {
        controls_.setCursor("IAdv", CursorShape::NoDrop);
        sound_.PlayCue(106);
    }
    EnemyView.Highlight = AimCell;
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::BBombClick() {
    sound_.PlayCue(102);
    EnemyView.CornerColour = LightRed;
    BombArmed = true;
    controls_.setEnabled("BBomb", false);
}

void Match::IAdvClick() {
    if (!IsValidCell(AimCell) || IsShot(EnemyView, AimCell)) return;
    if (BombArmed) {
        DropBomb();
    } else {
        PaintGuess();
    }
}

void Match::DropBomb() {
    // The cell is taken once: the redraws below let pointer moves run, which change
    // AimCell. And the bomb is spent at once, so a second click in that time cannot
    // drop another.
    const CellPos cell = AimCell;
    if (!IsValidCell(cell)) return;
    BombArmed = false;
    const ResetGuard guard(*this);
    const int i = CellIndex(cell);

    EnemyView.CornerColour = LightGreen;
    AddShot(EnemyView, cell);
    EnemyView.Cells[i] = EnemyFleet.Cells[i];
    OwnBoard.CornerColour = LightRed;
    ShotsFired = static_cast<uint8_t>(ShotsFired + 1);

    int shotClass = EnemyFleet.Cells[i] != 0 ? 1 : 2;
    for (const PlaneSpot& p : EnemyFleet.Planes) {
        if (p.cell() == cell && EnemyView.PlaneCount < 3) {
            shotClass = 3;
            PlaneSpot& hit = EnemyView.Planes[EnemyView.PlaneCount];
            hit.col = cell.col;
            hit.row = cell.row;
            ++EnemyView.PlaneCount;
        }
    }
    sound_.PlayCue(shotClass == 3 ? 121 : shotClass == 1 ? 122 : 123);
    sound_.SayShot(cell, shotClass);

    display_.DrawBoard(display_.ownImage, OwnBoard);
    display_.DrawBoard(display_.enemyImage, EnemyView);
    controls_.setCursor("IAdv", CursorShape::HandPoint);
    if (guard.WasReset()) return;  // the match was ended while the boards were drawn

    if (shotClass == 3)
        controls_.setCaption("GAdv", GroupCaption(false, 3 - EnemyView.PlaneCount));
    if (!VsComputer) SendToPeer(MsgShot(cell));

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
        sound_.PlayCue(EnemyView.Cells[i] == 1 ? 127 : 128);
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::IAdvMouseDown(bool right, int x, int y) {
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
            sound_.PlayCue(EnemyView.Marks[i] == 1 ? 127 : 128);
        }
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::CancelBomb(int x, int y) {
    sound_.PlayCue(109);
    BombArmed = false;
    controls_.setEnabled("BBomb", true);
    LastAimCell = NoCell;
    IAdvMouseMove(x, y);
}

void Match::BDelClick() {
    sound_.PlayCue(111);
    for (int col = 1; col <= 10; ++col) {
        for (int row = 1; row <= 10; ++row) {
            const int i = CellIndex(col, row);
            EnemyView.Marks[i] = 0;
            if (!IsShot(EnemyView, MakeCell(col, row))) EnemyView.Cells[i] = 0;
        }
    }
    display_.DrawBoard(display_.enemyImage, EnemyView);
}

void Match::ApplyIncomingShot(CellPos cell) {
    if (!IsValidCell(cell) || IsShot(OwnBoard, cell)) return;
    const ResetGuard guard(*this);
    const int i = CellIndex(cell);
    int shotClass = OwnBoard.Cells[i] != 0 ? 4 : 5;
    for (const PlaneSpot& p : OwnBoard.Planes)
        if (p.cell() == cell) shotClass = 6;
    sound_.SayShot(cell, shotClass);

    AddShot(OwnBoard, cell);
    display_.DrawBoard(display_.ownImage, OwnBoard);
    if (guard.WasReset()) return;  // reset by an event the redraw let run

    for (const PlaneSpot& p : OwnBoard.Planes) {
        if (p.cell() == cell && OwnPlanesLeft > 0) {
            --OwnPlanesLeft;
            controls_.setCaption("GLoc", GroupCaption(true, OwnPlanesLeft));
            if (OwnPlanesLeft == 0) {
                PlayerWon = false;
                EndGame();
            }
        }
    }
    // When EndGame found the opponent gone and reset the match, the window is idle:
    // no bomb button and no own fleet over the idle picture.
    if (guard.WasReset()) return;
    controls_.setEnabled("BBomb", true);
    OwnBoard.CornerColour = LightGreen;
    display_.DrawBoard(display_.ownImage, OwnBoard);
}

}  // namespace korvalis
