// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvalis: reads the command line, enters the data folder, creates the windows in
// their order, loads the options, plays the start cue and runs the message loop until
// the main window is closed.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/command_line.h"
#include "app/display_check.h"
#include "records/settings.h"
#include "sound/sdl_wave_player.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"
#include "ui/qt_texts.h"

int main(int argc, char** argv) {
    korvalis::SetApplicationIdentity();
    // Qt aborts when no platform it tries can open a display; say what is wrong
    // instead, or take the platform that works.
    const korvalis::DisplayChoice display =
        korvalis::ChooseDisplay(korvalis::CurrentDisplayEnvironment(argc, argv));
    if (!display.usable) {
        // --help and --version need no display, and a wrong option is named as such.
        const QCoreApplication core(argc, argv);
        const korvalis::CommandLine line = korvalis::ParseCommandLine(core.arguments());
        if (line.action != korvalis::CommandLine::Action::Play)
            return korvalis::EndWithoutPlaying(line);
        std::fprintf(stderr, "korvalis: %s.\n", qPrintable(display.reason));
        return 2;
    }
    if (!display.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", display.platform);
    // QApplication takes its own options (-platform, -style, ...) off the line first.
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("korvalis"));
    const korvalis::CommandLine line = korvalis::ParseCommandLine(app.arguments());
    if (line.action != korvalis::CommandLine::Action::Play)
        return korvalis::EndWithoutPlaying(line);
    if (!line.dataDir.isEmpty()) {
        QString error;
        if (!korvalis::EnterDataFolder(line.dataDir, &error)) {
            std::fprintf(stderr, "korvalis: no data folder: %s.\n", qPrintable(error));
            return 1;
        }
    }
    // The data folder is named to everything that keeps a file, so nothing depends on
    // the working folder (entered all the same, for what the player looks for there).
    const QDir dataFolder =
        line.dataDir.isEmpty() ? QDir::current() : QDir(QFileInfo(line.dataDir).absoluteFilePath());
    // The language of the texts: the one chosen in the menu, else the system's.
    korvalis::SetLanguage(
        korvalis::LanguageOf(korvalis::Settings(dataFolder).Text(korvalis::setting::Language)));
    // The secondary windows and the help viewer live for the whole run; the loop ends
    // with the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    // SDL would catch SIGINT and SIGTERM for an event queue nobody reads, and the
    // program could then not be stopped by them.
    if (qEnvironmentVariableIsEmpty("SDL_NO_SIGNAL_HANDLERS"))
        qputenv("SDL_NO_SIGNAL_HANDLERS", "1");

    korvalis::QtHost host;
    korvalis::SdlWavePlayer player;
    int rc = 0;
    {
        korvalis::Program program(host, player, korvalis::DiscoveryNetwork::Lan(),
                                  korvalis::RouterNetwork::Internet(), dataFolder);
        player.holdUntilPainted(program.main());  // the start cue sounds as the window appears
        QObject::connect(&program.main(), &korvalis::MainWindow::finished, &app,
                         &QApplication::quit, Qt::QueuedConnection);
        program.start();
        program.main().show();
        rc = app.exec();
    }
    return rc;
}
