// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own colour chooser, standard buttons and edit menus speak Romanian in the game.
#include "ui/qt_texts.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// Collects the texts Qt gives its own widgets and checks them against the expected Romanian
// wording. This helper gathers label and button texts at every depth of a dialog, while the edit
// menu is read through its actions. The last test repeats the installation and then asks the
// translator directly.
QStringList Texts(const QWidget& w) {
    QStringList out;
    for (const QLabel* l : w.findChildren<QLabel*>()) out << l->text();
    for (const QPushButton* b : w.findChildren<QPushButton*>()) out << b->text();
    return out;
}

TEST_F(UiTest, TheColourChooserIsInRomanian) {
    QColorDialog dialog(Qt::red);
    // A native chooser would have no child widgets to read, so this must precede the reading of
    // the texts.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const QStringList texts = Texts(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Alegeti culoarea");
    for (const char* t : {"&Rosu:", "&Verde:", "&Albastru:", "Culori de &baza", "Renunta", "OK"})
        EXPECT_TRUE(texts.contains(t)) << t << " in " << texts.join(" | ").toStdString();
    for (const char* english : {"&Red:", "Cancel", "&Basic colors", "&Add to Custom Colors"})
        EXPECT_FALSE(texts.contains(english)) << english;
    if (const char* dir = getenv("KORVALIS_SCREENSHOT_DIR")) {
        dialog.show();
        dialog.grab().save(QString(dir) + "/colour_chooser.png");
        dialog.hide();
    }
}

TEST_F(UiTest, TheEditMenuOfATextFieldIsInRomanian) {
    QLineEdit edit;
    // The caller owns the returned menu; declared after the field, it is destroyed before it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // An action's text may carry its shortcut after a tab, which is cut off.
    for (const QAction* a : menu->actions()) texts << a->text().section('\t', 0, 0);
    EXPECT_TRUE(texts.contains("&Copiaza")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("&Lipeste"));
    EXPECT_FALSE(texts.contains("&Paste"));
}

TEST_F(UiTest, InstallingTheTextsTwiceIsHarmless) {
    EXPECT_TRUE(InstallQtTexts());
    EXPECT_TRUE(InstallQtTexts());
    // Without a translation the lookup would return "Cancel" itself.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Renunta");
}

}  // namespace
}  // namespace korvalis::testing
