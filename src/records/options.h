// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's saved settings: the 16-byte record of the options file "Brevo.opt"
// and its reading and saving. The file is written only by "Salvare Optiuni".
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>
#include <optional>

namespace korvalis {

inline constexpr const char* OptionsFileName = "Brevo.opt";
inline constexpr int OptionsRecordSize = 16;

// Colours are stored with red in the lowest byte and 0 in the highest.
inline constexpr uint32_t DefaultBodyColour = 0x008000;     // green
inline constexpr uint32_t DefaultCockpitColour = 0x0000FF;  // red
inline constexpr uint32_t DefaultIndexColour = 0xFFFF00;    // aqua

struct OptionsRecord {
    uint32_t BodyColour = DefaultBodyColour;        // offset 0
    uint32_t CockpitColour = DefaultCockpitColour;  // offset 4
    uint32_t IndexColour = DefaultIndexColour;      // offset 8
    bool MainEnlarged = false;                      // offset 12 (check mark of MMd)
    bool OthersEnlarged = false;                    // offset 13 (check mark of MRF)
    bool SoundOn = true;                            // offset 14
    bool CommentaryOn = false;                      // offset 15
    friend bool operator==(const OptionsRecord&, const OptionsRecord&) = default;
};

// The 16 bytes of the record; flags are written as 1 or 0.
QByteArray EncodeOptions(const OptionsRecord& options);
// The record from the first 16 bytes; nothing when fewer are given. Any non-zero
// flag byte is true; the unused highest byte of a colour is dropped.
std::optional<OptionsRecord> DecodeOptions(const QByteArray& bytes);

enum class OptionsLoad {
    Loaded,   // the record came from the file
    Missing,  // no options file: the defaults
    Damaged,  // shorter than one record, or unreadable: the defaults
};

struct LoadedOptions {
    OptionsRecord options;  // the defaults unless status is Loaded
    OptionsLoad status = OptionsLoad::Missing;
};

// Reads the options file of dir (its name compared without regard to case).
LoadedOptions ReadOptionsFile(const QDir& dir);

// Writes the record to a new file beside the old one and renames it over, so a
// failed save (a full disk, no permission) leaves the options saved before untouched,
// byte for byte; the saved file is read back. A name that is a symbolic link or a
// file of another user is refused (see ReplaceRefusal); the temporary files of saves
// killed before are removed first. On failure returns false and, when error is
// given, a readable reason.
bool SaveOptionsFile(const OptionsRecord& options, const QDir& dir, QString* error = nullptr);

}  // namespace korvalis
