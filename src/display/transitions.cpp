// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The transitions between pictures and the two after-game shows. Each changes the
// board record step by step and draws it once a frame; the record it is given is
// its scratch space and ends holding the picture.
#include <cstdlib>

#include "board/shapes.h"
#include "display/display.h"
#include "sound/cues.h"

namespace korvalis {

namespace {

uint8_t& At(Grid& g, int c, int r) { return g[CellIndex(c, r)]; }

// Saves the cells, clears the record and puts the cells back.
void KeepCellsClearRest(Aeroport& board) {
    const Grid cells = board.Cells;
    ClearBoard(board);
    board.Cells = cells;
}

// The record a finished transition leaves: only the picture, a yellow light.
void SettleOn(Aeroport& board, const Grid& picture) {
    ClearBoard(board);
    board.Cells = picture;
}

int ResultPicture(Random& random, bool playerWon) { return (playerWon ? 7 : 11) + random(4); }

}  // namespace

void Display::RandomTransition(BoardImage& target, Aeroport& board, const Grid& picture) {
    switch (random_(4)) {
        case 0:
            DiagonalWipe(target, board, picture);
            break;
        case 1:
            RisingPlanes(target, board, picture);
            break;
        case 2:
            CrossSweep(target, board, picture);
            break;
        default:
            FloodReveal(target, board, picture, FloodMode::Fill);
            break;
    }
}

void Display::DiagonalWipe(BoardImage& target, Aeroport& board, const Grid& picture) {
    const Grid pic = picture;  // the caller may pass the board's own cells
    // The main window takes no input while the wipe runs. Afterwards it is given back
    // as it was: a new game, the end of a game and a reset disable it themselves
    // around their transitions and must not find it enabled half-way.
    const QString mainf = QStringLiteral("Mainf");
    const bool wasEnabled = controls_.isEnabled(mainf);
    controls_.setEnabled(mainf, false);
    board.PlaneCount = 0;
    sound_.PlayCue(cue::DiagonalWipe);
    for (int phase = 0; phase < 2; ++phase) {
        for (int b = 9; b >= 0; --b) {
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 10; ++r)
                    if (std::abs(c - r) == b || std::abs(c + r - 11) == b)
                        At(board.Cells, c, r) = phase == 0 ? 1 : pic[CellIndex(c, r)];
            DrawBoard(target, board);
            host_.sleepMs(50);
        }
    }
    controls_.setEnabled(mainf, wasEnabled);
    SettleOn(board, pic);
    DrawBoard(target, board);
}

void Display::RisingPlanes(BoardImage& target, Aeroport& board, const Grid& picture) {
    const Grid pic = picture;
    KeepCellsClearRest(board);
    sound_.PlayCue(cue::RisingPlanes);
    for (int k = 10; k >= -3; --k) {
        for (int r = std::max(1, k + 2); r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) board.Cells[CellIndex(c, r)] = pic[CellIndex(c, r)];
        // Shape cells off the board are skipped; the row is stored as it is, also
        // when it is 0 or below.
        PlacePlane(board, CellPos{3, int8_t(k)}, 4);
        PlacePlane(board, CellPos{8, int8_t(k)}, 4);
        DrawBoard(target, board);
        host_.sleepMs(100);
        RemoveLastPlane(board);
        RemoveLastPlane(board);
    }
    // The last frame already showed the whole picture, the aircraft above the board.
    board.Planes = {};
}

void Display::CrossSweep(BoardImage& target, Aeroport& board, const Grid& picture) {
    const Grid pic = picture;
    KeepCellsClearRest(board);
    sound_.PlayCue(cue::CrossSweep);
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
        DrawBoard(target, board);
        host_.sleepMs(100);
    }
}

// The state one FloodReveal shares with the FloodStep calls it runs.
struct Display::FloodRun {
    Display& display;
    BoardImage& target;
    Aeroport& board;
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
            if (visits % 5 == 0) display.sound_.PlayCue(cue::Typing);
        } else {
            board.Marks[CellIndex(cell)] = 1;
            display.sound_.PlayCue(cue::Typing);
        }
        if (drawToggle || !fill) display.DrawBoard(target, board);
        display.host_.sleepMs(fill ? 10 : 100);
        const uint8_t step = fill ? 1 : 2;
        for (int dir = 1; dir <= 4; ++dir) Step(StepCell(cell, dir, step));
    }
};

void Display::FloodReveal(BoardImage& target, Aeroport& board, const Grid& picture,
                          FloodMode mode) {
    KeepCellsClearRest(board);
    FloodRun run{*this, target, board, picture, mode};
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
    DrawBoard(target, board);
}

void Display::ShowIdlePicture(Aeroport& previewBoard, Aeroport& enemyView) {
    previewBoard.Cells = LoadPicture(2 + random_(5));
    DrawBoard(ownImage, previewBoard);
    DrawBoard(enemyImage, previewBoard);
    enemyView = previewBoard;
}

void Display::AfterGameShow(Aeroport& ownBoard, bool playerWon) {
    if (random_(2) == 0)
        NoiseShow(ownBoard, playerWon);
    else
        FillShow(ownBoard, playerWon);
}

void Display::NoiseShow(Aeroport& ownBoard, bool playerWon) {
    RandomTransition(ownImage, ownBoard, LoadPicture(1));
    for (int frame = 0; frame < 30; ++frame) {
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 10; ++r) {
                ownBoard.Cells[CellIndex(c, r)] = random_(2) == 0 ? 1 : 0;
                ownBoard.Marks[CellIndex(c, r)] = random_(2) == 0 ? 1 : 0;
            }
        }
        sound_.PlayCue(cue::Blip + 1 + random_(10));
        DrawBoard(ownImage, ownBoard);
        host_.sleepMs(100);
    }
    ownBoard.Marks = {};
    RandomTransition(ownImage, ownBoard, LoadPicture(ResultPicture(random_, playerWon)));
}

void Display::FillShow(Aeroport& ownBoard, bool playerWon) {
    KeepCellsClearRest(ownBoard);
    const Grid remembered = ownBoard.Cells;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            ownBoard.Cells[CellIndex(c, r)] = 1;
            DrawBoard(ownImage, ownBoard);
            if (r == 1) sound_.PlayCue(cue::Blip + c);
            host_.sleepMs(20);
        }
    }
    host_.sleepMs(100);
    FloodReveal(ownImage, ownBoard, remembered, FloodMode::Mark);
    host_.sleepMs(1000);
    RisingPlanes(ownImage, ownBoard, LoadPicture(ResultPicture(random_, playerWon)));
}

}  // namespace korvalis
