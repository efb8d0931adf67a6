// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours dialog ColoursDialog ("Culori"): three swatches for the body, cockpit and
// index colours, each opening the colour chooser; "Accepta" puts them into the
// display's drawing colours, "Renunta" leaves them, "Reseteaza" shows the defaults.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/secondary_window.h"

class QLabel;
class QPushButton;

namespace korvalis {

struct DisplayState;

// Between a stored colour (red in the lowest byte) and a QColor.
QColor ColourFromValue(uint32_t value);
uint32_t ValueFromColour(const QColor& colour);

// A filled rectangle with a 3-pixel black border, like a shape control; a mouse
// button released over it emits released().
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor colour_ = Qt::white;
};

class ColoursDialog : public SecondaryWindow {
    Q_OBJECT
public:
    // Shows and sets the drawing colours of display.
    ColoursDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, DisplayState& display);

    // The published name of RescaleWindow in this window.
    void chs(int multiplier, int divisor) { RescaleWindow(multiplier, divisor); }

    // The colour chooser, preset to a colour; nothing when the player cancels. The
    // platform's QColorDialog unless a test puts its own here.
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> ChooseColour;

    void ShapesClick(ColourSwatch* swatch);
    void BAccClick();
    void BRenClick();
    void BResClick();

    QLabel* Cca = nullptr;
    QLabel* Ccra = nullptr;
    QLabel* Cip = nullptr;
    ColourSwatch* Sca = nullptr;
    ColourSwatch* Scav = nullptr;
    ColourSwatch* Sip = nullptr;
    QPushButton* BAcc = nullptr;
    QPushButton* BRen = nullptr;
    QPushButton* BRes = nullptr;

protected:
    void FormShow() override;
    void Rescaled() override;
    void Cancel() override { BRenClick(); }

private:
    DisplayState& display_;
};

}  // namespace korvalis
