// Korvalis: reads the command line, enters the data folder, creates the windows in
// their order, loads the options, plays the start cue and runs the message loop until
// the main window is closed.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "sound/sdl_wave_player.h"
#include "ui/program.h"
#include "ui/qt_host.h"
#include "ui/tmainf.h"

namespace {
// Qt aborts with a terse message when no display can be opened; say what is wrong.
// A platform named on the command line (-platform offscreen) needs no display.
bool HaveDisplay(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char** argv) {
    korvalis::SetApplicationIdentity();
    if (!HaveDisplay(argc, argv)) {
        // --help and --version need no display, and a wrong option is named as such.
        const QCoreApplication core(argc, argv);
        const korvalis::CommandLine line = korvalis::ParseCommandLine(core.arguments());
        if (line.action != korvalis::CommandLine::Action::Play)
            return korvalis::EndWithoutPlaying(line);
        std::fprintf(stderr,
                     "korvalis: no display found. Run it inside a graphical session "
                     "(DISPLAY or WAYLAND_DISPLAY must be set).\n");
        return 2;
    }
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
                                  korvalis::RouterNetwork::Internet());
        player.holdUntilPainted(program.main());  // the start cue sounds as the window appears
        QObject::connect(&program.main(), &korvalis::TMainf::finished, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        program.start();
        program.main().show();
        rc = app.exec();
    }
    return rc;
}
