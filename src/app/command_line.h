// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line and the folder its data files live in: --help and
// --version answer and end, --data-dir and --user-data name the data folder, and
// anything else is refused before a window opens.
#pragma once

#include <QString>
#include <QStringList>

namespace korvalis {

// Name and version as the command line, the per-user folder and the desktop know them.
void SetApplicationIdentity();

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    // The help text or the version line (for stdout), or why the line was refused
    // (for stderr).
    QString text;
    // Where Brevo.opt and Brevo.gls go; empty keeps the working folder.
    QString dataDir;
};

// args as QCoreApplication::arguments() gives them: the program first.
CommandLine ParseCommandLine(const QStringList& args);

// The per-user data folder: $XDG_DATA_HOME/korvalis, by default ~/.local/share/korvalis.
QString UserDataFolder();

// Makes dir the working folder, creating it when missing, so the records' files
// (relative names in the working folder) land in it. False, with the reason, when
// the folder cannot be made or entered.
bool EnterDataFolder(const QString& dir, QString* error);

// The exit status the program ends with when it does not play: 0 after the help
// or the version, 2 after a refusal. Prints the text to stdout or stderr.
int EndWithoutPlaying(const CommandLine& line);

}  // namespace korvalis
