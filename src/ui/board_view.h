// One board image on screen (ILoc or IAdv): paints its 220 x 220 picture stretched to
// the widget's size and hands mouse events, in widget pixels, to whoever listens.
#pragma once

#include <QCursor>
#include <QWidget>
#include <functional>

#include "display/board_image.h"

namespace korvalis {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(BoardImage& image, QWidget* parent = nullptr);
    ~BoardView() override;

    BoardImage& image() { return image_; }

    // The second click of a double-click is not handed on (the platform reports its
    // press as a double-click): each click here has acted already on the first.
    std::function<void(int x, int y)> onMove;
    std::function<void(bool right, int x, int y)> onPress;
    // A left press and release inside the image; comes before onRelease.
    std::function<void()> onClick;
    std::function<void(bool right, int x, int y)> onRelease;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The second press of a double-click: not handed on, nor is its release.
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    BoardImage& image_;
    bool leftDown_ = false;
    Qt::MouseButtons swallowed_;  // buttons whose press was a double-click's second
};

}  // namespace korvalis
