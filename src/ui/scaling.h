// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rescaling a window by a multiplier and divisor (3/2 to enlarge, 2/3 to reduce):
// every control's position and size, the window's client size and its font, each
// product rounded to the nearest whole number. The window stays where it is.
#pragma once

#include <QRect>

class QWidget;

namespace korvalis {

// v * m / d rounded to the nearest whole number (halves away from zero).
int MulDivRound(int v, int m, int d);
QRect ScaleRect(const QRect& r, int m, int d);

// Rescales every control of window (not other top-level windows), the window's client
// area (the central widget of a QMainWindow) and its font. It walks into group boxes,
// frames, plain widgets and any widget with the property "rescaleChildren" set; the
// inner parts of other controls (a memo's scroll bars, a grid's cells) are theirs.
void RescaleWidgetTree(QWidget* window, int m, int d);

}  // namespace korvalis
