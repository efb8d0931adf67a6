// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Accessible names and descriptions, in Romanian, for every control of the program's
// windows, so that a screen reader says what each one is and what it does.
#pragma once

class QWidget;

namespace korvalis {

// Gives every control of the window (found by its control name) its accessible name
// and description. A control whose text already says what it is keeps its name.
void DescribeControls(QWidget& window);

}  // namespace korvalis
