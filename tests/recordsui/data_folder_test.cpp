// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of the program keeps every file it writes in the data folder it is given,
// whatever folder it runs in: the options, the games list and its own settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include "records/games_log.h"
#include "records/options.h"
#include "records/settings.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/server_dialog.h"

namespace korvalis {
namespace {

TEST(DataFolder, TheProgramKeepsItsFilesInTheFolderItIsGivenNotWhereItRuns) {
    QTemporaryDir data, running;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(running.path());
    // Options saved before: loaded from the data folder.
    OptionsRecord saved;
    saved.SoundOn = false;
    ASSERT_TRUE(SaveOptionsFile(saved, QDir(data.path())));
    {
        testing::ScriptedHost host;
        testing::RecordingWavePlayer player;
        Program program(host, player, DiscoveryNetwork::Off(), RouterNetwork::Off(),
                        QDir(data.path()));
        program.start();
        EXPECT_FALSE(program.sound().SoundOn);
        program.main().MSalOClick();
        GameRecord game;
        game.PlayerName = "Ana";
        game.OpponentName = "Dan";
        program.games().Record(game);
        EXPECT_EQ(program.glistf().GameCount(), 1);
        program.cservf().show();
        program.cservf().CBAnunt->click();
        host.settle();
        program.cservf().hide();
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(running.path()).entryList(QDir::Files), QStringList());
    const QDir d(data.path());
    for (const char* name : {OptionsFileName, GamesFileName, SettingsFileName})
        EXPECT_TRUE(d.exists(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(Settings(d).Flag(setting::AnnounceOnLan, true));
}

}  // namespace
}  // namespace korvalis
