// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/resources.h"
#include "platform/tr.h"
#include "ui/window_parts.h"

namespace korvalis {

// Builds a small fixed-size dialog once, in the constructor, with a sunken frame for the picture
// and the texts and an OK button below it. Each child has a Qt parent that deletes it, so the raw
// pointers are for access only. OK hides the dialog without destroying it, so the same object can
// be shown again. The first show event has it placed on its screen; later ones leave the position
// alone.
AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    // DescribeControls finds the window by this name and the button by "OKButton"; a change here
    // must be made in its table too.
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Tr("Despre"));
    setModal(false);
    setFixedSize(185, 193);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 169, 145);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 60, 63);
    ProgramIcon->setScaledContents(true);
    // With the resource absent or undecodable the label just stays empty and the box still opens.
    if (auto bytes = LoadResource(QStringLiteral("bitmap"), QStringLiteral("ABOUT"))) {
        QPixmap pic;
        if (pic.loadFromData(*bytes)) ProgramIcon->setPixmap(pic);
    }

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Korvalis"), {80, 16});
    Version = MakeLabel(Panel1, "Version", QStringLiteral("1.3.3.5"), {80, 40});
    WebLabel = MakeLabel(Panel1, "WebLabel", Tr("Korvalis \u2014 joc de strategie"), {8, 80});
    AuthorLabel = MakeLabel(Panel1, "AuthorLabel", Tr("Echipa Korvalis"), {8, 104, 138, 26});
    AuthorLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    AuthorLabel->setWordWrap(true);

    // A child of the dialog, not of Panel1, so 164 counts from the dialog's top and lies below the
    // panel's end at 8 + 145 = 153.
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(55, 164, 75, 21);
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

void AboutBox::OKButtonClick() { hide(); }

void AboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (placed_) return;
    placed_ = true;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        PlaceOverCentre(this, s->availableGeometry());
}

}  // namespace korvalis
