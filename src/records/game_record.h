// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One finished game as the games-list file keeps it (120 bytes on disk), and the
// list the match appends it to (TGListF implements it).
#pragma once

#include <QByteArray>
#include <cstdint>

namespace korvalis {

struct GameRecord {
    QByteArray PlayerName;    // single-byte characters, at most 50
    QByteArray OpponentName;  // single-byte characters, at most 50
    double EndTime = 0;       // days since 30 December 1899 00:00, local time
    bool Won = false;
    uint8_t Bombs = 0;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

class GamesList {
public:
    virtual ~GamesList() = default;
    // append: write the record to the file first; in any case add its row.
    virtual void AddGame(const GameRecord& record, bool append) = 0;
};

}  // namespace korvalis
