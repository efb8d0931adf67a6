// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer session over sockets that only record what they are told: one client at a
// time, decided here alone; the windows' commands as the sockets' steps; and the
// windows told only what the session knows of them.
#include "match/session.h"

#include <string>
#include <vector>

#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Stands in for the real sockets. Each command that changes something appends one word or phrase
// to `log`, while the queries leave no trace, so a test can compare the whole log and catch a
// missing, extra or misplaced step. The state fields are plain members, so a test can set one
// directly without adding an entry.
struct RecordingSockets : SocketControl {
    int ServerPort() const override { return port; }
    void SetServerPort(int p) override {
        port = p;
        log.push_back("port " + std::to_string(p));
    }
    bool IsServerActive() const override { return listening; }
    void ActivateServer() override {
        listening = true;
        log.push_back("listen");
    }
    // Logs "stop" even when nothing is listening, so a repeated stop shows up in the log. The held
    // client goes with the listener.
    void DeactivateServer() override {
        listening = false;
        held = false;
        log.push_back("stop");
    }
    bool HasServerClient() const override { return held; }
    QString WaitingClientAddress() const override { return {}; }
    Connection* AcceptFirstClient() override { return nullptr; }
    int ClientPort() const override { return clientPort; }
    QString ClientHost() const override { return host; }
    QString ClientAddress() const override { return address; }
    // The log keeps only the word "target"; the values themselves are read back through the
    // getters.
    void SetClientTarget(int p, const QString& h, const QString& a) override {
        clientPort = p;
        host = h;
        address = a;
        log.push_back("target");
    }
    bool IsClientActive() const override { return dialling; }
    void ActivateClient() override {
        dialling = true;
        log.push_back("dial");
    }
    void DeactivateClient() override {
        dialling = false;
        log.push_back("hang up");
    }
    QString LocalHostName() override { return "masina-locala"; }
    QString ServerAddress() const override { return {}; }
    bool IsClientConnection(const Connection*) const override { return false; }
    // Never calls the callback, so no looked-up name arrives by this way.
    void LookUpName(const QString&, QObject*, std::function<void(const QString&)>) override {}
    QStringList ClientUsableAddresses() override { return {"192.0.2.7"}; }

    int port = 33247, clientPort = 33247;
    QString host, address;
    bool listening = false, held = false, dialling = false;
    std::vector<std::string> log;
};

// Keeps what the session reports, so a test can check both the content and the number of calls.
struct CountingObserver : SessionObserver {
    void ServerListening(const ServerAddresses& where) override { listening.push_back(where); }
    void ClientWaiting(const QString&, const QString&) override { ++waiting; }
    void Connecting(const QString& h) override { connecting.push_back(h); }
    // Of the addresses only their presence is kept, as the third flag after the server and client
    // ones.
    void WaitingConnectionGone(bool s, bool c, const std::optional<ServerAddresses>& on) override {
        gone.push_back({s, c, on.has_value()});
    }
    void ConnectionFailed() override { ++failed; }

    std::vector<ServerAddresses> listening;
    int waiting = 0;
    std::vector<QString> connecting;
    std::vector<std::array<bool, 3>> gone;
    int failed = 0;
};

// Ties a match and a session to each other over the recording sockets. `sockets` must stay
// declared before `session`, which is built from it; the constructor body runs once every member
// exists, so the pointers it hands out are valid.
struct SessionRig {
    SessionRig() {
        session.SetMatch(&rig.match);
        session.SetObserver(&observer);
        rig.match.SetConnectionWindows(&session);
    }
    MatchRig rig;
    RecordingSockets sockets;
    PeerSession session{sockets};
    CountingObserver observer;
};

TEST(PeerSession, TakesOneClientAtATimeAndOnlyWhileTheMatchIsIdle) {
    // Written out by hand: a phase added to the enum is not tested until it is added here too.
    constexpr Phase kEveryPhase[] = {Phase::Idle,     Phase::Connecting, Phase::Accepting,
                                     Phase::Placing,  Phase::Battle,     Phase::Ending,
                                     Phase::Finished, Phase::Choosing,   Phase::Continued};
    for (const Phase phase : kEveryPhase) {
        for (const bool otherHeld : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "phase " << int(phase) << " held " << otherHeld);
            // A fresh rig for each pair, because taking a client moves the match on to another
            // phase.
            SessionRig s;
            Arrange(s.rig.match).phase = phase;
            // Of the 18 pairs, one is taken: an idle match with no other client held.
            const bool taken = phase == Phase::Idle && !otherHeld;
            EXPECT_EQ(s.session.ServSockClientConnect(otherHeld), taken);
            // A refusal must leave the phase as it was, so a late caller cannot disturb a game in
            // progress.
            EXPECT_EQ(s.rig.match.State().phase, taken ? Phase::Connecting : phase);
        }
    }
}

TEST(PeerSession, TheWindowsCommandsAreTheSocketsSteps) {
    SessionRig s;
    s.session.ServerWindowOpened();
    EXPECT_TRUE(s.session.Listen(4000));
    s.session.Reject();
    s.session.StopServer();
    // Listening gives "port 4000" and "listen". Rejecting gives "stop" then "listen", so the
    // server is ready for another client, and stopping gives the last "stop".
    EXPECT_EQ(s.sockets.log,
              (std::vector<std::string>{"port 4000", "listen", "stop", "listen", "stop"}));
    s.sockets.log.clear();

    s.session.ClientWindowOpened();
    s.session.Connect(4001, "vecin", "", "Ion");
    EXPECT_EQ(s.rig.match.State().OwnNick, "Ion");
    EXPECT_EQ(s.session.ClientHost(), "vecin");
    // A window that closes while nothing waits or plays closes its socket.
    s.session.ClientWindowClosed();
    s.session.ServerWindowClosed();
    // The target has to be set before dialling. The client window's closing gives "hang up", the
    // server window's "stop", although the server was already stopped above.
    EXPECT_EQ(s.sockets.log, (std::vector<std::string>{"target", "dial", "hang up", "stop"}));
}

TEST(PeerSession, AWindowThatClosesLeavesAWaitingConnectionOpen) {
    SessionRig s;
    s.session.ServerWindowOpened();
    s.session.Listen(4000);
    // Taking the client leaves the match in the Connecting phase, so a connection now waits.
    ASSERT_TRUE(s.session.ServSockClientConnect(false));
    EXPECT_FALSE(s.session.Announceable());
    // Drops the entries made by listening, so that the empty log below speaks of the closing
    // alone.
    s.sockets.log.clear();
    s.session.ServerWindowClosed();
    EXPECT_TRUE(s.sockets.log.empty());
}

// What the match tells the windows goes only to the windows open: with none open the
// match tells the player itself, and an error's report belongs to the window open.
TEST(PeerSession, TheWindowsAreToldByWhetherTheyAreOpen) {
    // `told` is the expected return of WaitingConnectionGone, and `owner` the name
    // ConnectionFailed should return.
    struct Case {
        bool serverOpen, clientOpen;
        bool told;
        const char* owner;
    };
    // With both windows open, the server's one owns the error report.
    const Case cases[] = {{false, false, false, "Mainf"},
                          {true, false, true, "TCServF"},
                          {false, true, true, "TConSF"},
                          {true, true, true, "TCServF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        SessionRig s;
        if (c.serverOpen) s.session.ServerWindowOpened();
        if (c.clientOpen) s.session.ClientWindowOpened();
        // Listening in every case, so the third flag below depends on the server window and not on
        // the socket.
        s.sockets.listening = true;
        EXPECT_EQ(s.session.WaitingConnectionGone(true), c.told);
        EXPECT_EQ(s.observer.gone.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(s.observer.gone[0],
                      (std::array<bool, 3>{c.serverOpen, c.clientOpen, c.serverOpen}));
        }
        EXPECT_EQ(s.session.ConnectionFailed(), c.owner);
        // Unlike the lost connection, a failure reaches the observer even with no window open.
        EXPECT_EQ(s.observer.failed, 1);
    }
}

TEST(PeerSession, TheClientsConnectionNamesTheHostTyped) {
    SessionRig s;
    s.sockets.host = "vecin";
    // The call carries no host, so the name reported has to come from the sockets' target.
    s.session.ClSockConnecting();
    EXPECT_EQ(s.observer.connecting, std::vector<QString>{"vecin"});
    EXPECT_EQ(s.rig.match.State().phase, Phase::Connecting);
}

// The server's name may come after the game has started: a peer that has not named
// itself goes by it then; one that has keeps its own.
TEST(PeerSession, ASlowHostNameNamesAPeerWithoutANameOfItsOwn) {
    struct Case {
        Phase phase;
        bool connected, peerNamed;
        const char* shown;
    };
    // The last two cases ignore the name: one is still in the Connecting phase, the other has no
    // peer socket.
    const Case cases[] = {{Phase::Placing, true, false, "vecin"},
                          {Phase::Battle, true, false, "vecin"},
                          {Phase::Placing, true, true, "Ion"},
                          {Phase::Connecting, true, false, ""},
                          {Phase::Placing, false, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.phase) << c.connected << c.peerNamed);
        MatchRig rig;
        Arrange(rig.match).phase = c.phase;
        if (c.connected) Arrange(rig.match).PeerSocket = &rig.conn;
        Arrange(rig.match).PeerNickSet = c.peerNamed;
        Arrange(rig.match).PeerNick = c.peerNamed ? "Ion" : "";
        rig.match.PeerHostNamed("vecin");
        EXPECT_EQ(rig.match.State().PeerNick, c.shown);
        // The board's caption must follow the new name at once. Only its start is compared, as the
        // rest tells of the aircraft.
        if (QString(c.shown) == "vecin") {
            EXPECT_TRUE(rig.caption("GAdv").startsWith("<vecin>"));
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
