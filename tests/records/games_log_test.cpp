// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games log: the file of the folder it is given, whatever the working folder, and
// its observers told after the file has changed.
#include "records/games_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "records/games_file.h"

namespace korvalis {
namespace {

struct Told : GamesLogObserver {
    void GameRecorded(const GameRecord& record, bool saved, const QString& error) override {
        // The file has the game already when the observer hears of it.
        inFile.push_back(ReadGamesFile(folder).records.size());
        games.push_back(record);
        savedFlags.push_back(saved);
        errors.push_back(error);
    }
    void Erased() override { ++erased; }

    QDir folder;
    std::vector<size_t> inFile;
    std::vector<GameRecord> games;
    std::vector<bool> savedFlags;
    std::vector<QString> errors;
    int erased = 0;
};

GameRecord Game(int bombs) {
    GameRecord r;
    r.PlayerName = "Ana";
    r.OpponentName = "Dan";
    r.Bombs = static_cast<uint8_t>(bombs);
    r.EndTime = 46000.5;
    return r;
}

TEST(GamesLog, KeepsTheGamesInItsFolderAndTellsWhoShowsThem) {
    QTemporaryDir data, elsewhere;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    GamesLog log(QDir(data.path()));
    Told told;
    told.folder = QDir(data.path());
    log.Observe(&told);
    log.Record(Game(17));
    log.Record(Game(18));
    QDir::setCurrent(previous);

    EXPECT_EQ(told.inFile, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(told.games, (std::vector<GameRecord>{Game(17), Game(18)}));
    EXPECT_EQ(told.savedFlags, (std::vector<bool>{true, true}));
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath(GamesFileName)));

    log.Erase();
    EXPECT_EQ(told.erased, 1);
    EXPECT_EQ(ReadGamesFile(QDir(data.path())).status, GamesLoad::Missing);

    // An observer that has stopped observing hears nothing more.
    log.Unobserve(&told);
    log.Record(Game(19));
    EXPECT_EQ(told.games.size(), 2u);
}

TEST(GamesLog, AGameTheFileCannotTakeIsToldWithTheReason) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkdir(GamesFileName));  // a folder where the file goes
    GamesLog log(QDir(data.path()));
    Told told;
    told.folder = QDir(data.path());
    log.Observe(&told);
    log.Record(Game(17));
    ASSERT_EQ(told.savedFlags, std::vector<bool>{false});
    EXPECT_FALSE(told.errors[0].isEmpty());
    EXPECT_EQ(told.games, std::vector<GameRecord>{Game(17)});
}

}  // namespace
}  // namespace korvalis
