// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/games_log.h"

#include <algorithm>

#include "records/games_file.h"

namespace korvalis {

// Appends a finished game to the games-list file, or deletes that file, and afterwards calls the
// observers in the order they registered. The observers are borrowed pointers, each held once, so
// one must be taken out before it is destroyed.
void GamesLog::Observe(GamesLogObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void GamesLog::Unobserve(GamesLogObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void GamesLog::Record(const GameRecord& record) {
    QString error;
    const bool saved = AppendGameRecord(record, folder_, &error);
    // A copy: an observer may stop observing while it is told.
    const std::vector<GamesLogObserver*> told = observers_;
    // An observer removed during this loop is still called, so it must outlive the loop.
    for (GamesLogObserver* o : told) o->GameRecorded(record, saved, error);
}

void GamesLog::Erase() {
    DeleteGamesFile(folder_);
    const std::vector<GamesLogObserver*> told = observers_;
    for (GamesLogObserver* o : told) o->Erased();
}

}  // namespace korvalis
