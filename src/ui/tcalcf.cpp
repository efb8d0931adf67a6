/*
 * Lets the player pick a strength and a name, then starts a game against the computer. Showing the
 * dialog loads both values from the shared Match and disables Mainf in the main window's controls;
 * hiding it, by whatever route, enables Mainf again. The Match is not written to until BAccClick,
 * so leaving through BRenClick keeps the former settings. Until then, slider moves and typing just
 * update the group title and play cues.
 */
#include "ui/tcalcf.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>

#include "match/match.h"
#include "sound/sound.h"
#include "ui/help_viewer.h"
#include "ui/scaling.h"
#include "ui/tmainf.h"
#include "ui/window_parts.h"

namespace korvalis {

TCalcF::TCalcF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TCalcF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Clculator"));
    setFixedSize(170, 145);
    setProperty("helpContext", 103);

    GBCmp = MakeGroup(this, "GBCmp", QString(), {8, 8, 153, 49}, 100);
    SBDif = new QSlider(Qt::Horizontal, GBCmp);
    SBDif->setObjectName(QStringLiteral("SBDif"));
    SBDif->setGeometry(8, 15, 137, 27);
    // These bounds carry over to what is derived from the position: the cue number in
    // ShowDifficulty and the uint8_t stored by BAccClick.
    SBDif->setRange(1, 10);
    SBDif->setTickPosition(QSlider::TicksBelow);
    SBDif->setTickInterval(1);
    SBDif->setPageStep(1);
    SBDif->setValue(1);
    SBDif->setProperty("helpContext", 100);

    GBNick = MakeGroup(this, "GBNick", QStringLiteral("Nume (nick)"), {8, 64, 153, 41}, 10);
    ENick = MakeEdit(GBNick, "ENick", {8, 16, 137, 17}, 10);
    ENick->setMaxLength(50);
    // The name's reading order follows the program's layout direction: left to right
    // on a left-to-right desktop, right to left on a right-to-left one.

    // The buttons are never default ones: Enter in the name field presses none.
    BAcc = MakeButton(this, "BAcc", QStringLiteral("Accepta"), {16, 115, 65, 22}, 101);
    BRen = MakeButton(this, "BRen", QStringLiteral("Renunta"), {88, 115, 65, 22}, 102);
    BHelp = MakeButton(this, "BHelp", QStringLiteral("?"), {152, 0, 17, 17});

    // Connected after the slider has its starting value, so building the dialog plays no cue.
    connect(SBDif, &QSlider::valueChanged, this, [this] { SbDifChange(); });
    connect(ENick, &QLineEdit::textChanged, this, [this] { TxtType(); });
    connect(BAcc, &QPushButton::clicked, this, [this] { BAccClick(); });
    connect(BRen, &QPushButton::clicked, this, [this] { BRenClick(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
}

void TCalcF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

void TCalcF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example on a restore after minimising;
    // running FormShow then would overwrite what the player has typed.
    if (!e->spontaneous()) FormShow();
}

void TCalcF::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) FormHide();
}

void TCalcF::FormShow() {
    PlaceOverCentre(this, &main_);
    const Match& match = main_.match();
    ENick->setText(match.OwnNick);
    SBDif->setValue(match.Difficulty);  // a changed position runs SbDifChange
    // Needed when the slider already stands at the match's difficulty: setValue then emits
    // nothing, and the title, empty since construction, would not be filled in.
    ShowDifficulty();
    main_.controls().setEnabled(QStringLiteral("Mainf"), false);
}

void TCalcF::FormHide() { main_.controls().setEnabled(QStringLiteral("Mainf"), true); }

void TCalcF::SbDifChange() { ShowDifficulty(); }

void TCalcF::ShowDifficulty() {
    const int position = SBDif->value();
    GBCmp->setTitle(QStringLiteral("Grad de Dificultate : ") + QString::number(position));
    // Positions 1 to 10 map to cues 201 to 210; position 7 plays 207.
    main_.sound().PlayCue(200 + position);
}

void TCalcF::TxtType() { main_.sound().PlayCueNoStop(101); }

void TCalcF::BAccClick() {
    main_.sound().PlayCue(110);
    Match& match = main_.match();
    match.VsComputer = true;
    match.Difficulty = static_cast<uint8_t>(SBDif->value());
    // hide() delivers hideEvent at once, so FormHide has enabled Mainf again before StartNewGame
    // runs.
    hide();
    match.OwnNickSet = true;
    match.OwnNick = ENick->text().isEmpty() ? QStringLiteral("Om") : ENick->text();
    match.PeerNick = QStringLiteral("Calculator");
    match.StartNewGame();
}

void TCalcF::BRenClick() {
    main_.sound().PlayCue(111);
    hide();
}

void TCalcF::BHelpClick() {
    main_.help().ShowTopic(QStringLiteral("h_w_comp"));
    main_.sound().PlayCue(129);
}

}  // namespace korvalis
