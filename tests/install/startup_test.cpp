// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line and the data folder, with the code main() runs: what each line
// asks for, and that a named data folder receives the options and the games list
// while the folder the program was started in stays untouched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "records/games_file.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace korvalis::testing {
namespace {

using Action = CommandLine::Action;

// A program name goes in front because the parser is handed a full argument list, the way a
// program receives it. Without it the first real argument would stand in the name's place, and
// {"games"} could not be refused as a stray argument.
CommandLine Parse(QStringList args) {
    args.prepend(QStringLiteral("korvalis"));
    return ParseCommandLine(args);
}

// Each test starts in a fresh folder and leaves the working folder and the
// environment as it found them.
class Startup : public ::testing::Test {
protected:
    // Both old values are taken in the initializer list, before the body changes the working
    // folder and before a test sets the variable. `start` is declared first, so it exists by the
    // time setCurrent needs it.
    Startup() : previous_(QDir::currentPath()), xdg_(qgetenv("XDG_DATA_HOME")) {
        SetApplicationIdentity();
        QDir::setCurrent(start.path());
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary folder when `start` removes it.
    ~Startup() override {
        QDir::setCurrent(previous_);
        // qgetenv returns a null array for a variable that is not set; unsetting it in that case
        // keeps an empty XDG_DATA_HOME from being left to later tests.
        if (xdg_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg_);
    }
    // Everything under root, folders with a trailing slash, sorted.
    static QStringList Tree(const QString& root) {
        QStringList out;
        const QDir dir(root);
        // Hidden entries are listed so that a stray dot file counts as a change too, and leaving
        // out "." and ".." keeps the recursion from running without end.
        for (const QFileInfo& e : dir.entryInfoList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            out << e.fileName() + (e.isDir() ? QStringLiteral("/") : QString());
            if (e.isDir())
                for (const QString& inner : Tree(e.filePath())) out << e.fileName() + "/" + inner;
        }
        return out;
    }

    QTemporaryDir start;

private:
    const QString previous_;
    const QByteArray xdg_;
};

TEST_F(Startup, EachLineAsksForWhatItSays) {
    const QString user = QDir(start.path()).filePath(QStringLiteral("xdg/korvalis"));
    qputenv("XDG_DATA_HOME", QDir(start.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    struct Case {
        QStringList args;
        Action action;
        QString dataDir;
        QString textHas;
    };
    // Three rows settle what happens when options meet: an unknown option is refused even after
    // -h, -v wins over --data-dir and leaves dataDir empty, and --data-dir together with
    // --user-data is refused.
    const Case cases[] = {
        {{}, Action::Play, {}, {}},
        {{"--data-dir", "games"}, Action::Play, "games", {}},
        {{"--data-dir=/tmp/x y"}, Action::Play, "/tmp/x y", {}},
        {{"--user-data"}, Action::Play, user, {}},
        {{"--help"}, Action::ShowHelp, {}, "--data-dir <folder>"},
        {{"-h", "--bogus"}, Action::Refuse, {}, "Unknown option 'bogus'"},
        {{"-h"}, Action::ShowHelp, {}, "--user-data"},
        {{"--version"}, Action::ShowVersion, {}, "korvalis 1.3.3.5\n"},
        {{"-v", "--data-dir", "x"}, Action::ShowVersion, {}, "korvalis 1.3.3.5\n"},
        {{"--bogus"}, Action::Refuse, {}, "Unknown option 'bogus'"},
        {{"-x"}, Action::Refuse, {}, "Unknown option 'x'"},
        {{"games"}, Action::Refuse, {}, "Unexpected argument 'games'"},
        {{"--data-dir"}, Action::Refuse, {}, "Missing value after '--data-dir'"},
        {{"--data-dir", ""}, Action::Refuse, {}, "--data-dir needs a folder"},
        {{"--data-dir", "a", "--user-data"}, Action::Refuse, {}, "give one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.dataDir, c.dataDir);
        EXPECT_TRUE(line.text.contains(c.textHas)) << line.text.toStdString();
    }
}

TEST_F(Startup, ExitStatusIsZeroAfterAnAnswerAndTwoAfterARefusal) {
    EXPECT_EQ(EndWithoutPlaying(Parse({"--version"})), 0);
    EXPECT_EQ(EndWithoutPlaying(Parse({"--bogus"})), 2);
    EXPECT_EQ(EndWithoutPlaying(Parse({"stray"})), 2);
}

TEST_F(Startup, ThePerUserFolderFollowsXdgDataHome) {
    qputenv("XDG_DATA_HOME", QDir(start.path()).filePath(QStringLiteral("share")).toLocal8Bit());
    EXPECT_EQ(UserDataFolder(), QDir(start.path()).filePath(QStringLiteral("share/korvalis")));
}

TEST_F(Startup, AMissingDataFolderIsCreatedAndEntered) {
    QString error;
    ASSERT_TRUE(EnterDataFolder(QStringLiteral("a/b/c"), &error)) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), QDir(start.path()).filePath(QStringLiteral("a/b/c")));
}

TEST_F(Startup, AFolderThatCannotBeMadeIsReportedAndTheWorkingFolderKept) {
    // A plain file holds the name the first folder would need, so creation fails whatever rights
    // the tests run with.
    QFile blocker(QDir(start.path()).filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(EnterDataFolder(QStringLiteral("taken/data"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("taken/data"))) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), QDir(start.path()).path());
}

// The program is started in `start` with --data-dir data/games, plays nothing but
// saves its options and records one game: both files are in data/games, nothing
// else appeared anywhere, and the games list found in `start` was not the one read.
TEST_F(Startup, TheDataFolderReceivesTheFilesAndNothingElseDoes) {
    // This record makes a games list in `start` before the tree is noted, so its file belongs to
    // `before`, and a program reading the wrong folder would count one game instead of none.
    GameRecord old;
    old.PlayerName = "Ana";
    old.OpponentName = "Ion";
    ASSERT_TRUE(AppendGameRecord(old, QDir(start.path())));
    const QStringList before = Tree(start.path());

    const CommandLine line = Parse({"--data-dir", "data/games"});
    ASSERT_EQ(line.action, Action::Play);
    QString error;
    // The folder is entered before Program is built: Program is given no path, so its files go by
    // the working folder.
    ASSERT_TRUE(EnterDataFolder(line.dataDir, &error)) << error.toStdString();
    {
        ScriptedHost host;
        RecordingWavePlayer player;
        Program program(host, player);
        program.start();
        program.main().show();
        EXPECT_EQ(program.glistf().GameCount(), 0) << "the start folder's list was read";
        program.main().MSalOClick();
        GameRecord game;
        game.PlayerName = "Om";
        game.OpponentName = "Calculator";
        game.Won = true;
        game.Bombs = 17;
        program.glistf().AddGame(game, true);
    }
    // The block above has destroyed Program by now, so files written while it closes would show in
    // the tree as well.
    QStringList after = before;
    after << "data/"
          << "data/games/"
          << "data/games/Brevo.gls"
          << "data/games/Brevo.opt";
    after.sort();
    EXPECT_EQ(Tree(start.path()), after);
    const LoadedGames saved = ReadGamesFile(QDir(start.path() + "/data/games"));
    // One record, with 17 bombs, is the game added above; the list from `start` was not carried
    // over.
    ASSERT_EQ(saved.records.size(), 1u);
    EXPECT_EQ(saved.records[0].Bombs, 17);
}

}  // namespace
}  // namespace korvalis::testing
