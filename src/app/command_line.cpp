// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#ifndef KORVALIS_VERSION
// Turns the program's arguments into a CommandLine value and carries out what that value asks.
// SetApplicationIdentity has to run first, because UserDataFolder gets its path from the
// application name. ParseCommandLine only decides: it prints nothing and creates no folder. The
// caller then hands a Play line's folder to EnterDataFolder, or a line with another action to
// EndWithoutPlaying for the output and the exit status.
#define KORVALIS_VERSION "0"
#endif

namespace korvalis {

void SetApplicationIdentity() {
    // The lower-case name is the per-user folder's (~/.local/share/korvalis), the
    // desktop entry's and the executable's; the windows carry their own titles.
    QCoreApplication::setApplicationName(QStringLiteral("korvalis"));
    // QStringLiteral needs a quoted literal, so a build that defines KORVALIS_VERSION must include
    // the quotes.
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALIS_VERSION));
}

// Qt also puts an organization name into this path, so setting one would move the folder and leave
// existing data behind.
QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CommandLine ParseCommandLine(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Korvalis, a two-player board game of hidden aircraft, played over the network\n"
        "or against the computer. The options (Brevo.opt) and the games list\n"
        "(Brevo.gls) are kept in the working folder unless a data folder is named."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the options and the games list in <folder> (created when missing)."),
        QStringLiteral("folder"));
    const QCommandLineOption userData(
        QStringLiteral("user-data"),
        QStringLiteral(
            "Keep them in the per-user data folder, $XDG_DATA_HOME/korvalis "
            "(~/.local/share/korvalis by default); the desktop menu starts the game so."));
    parser.addOptions({help, version, dataDir, userData});

    CommandLine line;
    // Fills the shared line and returns a copy, so each refusal below is a single return
    // statement.
    auto refuse = [&line](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.text = why;
        return line;
    };
    // parse() reports a bad option through errorText(), while process() would print the message
    // and exit by itself, leaving the caller no say.
    if (!parser.parse(args)) return refuse(parser.errorText());
    // Help and version come before the checks on stray arguments and folders, so "--help extra"
    // still prints the help.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QStringLiteral("korvalis %1\n").arg(QStringLiteral(KORVALIS_VERSION));
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(dataDir) && parser.isSet(userData))
        return refuse(QStringLiteral("--data-dir and --user-data name two folders; give one."));
    if (parser.isSet(dataDir)) {
        line.dataDir = parser.value(dataDir);
        // "--data-dir=" parses with an empty value, which would otherwise pass for "keep the
        // working folder".
        if (line.dataDir.isEmpty()) return refuse(QStringLiteral("--data-dir needs a folder."));
    } else if (parser.isSet(userData)) {
        line.dataDir = UserDataFolder();
        if (line.dataDir.isEmpty())
            return refuse(QStringLiteral("There is no per-user data folder (is HOME set?)."));
    }
    return line;
}

bool EnterDataFolder(const QString& dir, QString* error) {
    // The absolute form makes the messages below show the full path, even when a relative one was
    // given.
    const QString path = QFileInfo(dir).absoluteFilePath();
    // mkpath makes missing parents too and succeeds when the folder already exists.
    if (!QDir().mkpath(path)) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(path);
        return false;
    }
    if (!QDir::setCurrent(path)) {
        if (error) *error = QStringLiteral("cannot enter the folder %1").arg(path);
        return false;
    }
    return true;
}

int EndWithoutPlaying(const CommandLine& line) {
    switch (line.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion:
            // fputs adds no newline, so the text has to end with its own, as the version line
            // does; a refusal's reason gets one from the format below.
            std::fputs(qPrintable(line.text), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "korvalis: %s\nTry 'korvalis --help' for the options.\n",
                         qPrintable(line.text));
            return 2;
        case CommandLine::Action::Play:
            break;
    }
    return 0;
}

}  // namespace korvalis
