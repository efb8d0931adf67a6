// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colours_dialog.h"

#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "display/display.h"
#include "platform/tr.h"
#include "records/options.h"
#include "sound/cues.h"
#include "sound/sound.h"

namespace korvalis {

// Edits three drawing colours in swatches that act as a working copy, and converts between QColor
// and a packed value. FormShow fills the swatches from display_, a click goes through ShapesClick
// to the chooser and changes that swatch alone, and BAccClick writes all three back. Until then
// display_ keeps its old colours, so BRenClick has nothing to undo and just hides the window.
// BResClick too changes the swatches only, and its defaults still have to be accepted.
QColor ColourFromValue(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

uint32_t ValueFromColour(const QColor& c) {
    // Converted once, so that the three channels come from one RGB form even when the colour is
    // held in another model such as HSV.
    const QColor rgb = c.toRgb();
    // Red 255, green 128, blue 0 gives 0x0080FF. Alpha is dropped and the top byte stays zero.
    return static_cast<uint32_t>(rgb.red()) | static_cast<uint32_t>(rgb.green()) << 8 |
           static_cast<uint32_t>(rgb.blue()) << 16;
}

// --- ColourSwatch ------------------------------------------------------------------

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    // The border is drawn inside the rectangle, as a shape with a 3-pixel pen is.
    constexpr int border = 3;
    QPainter p(this);
    // The whole area goes black first and the colour covers all but the rim: a 49 by 17 swatch
    // keeps 43 by 11 pixels of colour.
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(border, border, -border, -border), colour_);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the swatch before letting go calls the click off.
    if (rect().contains(e->position().toPoint())) emit released();
}

// --- ColoursDialog -----------------------------------------------------------------------

namespace {

ColourSwatch* MakeSwatch(QWidget* parent, const char* name, QRect r) {
    auto* s = new ColourSwatch(parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(r);
    return s;
}

}  // namespace

ColoursDialog::ColoursDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help,
                             DisplayState& display)
    : SecondaryWindow(mainWindow, sound, help,
                      {"TColF", Tr("Culori"), QSize(232, 65), Centred::ClientArea,
                       QStringLiteral("h_w_col"), NoHelpButton}),
      display_(display) {
    // The labels end before the swatches begin, and "?" stands clear of the buttons.
    Cca = MakeLabel(this, "Cca", Tr("Corp Avion :"), {8, 8, 72, 13});
    Ccra = MakeLabel(this, "Ccra", Tr("Cap Avion :"), {8, 24, 72, 13});
    Cip = MakeLabel(this, "Cip", Tr("Index Pozitie :"), {8, 40, 72, 13});
    FitLabelTexts(this, {Cca, Ccra, Cip});
    Sca = MakeSwatch(this, "Sca", {84, 8, 49, 17});
    Scav = MakeSwatch(this, "Scav", {84, 24, 49, 17});
    Sip = MakeSwatch(this, "Sip", {84, 40, 49, 17});
    BAcc = MakeButton(this, "BAcc", Tr("Accepta"), {144, 8, 65, 17}, 130);
    BRen = MakeButton(this, "BRen", Tr("Renunta"), {144, 24, 65, 17}, 131);
    BRes = MakeButton(this, "BRes", Tr("Reseteaza"), {144, 40, 65, 17}, 132);
    BAcc->setDefault(true);  // Enter keeps the colours chosen
    AddHelpButton(214);

    // The swatch is captured by value: the loop variable is gone by the time a click comes.
    for (ColourSwatch* s : {Sca, Scav, Sip})
        connect(s, &ColourSwatch::released, this, [this, s] { ShapesClick(s); });
    connect(BAcc, &QPushButton::clicked, this, [this] { BAccClick(); });
    connect(BRen, &QPushButton::clicked, this, [this] { BRenClick(); });
    connect(BRes, &QPushButton::clicked, this, [this] { BResClick(); });

    ChooseColour = [](const QColor& initial, QWidget* parent) -> std::optional<QColor> {
        // getColor gives an invalid colour when its dialog is cancelled; ShapesClick expects an
        // empty optional for that.
        const QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
}

void ColoursDialog::Rescaled() { FitLabelTexts(this, {Cca, Ccra, Cip}); }

// Loading from display_ again overwrites choices left in the swatches when the window was last
// closed without accepting.
void ColoursDialog::FormShow() {
    Sca->setColour(ColourFromValue(display_.BodyColour));
    Scav->setColour(ColourFromValue(display_.CockpitColour));
    Sip->setColour(ColourFromValue(display_.IndexColour));
}

void ColoursDialog::ShapesClick(ColourSwatch* swatch) {
    // Calling an empty std::function would throw, so a cleared ChooseColour makes the click do
    // nothing.
    if (!swatch || !ChooseColour) return;
    if (const std::optional<QColor> c = ChooseColour(swatch->colour(), this); c && c->isValid())
        swatch->setColour(*c);
}

void ColoursDialog::BAccClick() {
    DisplayState& s = display_;
    // A swatch that was not touched writes back the low 24 bits it was loaded from, as the two
    // conversions undo each other.
    s.BodyColour = ValueFromColour(Sca->colour());
    s.CockpitColour = ValueFromColour(Scav->colour());
    s.IndexColour = ValueFromColour(Sip->colour());
    sound().PlayCue(cue::Confirm);
    hide();
}

void ColoursDialog::BRenClick() {
    sound().PlayCue(cue::Cancel);
    hide();
}

void ColoursDialog::BResClick() {
    sound().PlayCue(cue::Confirm);
    Sca->setColour(ColourFromValue(DefaultBodyColour));
    Scav->setColour(ColourFromValue(DefaultCockpitColour));
    Sip->setColour(ColourFromValue(DefaultIndexColour));
}

}  // namespace korvalis
