// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole copy of the program, its composition root: the services first (generator,
// sound, computer, help, display, sockets, match), then the windows, each handed only
// what it uses. start() loads the options and plays the start cue.
#pragma once

#include <QDir>
#include <memory>

#include "ai/calc.h"
#include "net/announcement.h"
#include "net/network.h"
#include "net/router.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/wave_player.h"
#include "records/games_log.h"
#include "records/settings.h"
#include "sound/sound.h"

namespace korvalis {

class Controls;
class DeferredWindow;
class Display;
class HelpViewer;
class Match;
class ConnectionStatus;
class PeerSession;
class DeferredSockets;
class NetworkSource;
class AboutBox;
class ComputerDialog;
class ColoursDialog;
class ConnectDialog;
class ServerDialog;
class GamesListWindow;
class MainWindow;

class Program {
public:
    // discovery: where the server dialog announces its game and the connect dialog
    // listens for games; router: where the server dialog asks for its port to be opened.
    // Both off unless the program says otherwise (a test's copies stay off the network).
    // dataFolder: where the options, the settings and the games list are kept (a test's
    // copy keeps them in the folder it runs in). network: where the network's code
    // comes from (none: the network module, loaded when a connection window first
    // opens or the sockets are first told to listen or dial).
    Program(Host& host, WavePlayer& player,
            const DiscoveryNetwork& discovery = DiscoveryNetwork::Off(),
            const RouterNetwork& router = RouterNetwork::Off(),
            const QDir& dataFolder = QDir::current(), NetworkSource* network = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // LoadOptions, then cue 100.
    void start();

    // The services.
    Host& host() { return host_; }
    Random& random() { return random_; }
    Sound& sound() { return sound_; }
    Calc& calc() { return calc_; }
    HelpViewer& help() { return *help_; }
    Display& display() { return *display_; }
    SocketControl& net();
    // The owner of the connection: what the connection windows command.
    PeerSession& session() { return *session_; }
    Match& match() { return *match_; }
    const QDir& dataFolder() const { return dataFolder_; }
    Settings& settings() { return settings_; }
    GamesLog& games() { return gamesLog_; }
    // The controls by name, as the match sees them.
    Controls& controls();

    // The windows. The server, connect, computer game, colours and games-list windows
    // are made the first time they are needed: here, from the menu or, for the games
    // list, by the first game the match records.
    MainWindow& main() { return *main_; }
    ServerDialog& cservf();
    ConnectDialog& consf();
    ComputerDialog& calcf();
    ColoursDialog& colf();
    GamesListWindow& glistf();
    AboutBox& about() { return *about_; }

private:
    class GamesOfList;

    Host& host_;
    const QDir dataFolder_;
    Settings settings_;
    // The games the match records; the games-list window shows them.
    GamesLog gamesLog_;
    Random random_;
    Sound sound_;
    Calc calc_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<Display> display_;
    NetworkSource& network_;
    std::unique_ptr<DeferredSockets> net_;
    std::unique_ptr<PeerSession> session_;

    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<DeferredWindow> glistf_;
    std::unique_ptr<GamesOfList> games_;
    std::unique_ptr<Match> match_;
    std::unique_ptr<DeferredWindow> cservf_;
    std::unique_ptr<DeferredWindow> consf_;
    std::unique_ptr<DeferredWindow> calcf_;
    std::unique_ptr<DeferredWindow> colf_;
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<ConnectionStatus> connectionStatus_;
};

}  // namespace korvalis
