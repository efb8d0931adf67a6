// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/secondary_window.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "sound/cues.h"
#include "sound/sound.h"
#include "ui/help_viewer.h"
#include "ui/scaling.h"

namespace korvalis {

SecondaryWindow::SecondaryWindow(QWidget& mainWindow, Sound& sound, HelpViewer& help,
                                 const Look& look)
    // No parent: a disabled main window would disable its child windows too.
    : QDialog(nullptr),
      mainWindow_(mainWindow),
      sound_(sound),
      help_(help),
      centred_(look.centred),
      helpTopic_(look.helpTopic) {
    setObjectName(QLatin1String(look.name));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (!(look.traits & NoHelpButton)) flags |= Qt::WindowContextHelpButtonHint;
    if (look.traits & StaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(look.title);
    setFixedSize(look.size);
}

SecondaryWindow::~SecondaryWindow() = default;

SecondaryWindow& DeferredWindow::get() {
    if (!made_) made_ = make_();
    return *made_;
}

void SecondaryWindow::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
    scaleNum_ *= multiplier;
    scaleDen_ *= divisor;
    // Kept in lowest terms: a window rescaled up and down again is at 1 / 1.
    for (int f = 2; f <= 3; ++f) {
        while (scaleNum_ % f == 0 && scaleDen_ % f == 0) {
            scaleNum_ /= f;
            scaleDen_ /= f;
        }
    }
    Rescaled();
}

void SecondaryWindow::AddHelpButton(int left) {
    BHelp = MakeButton(this, "BHelp", QStringLiteral("?"), {left, 0, 17, 17});
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
}

void SecondaryWindow::TxtType() { sound_.PlayCueNoStop(cue::Typing); }

void SecondaryWindow::BHelpClick() {
    help_.ShowTopic(helpTopic_);
    sound_.PlayCue(cue::HelpOpened);
}

void SecondaryWindow::KeepAboveMainWindow() {
    // Transient for the main window, so the window manager keeps this window above it:
    // a click on the disabled main window would otherwise raise it over this one and
    // leave nothing usable in sight.
    QWindow* own = windowHandle();
    QWindow* main = mainWindow_.windowHandle();
    if (own && main && own->transientParent() != main) own->setTransientParent(main);
}

void SecondaryWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;  // restored from the task bar
    KeepAboveMainWindow();
    PlaceOverCentre(this, &mainWindow_, centred_);
    mainWindow_.setEnabled(false);
    FormShow();
}

void SecondaryWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (e->spontaneous()) return;  // minimised
    FormHide();
    mainWindow_.setEnabled(true);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Cancel();
        return;
    }
    // F1 opens the help of the focused control, or of the nearest parent that has one;
    // the controls pass the key on to their window.
    if (e->key() == Qt::Key_F1 && !e->isAutoRepeat()) {
        e->accept();
        help_.ShowForFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace korvalis
