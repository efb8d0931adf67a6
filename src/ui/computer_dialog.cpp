// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/computer_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "match/match.h"
#include "platform/tr.h"
#include "sound/cues.h"
#include "sound/sound.h"

namespace korvalis {

ComputerDialog::ComputerDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Match& match)
    : SecondaryWindow(mainWindow, sound, help,
                      {"TCalcF", Tr("Clculator"), QSize(170, 163), Centred::ClientArea,
                       QStringLiteral("h_w_comp")}),
      match_(match) {
    setProperty("helpContext", 103);

    GBCmp = MakeGroup(this, "GBCmp", QString(), {8, 8, 153, 49}, 100);
    SBDif = new QSlider(Qt::Horizontal, GBCmp);
    SBDif->setObjectName(QStringLiteral("SBDif"));
    SBDif->setGeometry(8, 15, 137, 27);
    SBDif->setRange(1, 10);
    SBDif->setTickPosition(QSlider::TicksBelow);
    SBDif->setTickInterval(1);
    SBDif->setPageStep(1);
    SBDif->setValue(1);
    SBDif->setProperty("helpContext", 100);

    // Under the strength bar; the controls below it sit lower by its height.
    CBPriv = new QCheckBox(Tr("Fara privire"), this);
    CBPriv->setObjectName(QStringLiteral("CBPriv"));
    CBPriv->setGeometry(16, 60, 137, 17);
    CBPriv->setProperty("helpContext", 104);

    GBNick = MakeGroup(this, "GBNick", Tr("Nume (nick)"), {8, 82, 153, 41}, 10);
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);
    // The name's reading order follows the program's layout direction: left to right
    // on a left-to-right desktop, right to left on a right-to-left one.

    // The buttons are never default ones: Enter in the name field presses none.
    BAcc = MakeButton(this, "BAcc", Tr("Accepta"), {16, 133, 65, 22}, 101);
    BRen = MakeButton(this, "BRen", Tr("Renunta"), {88, 133, 65, 22}, 102);
    BAcc->setDefault(true);  // Enter starts the game
    AddHelpButton(152);

    connect(SBDif, &QSlider::valueChanged, this, [this] { SbDifChange(); });
    connect(CBPriv, &QCheckBox::toggled, this, [this] { CBPrivClick(); });
    connect(ENick, &QLineEdit::textChanged, this, [this] { TxtType(); });
    connect(BAcc, &QPushButton::clicked, this, [this] { BAccClick(); });
    connect(BRen, &QPushButton::clicked, this, [this] { BRenClick(); });
}

void ComputerDialog::FormShow() {
    ENick->setText(match_.State().OwnNick);
    SBDif->setValue(match_.State().Difficulty);  // a changed position runs SbDifChange
    ShowDifficulty();
    CBPriv->setChecked(match_.State().FairComputer);  // a change runs CBPrivClick
    CBPrivClick();
}

void ComputerDialog::SbDifChange() { ShowDifficulty(); }

void ComputerDialog::CBPrivClick() { SBDif->setEnabled(!CBPriv->isChecked()); }

void ComputerDialog::ShowDifficulty() {
    const int position = SBDif->value();
    GBCmp->setTitle(Tr("Grad de Dificultate : ") + QString::number(position));
    sound().PlayCue(cue::Blip + position);
}

void ComputerDialog::BAccClick() {
    sound().PlayCue(cue::Confirm);
    hide();
    match_.BeginComputerGame(SBDif->value(), ENick->text(), CBPriv->isChecked());
}

void ComputerDialog::BRenClick() {
    sound().PlayCue(cue::Cancel);
    hide();
}

}  // namespace korvalis
