// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/tr.h"

namespace korvalis {

// Shows a BoardImage and turns both mouse and keyboard input into the same callbacks, onMove,
// onPress, onClick and onRelease, in widget pixels. The two inputs share cursor_, the current
// cell, which also feeds the accessible description. The view takes over the image's single
// changed callback to repaint itself and pass the news on, and gives it up in the destructor, so
// the image must outlive the view.
BoardView::BoardView(BoardImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    image_.changed = [this] {
        update();
        // Without the focus the report may lag behind the picture; focusInEvent brings it up to
        // date.
        if (hasFocus()) updateReport();
        if (onImageChanged) onImageChanged();
    };
}

// Column 3, row 4 gives 'A' + 3 - 1 = 'C', so "C4"; a cell off the board gives an empty string.
QString CellName(CellPos cell) {
    if (!IsValidCell(cell)) return QString();
    return QChar(u'A' + cell.col - 1) + QString::number(cell.row);
}

QPoint BoardView::cellCentre(CellPos cell) const {
    // At 220 pixels a square is 20, so C4 has its centre at (70, 90). The minimum of 1 keeps a
    // very narrow widget from giving size 0.
    const int s = std::max(1, width() / 11);
    return {cell.col * s + s / 2, cell.row * s + s / 2};
}

void BoardView::setCursorCell(CellPos cell) {
    // Clamping here lets the arrow keys step blindly: right from column 10 asks for 11 and stays
    // at 10.
    cursor_ = MakeCell(std::clamp<int8_t>(cell.col, 1, 10), std::clamp<int8_t>(cell.row, 1, 10));
    const QPoint p = cellCentre(cursor_);
    if (onMove) onMove(p.x(), p.y());
    updateReport();
}

QString BoardView::cursorReport() const {
    const QString known = describeCell ? describeCell(cursor_) : QString();
    return known.isEmpty() ? CellName(cursor_) : CellName(cursor_) + QStringLiteral(", ") + known;
}

void BoardView::updateReport() {
    const QString report = cursorReport();
    if (accessibleDescription() != report) setAccessibleDescription(report);
}

void BoardView::clickCursor(bool right) {
    // The same events, in the same order, as a click of the pointer resting on the cell.
    const QPoint p = cellCentre(cursor_);
    if (onMove) onMove(p.x(), p.y());
    if (onPress) onPress(right, p.x(), p.y());
    if (!right && onClick) onClick();
    if (onRelease) onRelease(right, p.x(), p.y());
    // The listeners may have changed the cell, so the report is made after them.
    updateReport();
}

void BoardView::keyPressEvent(QKeyEvent* e) {
    // Keypad arrows and Enter carry KeypadModifier; left in, it would fail the comparisons with
    // NoModifier below.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    CellPos c = cursor_;
    switch (e->key()) {
        case Qt::Key_Left:
            --c.col;
            break;
        case Qt::Key_Right:
            ++c.col;
            break;
        case Qt::Key_Up:
            --c.row;
            break;
        case Qt::Key_Down:
            ++c.row;
            break;
        case Qt::Key_Home:
            c.col = 1;
            break;
        case Qt::Key_End:
            c.col = 10;
            break;
        case Qt::Key_PageUp:
            c.row = 1;
            break;
        case Qt::Key_PageDown:
            c.row = 10;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
                clickCursor(mods == Qt::ShiftModifier);
                return;
            }
            QWidget::keyPressEvent(e);
            return;
        case Qt::Key_Space:
            if (mods == Qt::NoModifier) {
                clickCursor(false);
                return;
            }
            QWidget::keyPressEvent(e);
            return;
        case Qt::Key_Menu:
            clickCursor(true);
            return;
        case Qt::Key_F10:
            if (mods == Qt::ShiftModifier) {
                clickCursor(true);
                return;
            }
            QWidget::keyPressEvent(e);
            return;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    // Moves count only without modifiers; a combination such as Ctrl+Left goes to QWidget, which
    // passes it on to the parent.
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    setCursorCell(c);
}

void BoardView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The cursor shows at once, as the pointer entering the board would.
    setCursorCell(cursor_);
}

void BoardView::focusOutEvent(QFocusEvent* e) { QWidget::focusOutEvent(e); }

namespace {
bool IsCockpitOf(const Board& board, CellPos cell) {
    // Reads at most three planes, whatever PlaneCount says.
    for (int i = 0; i < board.PlaneCount && i < 3; ++i)
        if (board.Planes[i].cell() == cell) return true;
    return false;
}
}  // namespace

QString OwnCellReport(const Board& own, CellPos cell) {
    if (!IsValidCell(cell)) return QString();
    const bool plane = own.Cells[CellIndex(cell)] != 0;
    const bool cockpit = plane && IsCockpitOf(own, cell);
    if (IsShot(own, cell))
        return cockpit ? Tr("cabina lovita") : plane ? Tr("avion lovit") : Tr("ratat");
    return cockpit ? Tr("cabina") : plane ? Tr("avion") : Tr("gol");
}

// The order decides: a shot outranks a suspicion, and a suspicion outranks a mark, so an unshot
// cell with both reads "banuit".
QString EnemyCellReport(const Board& view, CellPos cell) {
    if (!IsValidCell(cell)) return QString();
    const int i = CellIndex(cell);
    if (IsShot(view, cell)) {
        if (view.Cells[i] == 0) return Tr("ratat");
        return IsCockpitOf(view, cell) ? Tr("cabina lovita") : Tr("lovit");
    }
    if (view.Cells[i] != 0) return Tr("banuit");
    if (view.Marks[i] != 0) return Tr("marcat");
    return Tr("necunoscut");
}

// The callback captures this; left in place, the next change of the image would call into a
// destroyed widget.
BoardView::~BoardView() { image_.changed = nullptr; }

void BoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The 220 x 220 picture keeps its size; it is stretched to the widget (330 x 330
    // when the window is enlarged).
    p.drawImage(rect(), image_.image);
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // The keyboard's cursor follows the pointer, so the two never show different cells.
    const int s = std::max(1, width() / 11);
    const CellPos under =
        MakeCell(uint8_t(std::clamp(pos.x() / s, 0, 10)), uint8_t(std::clamp(pos.y() / s, 0, 10)));
    // At 330 pixels, (95, 125) divided by 30 gives column 3, row 4. Index 0 is the index strip,
    // where the cursor keeps its last cell while onMove still gets the position.
    if (IsValidCell(under)) cursor_ = under;
    if (onMove) onMove(pos.x(), pos.y());
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    swallowed_ &= ~Qt::MouseButtons(e->button());  // in case a release went elsewhere
    // Lets mouseDoubleClickEvent tell whether the second press has already arrived as a press.
    pressed_ |= e->button();
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) leftDown_ = true;
    if (onPress && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        onPress(e->button() == Qt::RightButton, pos.x(), pos.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The platform has handed the second press on as a press already (Qt's own
    // order: press, double click, release); QWidget would take it for one more.
    e->accept();
    if (doubleClickOnce & e->button()) {
        swallowed_ |= e->button();
    } else if (!(pressed_ & e->button())) {
        // A platform that reports the second press as the double click alone: it is
        // a press all the same.
        mousePressEvent(e);
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    pressed_ &= ~Qt::MouseButtons(e->button());
    // A swallowed release reaches neither onClick nor onRelease; clearing its bit lets the
    // button's next click through.
    if (swallowed_ & e->button()) {
        swallowed_ &= ~Qt::MouseButtons(e->button());
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        // A press that began elsewhere, or was dragged out before the release, is no click, though
        // onRelease still hears of it.
        const bool click = leftDown_ && rect().contains(pos);
        leftDown_ = false;
        if (click && onClick) onClick();
    }
    if (onRelease && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        onRelease(e->button() == Qt::RightButton, pos.x(), pos.y());
}

}  // namespace korvalis
