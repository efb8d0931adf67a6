// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings of what this program adds to the game (LAN announcements, the router
// port, the language), kept in a file of their own, "Korvalis.ini" in the data folder,
// so the bytes of the options file stay those of the game's own record.
#pragma once

#include <QDir>
#include <QString>

namespace korvalis {

inline constexpr const char* SettingsFileName = "Korvalis.ini";

// The keys in use. A key missing from the file (or a file that is missing or
// damaged) gives the default the caller names.
namespace setting {
inline constexpr const char* AnnounceOnLan = "network/announce_on_lan";    // bool, true
inline constexpr const char* OpenRouterPort = "network/open_router_port";  // bool, true
inline constexpr const char* Language = "interface/language";  // "ro", "en" or "" (system)
}  // namespace setting

// One settings file. Every change is written at once (QSettings writes a new file and
// renames it over the old one), so a choice stands across runs and a kill loses
// nothing that was confirmed. A file that cannot be written leaves the values of this
// run in memory and makes Save's answer false.
class Settings {
public:
    explicit Settings(const QDir& dir);

    bool Flag(const char* key, bool fallback) const;
    QString Text(const char* key, const QString& fallback = {}) const;
    // Each returns false, and error says why, when the file could not be written.
    bool SetFlag(const char* key, bool value, QString* error = nullptr);
    bool SetText(const char* key, const QString& value, QString* error = nullptr);

    QString Path() const { return path_; }

private:
    bool Store(const char* key, const QVariant& value, QString* error);

    QString path_;
};

}  // namespace korvalis
