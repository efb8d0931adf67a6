// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the match tells the screen, keyed by control name (the objectName of the
// widget): MainWindow implements it over its widgets, a test over a map. It has no
// questions: the match knows its state and never reads a widget back. "Mainf" names
// the main window itself; the secondary windows are named by their class ("TConSF",
// "TGListF", ...).
#pragma once

#include <QString>
#include <QStringList>

namespace korvalis {

enum class CursorShape { Arrow, HandPoint, NoDrop, Target };

class Controls {
public:
    virtual ~Controls() = default;
    virtual void setEnabled(const QString& name, bool on) = 0;
    virtual void setVisible(const QString& name, bool on) = 0;
    // Caption of a button or group box, title of a window, text of a label or edit.
    virtual void setCaption(const QString& name, const QString& text) = 0;
    virtual void setBold(const QString& name, bool bold) = 0;
    virtual void setCursor(const QString& name, CursorShape shape) = 0;
    // Check mark of a menu item (MMd, MRF, MCom).
    virtual void setChecked(const QString& name, bool on) = 0;
    // Append one line of plain text to a memo (MChat).
    virtual void appendLine(const QString& name, const QString& line) = 0;
    // Append several lines at once, in order.
    virtual void appendLines(const QString& name, const QStringList& lines) {
        for (const QString& line : lines) appendLine(name, line);
    }
};

}  // namespace korvalis
