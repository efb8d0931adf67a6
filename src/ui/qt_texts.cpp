// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace korvalis {
namespace {

// Holds the process's one language choice and turns it into an installed Qt translator. A setting
// or the environment yields a Language, SetLanguage stores it here, and InstallQtTexts reads it to
// pick the translation file. SetLanguage alone swaps no texts, so it has to come before
// InstallQtTexts.
Language current = Language::Romanian;

// A case-sensitive prefix test, so en, en_GB and en_US.UTF-8 all match.
bool NamesEnglish(const QString& locale) { return locale.startsWith(QLatin1String("en")); }
bool NamesRomanian(const QString& locale) { return locale.startsWith(QLatin1String("ro")); }

}  // namespace

Language CurrentLanguage() { return current; }
void SetLanguage(Language language) { current = language; }

Language SystemLanguage() {
    // With LANGUAGE=de:en_US:ro, de is skipped and en_US gives English before ro is reached.
    for (const QString& entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (NamesEnglish(entry)) return Language::English;
        if (NamesRomanian(entry)) return Language::Romanian;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        // The first non-empty variable settles it: LC_ALL=C gives Romanian even when LANG is
        // en_US.
        if (!value.isEmpty()) return NamesEnglish(value) ? Language::English : Language::Romanian;
    }
    return Language::Romanian;
}

Language LanguageOf(const QString& setting) {
    if (setting == QLatin1String("ro")) return Language::Romanian;
    if (setting == QLatin1String("en")) return Language::English;
    return SystemLanguage();
}

QString SettingOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ro");
}

bool InstallQtTexts() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // One translator per application object, owned by it, for one language.
    static QPointer<QTranslator> installed;
    static Language installedLanguage = Language::Romanian;
    // The QPointer turns null once an application object has deleted its translator, so a later
    // one gets its own.
    if (installed && installed->parent() == app && installedLanguage == current) return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* t = new QTranslator(app);
    // Qt's own texts are English already; the program's English is its translation.
    const QString file = current == Language::English
                             ? QStringLiteral(":/korvalis/translations/korvalis_en.qm")
                             : QStringLiteral(":/korvalis/translations/qt_ro.qm");
    // The previous translator is already gone here, so a failure leaves none installed and the
    // next call tries again.
    if (!t->load(file)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    installedLanguage = current;
    return true;
}

}  // namespace korvalis
