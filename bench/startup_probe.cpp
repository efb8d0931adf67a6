// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program the way main() does and prints when its main window is first
// mapped (see first_map.h).
#include <QApplication>

#include "first_map.h"
#include "sound/sdl_wave_player.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    korvalis::QtHost host;
    korvalis::SdlWavePlayer player;
    korvalis::Program program(host, player, korvalis::DiscoveryNetwork::Lan());
    player.holdUntilPainted(program.main());
    korvalis::bench::FirstMap probe(program.main());
    program.start();
    program.main().show();
    return app.exec();
}
