// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The transitions between pictures and the two after-game shows. Each changes the
// board record step by step and records a frame of it at every draw; the record it is
// given is its scratch space and ends holding the picture, at once. The frames are
// then played on the host's clock.
#include <cstdlib>

#include "board/shapes.h"
#include "display/display.h"
#include "display/display_impl.h"
#include "sound/cues.h"

namespace korvalis {

namespace {

uint8_t& At(Grid& g, int c, int r) { return g[CellIndex(c, r)]; }

// Saves the cells, clears the record and puts the cells back.
void KeepCellsClearRest(Board& board) {
    const Grid cells = board.Cells;
    ClearBoard(board);
    board.Cells = cells;
}

// The record a finished transition leaves: only the picture, a yellow light.
void SettleOn(Board& board, const Grid& picture) {
    ClearBoard(board);
    board.Cells = picture;
}

int ResultPicture(Random& random, bool playerWon) { return (playerWon ? 7 : 11) + random(4); }

}  // namespace

void Display::RandomTransition(BoardImage& target, Board& board, const Grid& picture, Done done) {
    Record([&](Script& s) { RandomTransitionSteps(s, target, board, picture); }, std::move(done));
}

void Display::DiagonalWipe(BoardImage& target, Board& board, const Grid& picture, Done done) {
    Record([&](Script& s) { DiagonalWipeSteps(s, target, board, picture); }, std::move(done));
}

void Display::RisingPlanes(BoardImage& target, Board& board, const Grid& picture, Done done) {
    Record([&](Script& s) { RisingPlanesSteps(s, target, board, picture); }, std::move(done));
}

void Display::CrossSweep(BoardImage& target, Board& board, const Grid& picture, Done done) {
    Record([&](Script& s) { CrossSweepSteps(s, target, board, picture); }, std::move(done));
}

void Display::FloodReveal(BoardImage& target, Board& board, const Grid& picture, FloodMode mode,
                          Done done) {
    Record([&](Script& s) { FloodRevealSteps(s, target, board, picture, mode); }, std::move(done));
}

void Display::AfterGameShow(Board& ownBoard, bool playerWon, Done done) {
    Record(
        [&](Script& s) {
            if (random_(2) == 0)
                NoiseShowSteps(s, ownBoard, playerWon);
            else
                FillShowSteps(s, ownBoard, playerWon);
        },
        std::move(done));
}

void Display::NoiseShow(Board& ownBoard, bool playerWon, Done done) {
    Record([&](Script& s) { NoiseShowSteps(s, ownBoard, playerWon); }, std::move(done));
}

void Display::FillShow(Board& ownBoard, bool playerWon, Done done) {
    Record([&](Script& s) { FillShowSteps(s, ownBoard, playerWon); }, std::move(done));
}

void Display::RandomTransitionSteps(Script& s, BoardImage& target, Board& board,
                                    const Grid& picture) {
    switch (random_(4)) {
        case 0:
            DiagonalWipeSteps(s, target, board, picture);
            break;
        case 1:
            RisingPlanesSteps(s, target, board, picture);
            break;
        case 2:
            CrossSweepSteps(s, target, board, picture);
            break;
        default:
            FloodRevealSteps(s, target, board, picture, FloodMode::Fill);
            break;
    }
}

void Display::DiagonalWipeSteps(Script& s, BoardImage& target, Board& board, const Grid& picture) {
    const Grid pic = picture;  // the caller may pass the board's own cells
    // The main window takes no input while the wipe runs; whoever shows the window
    // combines that with what the match says.
    s.Do([this] { SetInputBlocked(true); });
    board.PlaneCount = 0;
    s.Cue(cue::DiagonalWipe);
    for (int phase = 0; phase < 2; ++phase) {
        for (int b = 9; b >= 0; --b) {
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 10; ++r)
                    if (std::abs(c - r) == b || std::abs(c + r - 11) == b)
                        At(board.Cells, c, r) = phase == 0 ? 1 : pic[CellIndex(c, r)];
            s.Draw(target, board);
            s.Wait(50);
        }
    }
    s.Do([this] { SetInputBlocked(false); });
    SettleOn(board, pic);
    s.Draw(target, board);
}

void Display::RisingPlanesSteps(Script& s, BoardImage& target, Board& board, const Grid& picture) {
    const Grid pic = picture;
    KeepCellsClearRest(board);
    s.Cue(cue::RisingPlanes);
    for (int k = 10; k >= -3; --k) {
        for (int r = std::max(1, k + 2); r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) board.Cells[CellIndex(c, r)] = pic[CellIndex(c, r)];
        // Shape cells off the board are skipped; the row is stored as it is, also
        // when it is 0 or below.
        PlacePlane(board, CellPos{3, int8_t(k)}, 4);
        PlacePlane(board, CellPos{8, int8_t(k)}, 4);
        s.Draw(target, board);
        s.Wait(100);
        RemoveLastPlane(board);
        RemoveLastPlane(board);
    }
    // The last frame already showed the whole picture, the aircraft above the board.
    board.Planes = {};
}

void Display::CrossSweepSteps(Script& script, BoardImage& target, Board& board,
                              const Grid& picture) {
    const Grid pic = picture;
    KeepCellsClearRest(board);
    script.Cue(cue::CrossSweep);
    for (int s = 1; s <= 11; ++s) {
        for (int t = 1; t <= 10; ++t) {
            if (s <= 10) {
                board.Cells[CellIndex(s, t)] = 1;
                board.Cells[CellIndex(t, s)] = 1;
            }
            if (s >= 2 && t < s) {
                board.Cells[CellIndex(s - 1, t)] = pic[CellIndex(s - 1, t)];
                board.Cells[CellIndex(t, s - 1)] = pic[CellIndex(t, s - 1)];
            }
            if (s >= 2 && t > s) {
                board.Cells[CellIndex(s - 1, t)] = 0;
                board.Cells[CellIndex(t, s - 1)] = 0;
            }
        }
        script.Draw(target, board);
        script.Wait(100);
    }
}

// The state one FloodReveal shares with the FloodStep calls it runs.
struct Display::FloodRun {
    Script& script;
    BoardImage& target;
    Board& board;
    Grid picture;
    FloodMode mode;
    bool phaseB = false;
    Grid visited{};
    int visits = 0;
    bool drawToggle = false;

    void Step(CellPos cell) {
        if (!IsValidCell(cell) || visited[CellIndex(cell)]) return;
        ++visits;
        visited[CellIndex(cell)] = 1;
        drawToggle = !drawToggle;
        const bool fill = mode == FloodMode::Fill;
        if (fill) {
            board.Cells[CellIndex(cell)] = phaseB ? picture[CellIndex(cell)] : 1;
            board.Planes[0].col = cell.col;
            board.Planes[0].row = cell.row;
            if (visits % 5 == 0) script.Cue(cue::Typing);
        } else {
            board.Marks[CellIndex(cell)] = 1;
            script.Cue(cue::Typing);
        }
        if (drawToggle || !fill) script.Draw(target, board);
        script.Wait(fill ? 10 : 100);
        const uint8_t step = fill ? 1 : 2;
        for (int dir = 1; dir <= 4; ++dir) Step(StepCell(cell, dir, step));
    }
};

void Display::FloodRevealSteps(Script& s, BoardImage& target, Board& board, const Grid& picture,
                               FloodMode mode) {
    KeepCellsClearRest(board);
    FloodRun run{s, target, board, picture, mode};
    if (mode == FloodMode::Fill) {
        // The first aircraft entry is the moving head, painted in the cockpit colour.
        board.PlaneCount = 1;
        run.Step(MakeCell(10, 10));
        run.visited = {};
        run.phaseB = true;
        run.Step(MakeCell(10, 5));
        board.PlaneCount = 0;
        board.Planes = {};
    } else {
        run.Step(MakeCell(1, 1));
        run.Step(MakeCell(10, 10));
    }
    s.Draw(target, board);
}

void Display::ShowIdlePicture(Board& previewBoard, Board& enemyView) {
    previewBoard.Cells = LoadPicture(2 + random_(5));
    DrawBoard(ownImage, previewBoard);
    DrawBoard(enemyImage, previewBoard);
    enemyView = previewBoard;
}

void Display::NoiseShowSteps(Script& s, Board& ownBoard, bool playerWon) {
    RandomTransitionSteps(s, ownImage, ownBoard, LoadPicture(1));
    for (int frame = 0; frame < 30; ++frame) {
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 10; ++r) {
                ownBoard.Cells[CellIndex(c, r)] = random_(2) == 0 ? 1 : 0;
                ownBoard.Marks[CellIndex(c, r)] = random_(2) == 0 ? 1 : 0;
            }
        }
        s.Cue(cue::Blip + 1 + random_(10));
        s.Draw(ownImage, ownBoard);
        s.Wait(100);
    }
    ownBoard.Marks = {};
    RandomTransitionSteps(s, ownImage, ownBoard, LoadPicture(ResultPicture(random_, playerWon)));
}

void Display::FillShowSteps(Script& s, Board& ownBoard, bool playerWon) {
    KeepCellsClearRest(ownBoard);
    const Grid remembered = ownBoard.Cells;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            ownBoard.Cells[CellIndex(c, r)] = 1;
            s.Draw(ownImage, ownBoard);
            if (r == 1) s.Cue(cue::Blip + c);
            s.Wait(20);
        }
    }
    s.Wait(100);
    FloodRevealSteps(s, ownImage, ownBoard, remembered, FloodMode::Mark);
    s.Wait(1000);
    RisingPlanesSteps(s, ownImage, ownBoard, LoadPicture(ResultPicture(random_, playerWon)));
}

}  // namespace korvalis
