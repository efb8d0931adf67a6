#include "ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvalis {

BoardView::BoardView(BoardImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.changed = [this] { update(); };
}

BoardView::~BoardView() { image_.changed = nullptr; }

void BoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The 220 x 220 picture keeps its size; it is stretched to the widget (330 x 330
    // when the window is enlarged).
    p.drawImage(rect(), image_.image);
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (onMove) onMove(pos.x(), pos.y());
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    swallowed_ &= ~Qt::MouseButtons(e->button());  // in case a release went elsewhere
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) leftDown_ = true;
    if (onPress && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        onPress(e->button() == Qt::RightButton, pos.x(), pos.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
    // QWidget would take it for one more press.
    e->accept();
    swallowed_ |= e->button();
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    if (swallowed_ & e->button()) {
        swallowed_ &= ~Qt::MouseButtons(e->button());
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const bool click = leftDown_ && rect().contains(pos);
        leftDown_ = false;
        if (click && onClick) onClick();
    }
    if (onRelease && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        onRelease(e->button() == Qt::RightButton, pos.x(), pos.y());
}

}  // namespace korvalis
