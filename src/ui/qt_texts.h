// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks: Romanian (as its texts are written) or English
// (their translation). Qt's own windows and menus that the game shows (the colour
// chooser, the standard buttons, the edit menus of the text fields) speak it too.
#pragma once

#include <QString>

namespace korvalis {

enum class Language { Romanian, English };

// The language of this run, Romanian unless SetLanguage chose another; set before
// the windows are made (their texts are read when they are made).
Language CurrentLanguage();
void SetLanguage(Language language);

// The language the system asks for: the first of LANGUAGE's list that is Romanian or
// English, else LC_ALL, LC_MESSAGES or LANG (the first set); English when it names
// English, Romanian otherwise.
Language SystemLanguage();
// The language of the setting's value ("ro", "en"; anything else: the system's).
Language LanguageOf(const QString& setting);
// The setting's value for a language, "ro" or "en".
QString SettingOf(Language language);

// Installs the translations of the current language into the application (Qt's
// Romanian texts, or the program's and Qt's English ones, which are Qt's own), in
// place of those of another language installed before; again for the same language
// it does nothing. False when they could not be loaded.
bool InstallQtTexts();

}  // namespace korvalis
