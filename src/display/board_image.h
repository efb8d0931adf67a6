// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 220 x 220 picture of one board image (ILoc or IAdv). The display draws into it;
// the widget that shows it repaints when told the picture changed.
#pragma once

#include <QImage>
#include <functional>

namespace korvalis {

class BoardImage {
public:
    explicit BoardImage(bool own) : image(220, 220, QImage::Format_RGB32), isOwn(own) {
        image.fill(Qt::white);
    }
    void notifyChanged() {
        if (changed) changed();
    }

    QImage image;
    const bool isOwn;               // the own board's image (ILoc)
    std::function<void()> changed;  // set by the widget that shows it
};

}  // namespace korvalis
