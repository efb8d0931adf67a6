// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include "display/display.h"
#include "match/match.h"
#include "match/session.h"
#include "net/network_module.h"
#include "sound/cues.h"
#include "ui/about_box.h"
#include "ui/accessible_texts.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/connection_windows.h"
#include "ui/games_list_window.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/options_menu.h"
#include "ui/qt_texts.h"
#include "ui/secondary_window.h"
#include "ui/server_dialog.h"

namespace korvalis {

// The games the log records are shown in the games-list window, made at the first one.
class Program::GamesOfList : public GamesLogObserver {
public:
    explicit GamesOfList(Program& program) : program_(program) {}
    void GameRecorded(const GameRecord& record, bool saved, const QString& error) override {
        program_.glistf().GameRecorded(record, saved, error);
    }
    void Erased() override { program_.glistf().Erased(); }

private:
    Program& program_;
};

Program::Program(Host& host, WavePlayer& player, const DiscoveryNetwork& discovery,
                 const RouterNetwork& router, const QDir& dataFolder, NetworkSource* network)
    : host_(host),
      dataFolder_(dataFolder.absolutePath()),
      settings_(dataFolder_),
      gamesLog_(dataFolder_),
      sound_(player),
      calc_(random_),
      help_((InstallQtTexts(), std::make_unique<HelpViewer>())),
      display_(std::make_unique<Display>(host_, random_, sound_)),
      network_(network ? *network : NetworkModule::ForThisProgram()),
      net_(std::make_unique<DeferredSockets>(network_)),
      session_(std::make_unique<PeerSession>(*net_)) {
    // The spoken commentary speaks the language of the texts.
    sound_.EnglishWords = CurrentLanguage() == Language::English;
    main_ = std::make_unique<MainWindow>(host_, sound_, *display_, *help_, settings_, dataFolder_);
    MainWindow& m = *main_;
    help_->SetOwner(&m);
    // Each deferred window, once made, is described and brought to the size the main
    // window's "Restul Ferestrelor" has set, as it would have been at start.
    const auto deferred = [this](const char* name, auto make) {
        return std::make_unique<DeferredWindow>(name, [this, make]() {
            std::unique_ptr<SecondaryWindow> w = make();
            DescribeControls(*w);
            main_->FitNewWindow(*w);
            return w;
        });
    };
    // The games list shows the games the log records; the log's observer makes it at
    // the first one.
    glistf_ = deferred("TGListF", [this] {
        return std::make_unique<GamesListWindow>(*main_, sound_, *help_, host_, gamesLog_);
    });
    games_ = std::make_unique<GamesOfList>(*this);
    gamesLog_.Observe(games_.get());
    // The match sets captions of the main window's controls when it is made.
    match_ = std::make_unique<Match>(
        MatchServices{host_, random_, m, sound_, *display_, calc_, gamesLog_, *session_});
    m.SetMatch(*match_);
    // Two copies of ours play verified games; a plain peer gets the plain protocol.
    match_->SetVerifiedGames(true);
    cservf_ = deferred("TCServF", [this, discovery, router] {
        return std::make_unique<ServerDialog>(*main_, sound_, *help_, host_, *match_, *session_,
                                              settings_, network_.network(), discovery, router);
    });
    consf_ = deferred("TConSF", [this, discovery] {
        return std::make_unique<ConnectDialog>(*main_, sound_, *help_, host_, *match_, *session_,
                                               network_.network(), discovery);
    });
    calcf_ = deferred("TCalcF", [this] {
        return std::make_unique<ComputerDialog>(*main_, sound_, *help_, *match_);
    });
    colf_ = deferred("TColF", [this] {
        return std::make_unique<ColoursDialog>(*main_, sound_, *help_, display_->state);
    });
    about_ = std::make_unique<AboutBox>();
    // The sockets report to the peer session, which decides what each event means,
    // hands the match what it means for the game and tells the connection windows
    // that are made what to show.
    connectionStatus_ = std::make_unique<ConnectionStatus>(
        [this] { return static_cast<ServerDialog*>(cservf_->made()); },
        [this] { return static_cast<ConnectDialog*>(consf_->made()); });
    session_->SetMatch(match_.get());
    session_->SetObserver(connectionStatus_.get());
    match_->SetConnectionWindows(session_.get());
    net_->SetEvents(session_.get());
    m.SetWindows(
        {cservf_.get(), consf_.get(), calcf_.get(), colf_.get(), glistf_.get(), about_.get()});
    // The games list is read when it is first needed (shown, or a game added), not at
    // the main window's first showing: a long one would hold up the start.
    for (QWidget* w : std::initializer_list<QWidget*>{&m, about_.get()}) DescribeControls(*w);
}

Program::~Program() {
    // The windows go first, the main window last of them: its closing cue may let
    // events run, which still find the match, and the games list the match records in
    // (hidden, so that it no longer touches the main window). The services follow.
    main_->SetWindows({});
    match_->SetConnectionWindows(nullptr);
    session_->SetObserver(nullptr);
    connectionStatus_.reset();
    if (SecondaryWindow* games = glistf_->made()) games->hide();
    about_.reset();
    colf_->reset();
    calcf_->reset();
    consf_->reset();
    cservf_->reset();
    main_.reset();
    net_->SetEvents(nullptr);
    session_->SetMatch(nullptr);
    gamesLog_.Unobserve(games_.get());
    match_.reset();
    glistf_->reset();
    session_.reset();
    net_.reset();
}

Controls& Program::controls() { return *main_; }

SocketControl& Program::net() { return *net_; }

ServerDialog& Program::cservf() { return static_cast<ServerDialog&>(cservf_->get()); }
ConnectDialog& Program::consf() { return static_cast<ConnectDialog&>(consf_->get()); }
ComputerDialog& Program::calcf() { return static_cast<ComputerDialog&>(calcf_->get()); }
ColoursDialog& Program::colf() { return static_cast<ColoursDialog&>(colf_->get()); }
GamesListWindow& Program::glistf() { return static_cast<GamesListWindow&>(glistf_->get()); }

void Program::start() {
    LoadOptions({*main_, sound_, display_->state, host_, dataFolder_},
                [this] { main_->MRFClick(); });
    sound_.PlayCue(cue::Start);
}

}  // namespace korvalis
