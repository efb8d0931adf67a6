// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games-list file "Brevo.gls": a plain sequence of 120-byte GameRecords in the
// order the games ended, no header and no count; and the end time's day numbers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <vector>

#include "records/game_record.h"

namespace korvalis {

inline constexpr const char* GamesFileName = "Brevo.gls";
inline constexpr int GameRecordSize = 120;
inline constexpr int MaxRecordName = 50;

// Days since 30 December 1899 00:00 local time, the fraction being the time of day.
// Before that day the whole part counts back and the fraction still runs forward
// (-1.25 is 29 December 1899 06:00), as the file's writers have always had it.
double DateTimeToDays(const QDateTime& when);
// The local date and time of a day number, to the millisecond; an invalid QDateTime
// for a value that is not a number or lies outside the years 1..9999.
QDateTime DaysToDateTime(double days);

// The 120 bytes of one record: names cut to 50 bytes, result written as 1 or 0,
// the alignment bytes zero.
QByteArray EncodeGameRecord(const GameRecord& record);
// One record from bytes[at .. at+120), which the caller makes sure exist. A name
// length above 50 is read as 50; any non-zero result byte is a win.
GameRecord DecodeGameRecord(const QByteArray& bytes, int at = 0);
// Every whole record of a file's bytes; an incomplete tail is left out.
std::vector<GameRecord> DecodeGameRecords(const QByteArray& bytes);

enum class GamesLoad {
    Loaded,      // the file was read (it may hold no whole record)
    Missing,     // no games-list file: an empty list, as on a first start
    Unreadable,  // the file exists but could not be opened or read
};

struct LoadedGames {
    std::vector<GameRecord> records;
    GamesLoad status = GamesLoad::Missing;
};

LoadedGames ReadGamesFile(const QDir& dir);

// The file's whole records as they lie on disk (120 bytes each, an incomplete tail
// left out), all of them in memory: for tools and checks of small files. The list
// window reads through GamesFileReader, which holds only the records asked for.
struct LoadedGameBytes {
    QByteArray records;
    GamesLoad status = GamesLoad::Missing;
};
LoadedGameBytes ReadGamesFileBytes(const QDir& dir);

// The games-list file read where its records lie: opened once, its whole records
// counted, and any run of them read when asked for, so a file of any size (a sparse
// file of a hundred gigabytes too) costs only the records in hand.
class GamesFileReader {
public:
    // Opens the file of dir (its name compared without regard to case); Missing when
    // there is none, Unreadable when it cannot be opened. Closes any file opened before.
    GamesLoad Open(const QDir& dir);
    void Close();
    // The whole records the file held when it was opened; a later growth is not read.
    qint64 Count() const { return count_; }
    // The records first .. first+count-1 as they lie in the file, cut to the records
    // counted; fewer, but always whole records, when the file cannot be read so far.
    QByteArray Read(qint64 first, qint64 count);

private:
    QFile file_;
    qint64 count_ = 0;
};

// Writes the record after the last whole record, at floor(length / 120) * 120, so an
// incomplete trailing record is overwritten; creates the file when there is none.
// The record is flushed, synced and read back; one that is not written whole (a full
// disk) is taken back, so the file holds what it held before, byte for byte. A name
// that is a symbolic link or a file of another user is never written (see
// ReplaceRefusal). On failure returns false and, when error is given, a readable reason.
bool AppendGameRecord(const GameRecord& record, const QDir& dir, QString* error = nullptr);

// Deletes the games-list file under every spelling of its name; a missing file is
// not an error. Returns false when a file stayed behind.
bool DeleteGamesFile(const QDir& dir);

}  // namespace korvalis
