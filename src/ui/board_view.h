// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One board image on screen (ILoc or IAdv): paints its 220 x 220 picture stretched to
// the widget's size and hands mouse events, in widget pixels, to whoever listens.
// From the keyboard, a cell cursor moves with the arrow keys (Home/End and
// PageUp/PageDown to the edges) and is handed on as the pointer resting on that cell
// would be; Enter or Space is a left click on it, Shift+Enter or the menu key a right
// click. The cell under the cursor and what is known of it is the board's accessible
// description, for screen readers. A board takes the focus from the keyboard only: a
// click leaves it where it was (the chat line keeps its Enter).
#pragma once

#include <QCursor>
#include <QWidget>
#include <functional>

#include "board/board.h"
#include "display/board_image.h"

namespace korvalis {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(BoardImage& image, QWidget* parent = nullptr);
    ~BoardView() override;

    BoardImage& image() { return image_; }

    // The buttons whose double click counts once: the second click of such a double
    // click is not handed on. None by default, so every press of any other button acts
    // (two quick right clicks turn an aircraft twice).
    Qt::MouseButtons doubleClickOnce = Qt::NoButton;
    std::function<void(int x, int y)> onMove;
    std::function<void(bool right, int x, int y)> onPress;
    // A left press and release inside the image; comes before onRelease.
    std::function<void()> onClick;
    std::function<void(bool right, int x, int y)> onRelease;
    // The picture has changed (after it is scheduled for repainting).
    std::function<void()> onImageChanged;
    // What is known of a cell, for the accessible description ("lovit", "ratat", ...).
    std::function<QString(CellPos)> describeCell;

    // The keyboard's cell (column and row 1..10), and moving it as the keys do.
    CellPos cursorCell() const { return cursor_; }
    void setCursorCell(CellPos cell);
    // "C4, lovit": the cell's name and what describeCell says of it.
    QString cursorReport() const;
    // Refreshes the report after the board changed under the cursor.
    void updateReport();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The second press of a double click: for doubleClickOnce's buttons not handed on,
    // nor is its release.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // The centre of a cell in widget pixels: the index strip is the first of 11 squares.
    QPoint cellCentre(CellPos cell) const;
    void clickCursor(bool right);

    BoardImage& image_;
    bool leftDown_ = false;
    Qt::MouseButtons swallowed_;  // buttons whose press was a double-click's second
    Qt::MouseButtons pressed_;    // buttons pressed here and not released yet
    CellPos cursor_ = MakeCell(1, 1);
};

// "A1".."J10": the column's letter and the row's number.
QString CellName(CellPos cell);
// What the player knows of a cell of the own board ("avion", "cabina lovita", "ratat",
// "gol", ...) and of the opponent's board as seen ("lovit", "ratat", "banuit",
// "marcat", "necunoscut", ...).
QString OwnCellReport(const Board& own, CellPos cell);
QString EnemyCellReport(const Board& view, CellPos cell);

}  // namespace korvalis
