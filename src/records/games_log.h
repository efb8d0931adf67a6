// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games log: the games-list file of the data folder, the one place that appends a
// finished game to it or erases it, and tells whoever shows the games.
#pragma once

#include <QDir>
#include <QString>
#include <vector>

#include "records/game_record.h"

namespace korvalis {

// Who shows the games; told after the file has changed.
class GamesLogObserver {
public:
    virtual ~GamesLogObserver() = default;
    // A game was recorded; saved: the file holds it (else error says why it does not,
    // and the game belongs to this run only).
    virtual void GameRecorded(const GameRecord& record, bool saved, const QString& error) = 0;
    // Every game was erased.
    virtual void Erased() = 0;
};

class GamesLog : public GamesList {
public:
    explicit GamesLog(const QDir& folder) : folder_(folder) {}

    // Where the games-list file lies.
    const QDir& Folder() const { return folder_; }

    void Observe(GamesLogObserver* observer);
    void Unobserve(GamesLogObserver* observer);

    // Appends the game to the file (see AppendGameRecord), then tells the observers.
    void Record(const GameRecord& record) override;
    // Deletes the file (a file that stays or was missing is not reported), then tells
    // the observers.
    void Erase();

private:
    QDir folder_;
    std::vector<GamesLogObserver*> observers_;
};

}  // namespace korvalis
