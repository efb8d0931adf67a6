// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/settings.h"

#include <QSettings>

#include "platform/files.h"
#include "platform/tr.h"
#include "records/own_files.h"

namespace korvalis {

// Keeps values in an INI file whose path is resolved once, when the object is built. Each read and
// each write opens its own QSettings on that path, so no member holds a value. Both setters go
// through Store, which checks for a refusal before it opens the file.
Settings::Settings(const QDir& dir) : path_(ResolveDataFile(SettingsFileName, dir)) {}

bool Settings::Flag(const char* key, bool fallback) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QVariant value = file.value(QLatin1String(key));
    if (!value.isValid()) return fallback;
    const QString text = value.toString().trimmed().toLower();
    // The value is compared as trimmed lower-case text: "TRUE" and "1" give true, while "yes" or
    // "2" gives the fallback.
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    return fallback;
}

QString Settings::Text(const char* key, const QString& fallback) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QVariant value = file.value(QLatin1String(key));
    return value.isValid() ? value.toString() : fallback;
}

bool Settings::SetFlag(const char* key, bool value, QString* error) {
    return Store(key, value, error);
}

bool Settings::SetText(const char* key, const QString& value, QString* error) {
    return Store(key, value, error);
}

bool Settings::Store(const char* key, const QVariant& value, QString* error) {
    // A link in the data folder may point at another user's file: the settings are
    // never written through one, nor over a file of another user.
    if (const QString refusal = ReplaceRefusal(path_); !refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(QLatin1String(key), value);
    // Written out now so that status() below tells about this change; otherwise the writing could
    // wait for the destructor, after the answer is given.
    file.sync();
    if (file.status() != QSettings::NoError) {
        if (error) *error = Tr("fisierul nu poate fi scris");
        return false;
    }
    return true;
}

}  // namespace korvalis
