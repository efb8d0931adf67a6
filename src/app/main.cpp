// Korvalis: creates the windows in their order, loads the options, plays the start
// cue and runs the message loop until the main window is closed.
#include <QApplication>
#include <cstdio>

#include "sound/sdl_wave_player.h"
#include "ui/program.h"
#include "ui/qt_host.h"
#include "ui/tmainf.h"

namespace {
// Qt aborts with a terse message when no display can be opened; say what is wrong.
bool HaveDisplay() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "korvalis: no display found. Run it inside a graphical session "
                     "(DISPLAY or WAYLAND_DISPLAY must be set).\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalis"));
    // The secondary windows and the help viewer live for the whole run; the loop ends
    // with the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    // SDL would catch SIGINT and SIGTERM for an event queue nobody reads, and the
    // program could then not be stopped by them.
    if (qEnvironmentVariableIsEmpty("SDL_NO_SIGNAL_HANDLERS")) qputenv("SDL_NO_SIGNAL_HANDLERS", "1");

    korvalis::QtHost host;
    korvalis::SdlWavePlayer player;
    int rc = 0;
    {
        korvalis::Program program(host, player);
        QObject::connect(&program.main(), &korvalis::TMainf::finished, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        program.start();
        program.main().show();
        rc = app.exec();
    }
    return rc;
}
