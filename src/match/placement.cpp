// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hiding the three aircraft on the own board: the preview under the pointer, placing,
// turning, taking back, committing the fleet, the peer's fleet and the curtain.
#include <QRandomGenerator>

#include "board/shapes.h"
#include "match/match.h"
#include "platform/tr.h"
#include "sound/cues.h"

namespace korvalis {

void Match::HoverOwnBoard(int x, int y) {
    if (!display_.state.OwnBoardShown) return;
    CellPos cell;
    if (!CellAt(x, y, cell)) return;
    HoverCell = cell;
    if (HoverCell == LastHoverCell) return;
    LastHoverCell = HoverCell;
    if (OwnBoard.PlaneCount == 3) return;

    PreviewBoard = OwnBoard;
    PreviewBoard.Highlight = HoverCell;
    PreviewValid = PlacePlane(PreviewBoard, HoverCell, Orientation);
    if (PreviewValid) {
        PreviewBoard.CornerColour = LightYellow;
        sound_.PlayCueNoStop(cue::CellFree);
    } else {
        PreviewBoard.CornerColour = LightRed;
        sound_.PlayCue(cue::CellBlocked);
    }
    display_.DrawBoard(display_.ownImage, PreviewBoard);
}

void Match::PlaceAtHover() {
    if (!display_.state.OwnBoardShown || OwnBoard.PlaneCount == 3) return;
    if (PreviewValid) {
        // A placement that does not fit still counts an aircraft on the board it is
        // tried on; a second click on the same cell (no pointer move in between, so
        // PreviewValid is still the old answer) must not leave such a phantom behind.
        Aeroport placed = OwnBoard;
        if (PlacePlane(placed, HoverCell, Orientation)) {
            OwnBoard = placed;
            sound_.PlayCue(cue::PlanePlaced);
            controls_.setEnabled("BDelU", true);
            controls_.setCaption("GLoc", GroupCaption(true, OwnBoard.PlaneCount));
        }
    }
    if (OwnBoard.PlaneCount == 3) {
        OwnBoard.CornerColour = LightGreen;
        controls_.setEnabled("Binc", true);
    }
}

void Match::TurnPlane(bool right, int x, int y) {
    if (!display_.state.OwnBoardShown || !right) return;
    sound_.PlayCue(cue::PlaneTurned);
    Orientation = Orientation >= 4 ? 1 : Orientation + 1;
    LastHoverCell = NoCell;
    HoverOwnBoard(x, y);
}

void Match::TakeBackPlane() {
    sound_.PlayCue(cue::Cancel);
    if (OwnBoard.PlaneCount > 0) RemoveLastPlane(OwnBoard);
    controls_.setEnabled("Binc", false);
    if (OwnBoard.PlaneCount == 0) controls_.setEnabled("BDelU", false);
    display_.DrawBoard(display_.ownImage, OwnBoard);
    controls_.setCaption("GLoc", GroupCaption(true, OwnBoard.PlaneCount));
}

void Match::Commit() {
    if (OwnCommitted) {
        ToggleOwnBoard();
    } else {
        CommitFleet();
    }
}

void Match::CommitFleet() {
    if (OwnCommitted || OwnBoard.PlaneCount != 3) return;
    sound_.PlayCueSync(cue::FleetCommitted);
    bool start = OneSideReady;
    if (verifiedGames_ && !VsComputer) {
        // A commitment, or the plain fleet, as the agreement says; the battle starts
        // when the peer's is in too.
        const fair::Effects e = fair_.Incepe(OwnBoard, fair::NewSalt(*QRandomGenerator::system()));
        if (!ApplyFair(e)) return;
        start = e.startBattle;
    } else if (!VsComputer) {
        SendToPeer(MsgFleet(OwnBoard));
    }
    controls_.setEnabled("BDelU", false);
    OwnCommitted = true;
    // The own fleet and "Ascunde" come once the battle has begun; a match ended before
    // keeps its idle picture and its "Incepe".
    const auto committed = [this] {
        display_.DrawBoard(display_.ownImage, OwnBoard);
        SetBincCaption(Tr("Ascunde"));
    };
    if (start) {
        StartBattle(committed);
    } else {
        OneSideReady = true;
        committed();
    }
}

void Match::ReceiveFleet(const std::array<uint8_t, 9>& b) {
    // One fleet a game.
    if (FleetReceived || cheated_) return;
    if (verifiedGames_ && !VsComputer) {
        // The agreement says whether the plain game takes it (and may send our own
        // plain fleet in place of the commitment that went out).
        const fair::Effects e = fair_.PeerFleet(b);
        if (!ApplyFair(e)) return;
        if (e.takeFleet && !TakePeerFleet(b)) return;
        if (e.startBattle) StartBattle();
        return;
    }
    if (!TakePeerFleet(b)) return;
    if (OneSideReady) {
        StartBattle();
    } else {
        OneSideReady = true;
    }
}

void Match::ToggleOwnBoard(std::function<void()> done) {
    DisplayState& st = display_.state;
    if (!OwnCommitted || display_.AnimationBusy()) {
        if (done) done();
        return;
    }
    st.OwnBoardShown = !st.OwnBoardShown;
    SetBincCaption(bincCaption_ == Tr("Ascunde") ? Tr("Arata") : Tr("Ascunde"));
    // A reset in one of the curtain's frames stops it; the idle picture stays on top.
    if (!st.OwnBoardShown) {
        sound_.PlayCue(cue::Closes);
        display_.LowerCurtain(Then(done));
    } else {
        sound_.PlayCue(cue::Opens);
        display_.RaiseCurtain(OwnBoard, Then([this, done] {
                                  display_.DrawBoard(display_.ownImage, OwnBoard);
                                  if (done) done();
                              }));
    }
}

}  // namespace korvalis
