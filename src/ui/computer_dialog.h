// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer-game dialog "Clculator": the computer's strength 1..10 and the
// player's name, or the computer that never peeks; accepting it starts a new game
// against the computer.
#pragma once

#include "ui/secondary_window.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace korvalis {

class Match;

class ComputerDialog : public SecondaryWindow {
    Q_OBJECT
public:
    ComputerDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Match& match);

    // Handlers.
    void FormShow() override;
    void SbDifChange();
    // The fair computer has no strength: the bar is disabled while the box is checked.
    void CBPrivClick();
    void ShowDifficulty();
    void BAccClick();
    void BRenClick();

    QGroupBox* GBCmp = nullptr;
    QSlider* SBDif = nullptr;
    QCheckBox* CBPriv = nullptr;
    QGroupBox* GBNick = nullptr;
    QLineEdit* ENick = nullptr;
    QPushButton* BAcc = nullptr;
    QPushButton* BRen = nullptr;

protected:
    void Cancel() override { BRenClick(); }

private:
    Match& match_;
};

}  // namespace korvalis
