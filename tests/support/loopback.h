// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole copies of the program in one process, to be connected over loopback, and the
// helpers that let real events run until something holds. The copy here is what every
// such test reads of a copy; each test folder adds the hands it plays with (direct
// button presses in netgame, the mouse and the keyboard in e2e).
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPushButton>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

#include "match/match.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "support/spin.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace korvalis::testing {

// A port nobody listens on just now.
inline int FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0)) return 0;
    return probe.serverPort();
}

// One copy of the program, shown: its scripted host lets real events (the sockets'
// notifications) run at every pump. Started, it has read its options as the program
// does, and its games list: the copies of a test share one working folder, so each
// reads the list before either writes to it, as copies in two folders would. A seed
// makes its pictures and first moves the same every run.
struct LoopbackCopy {
    explicit LoopbackCopy(bool start, std::optional<uint32_t> seed = std::nullopt,
                          const DiscoveryNetwork& discovery = DiscoveryNetwork::Off(),
                          const RouterNetwork& router = RouterNetwork::Off()) {
        host.processRealEvents = true;
        program = std::make_unique<Program>(host, player, discovery, router);
        if (seed) program->random().seed(*seed);
        if (start) program->start();
        main().show();
        if (start) program->glistf().LoadGames();
        QApplication::processEvents();
    }
    MainWindow& main() { return program->main(); }
    Match& match() { return program->match(); }
    const MatchState& state() { return match().State(); }

    // How many times a box with this text was shown.
    int asked(const QString& text) const {
        int n = 0;
        for (const MessageBox& b : host.asked) n += b.text == text;
        return n;
    }
    // Connected, placing the first aircraft, the window enabled again.
    bool placing() {
        return state().Connected() && main().isEnabled("GLoc") && !state().OwnCommitted &&
               !state().GameFinished() && state().OwnBoard.PlaneCount == 0 && main().isEnabled();
    }
    bool inBattle() { return main().isEnabled("GAdv") && state().OwnCommitted; }
    bool myTurn() { return main().isEnabled("BBomb") && main().isVisible("BBomb"); }
    // The game is over and "Continua" waits for the player.
    bool choosing() {
        return state().GameFinished() && !state().GameOverRunning() && main().isVisible("BCont") &&
               main().isEnabled("BCont");
    }
    bool idle() {
        return !state().Connected() && !main().isEnabled("GLoc") && !main().isEnabled("GAdv") &&
               main().isEnabled();
    }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;
};

}  // namespace korvalis::testing
