// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One finished game as the games-list file keeps it (120 bytes on disk), and the
// list the match records it in (the games log implements it).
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
    // A finished game: kept, and told to whoever shows the games.
    virtual void Record(const GameRecord& record) = 0;
};

}  // namespace korvalis
