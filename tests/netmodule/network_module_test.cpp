// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network's code comes as a module, loaded when a connection window first opens:
// a copy that plays alone maps none of it, a copy that opens the server window maps
// it and listens, and a module that is missing, broken or of another version is said
// in Romanian when the player listens or dials, with nothing else lost.
#include "net/network_module.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {
namespace {

// True when a file whose name holds part is mapped into this process.
bool Mapped(const char* part) {
    // The kernel names the file behind each mapping in this listing, so a plain substring search
    // finds a library whether it was linked in or loaded at run time.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable listing counts as nothing mapped. The checks of the first test that expect a
    // library to be mapped would then fail, so this cannot pass unnoticed.
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(part);
}

// A TCP port free on loopback just now.
int FreePort() {
    // The zeroed address leaves the port at 0, which asks the kernel to choose a free one;
    // getsockname then reads back which it chose. If either call fails the result is 0.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    // The socket is closed by now so that the caller can bind the port itself. Another process may
    // take it in between, so a caller that must succeed has to be ready to try again with a new
    // port.
    return port;
}

// The network libraries a copy that plays alone must not have loaded.
constexpr const char* kNetworkLibraries[] = {"libkorvalis-network", "libQt6Network",
                                             "libgssapi_krb5", "libminiupnpc", "libnatpmp"};

// Must run first in this process: the module, once loaded, stays.
TEST(NetworkModule, OnlyTheFirstConnectionWindowLoadsTheNetwork) {
    // A library mapped before the program even starts would make every later check meaningless, so
    // this stops the test at once instead of only noting a failure.
    for (const char* lib : kNetworkLibraries)
        ASSERT_FALSE(Mapped(lib)) << lib << " is linked into the test program itself";
    // The host and the player are declared before the program, so they are destroyed after it.
    ScriptedHost host;
    RecordingWavePlayer player;
    Program program(host, player);
    program.start();
    program.main().show();
    ScriptedHost::SettleAll();
    // A game against the computer, and every window but the connection windows.
    program.main().MCalculatorClick();
    ScriptedHost::SettleAll();
    program.calcf().BAcc->click();
    ScriptedHost::SettleAll();
    // The results of these calls are dropped; they are made so that whatever the windows bring in
    // is already mapped when the libraries are checked below.
    program.colf();
    program.glistf();
    program.about();
    program.help();
    // This question comes before the mapping check on purpose: if merely asking about the server
    // loaded the module, the loop below would catch it.
    ASSERT_FALSE(program.net().IsServerActive());
    for (const char* lib : kNetworkLibraries) EXPECT_FALSE(Mapped(lib)) << lib;

    program.main().MCreareClick();
    ScriptedHost::SettleAll();
    // The load is checked from both sides: the kernel's list of mapped files, and what the module
    // object of this program says of itself.
    EXPECT_TRUE(Mapped("libkorvalis-network.so"));
    EXPECT_TRUE(Mapped("libQt6Network"));
    EXPECT_TRUE(NetworkModule::ForThisProgram().loaded());
    // The game against the computer asks before it is given up for the server; the
    // server then listens through the module's sockets.
    ServerDialog& server = program.cservf();
    // A port from FreePort can be taken before the server binds it, so up to five attempts are
    // made, each with a new port. The loop ends as soon as the server is active.
    for (int attempt = 0; attempt < 5 && !program.net().IsServerActive(); ++attempt) {
        server.EPort->setText(QString::number(FreePort()));
        // The answer has to be ready before the click, since the question comes up while the click
        // is being handled.
        host.answer(Answer::Yes);
        server.BWayt->click();
        ScriptedHost::SettleAll();
    }
    EXPECT_TRUE(program.net().IsServerActive());
    EXPECT_TRUE(server.Status().startsWith("Asteapta")) << server.Status().toStdString();
}

// The first field selects the set-up in the test body and also gives the test its name. The second
// is the whole message, expected word for word both when listening and when dialling.
struct Unavailable {
    const char* what;
    std::string text;
};

class WithoutTheModule : public ::testing::TestWithParam<Unavailable> {};

TEST_P(WithoutTheModule, ListeningAndDiallingSayWhyInRomanian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString what = QString::fromLatin1(GetParam().what);
    // For "missing" neither branch below applies: the path stays inside a new, empty folder, so
    // there is no file at it.
    QString place = dir.filePath(QStringLiteral("libkorvalis-network.so"));
    if (what == "not a library") {
        QFile f(place);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a shared object\n");
    } else if (what == "another version") {
        // This module reports a version one above the program's, and its korvalis_network()
        // aborts. If the program asked it for a network in spite of the version, the whole test
        // process would die.
        place = QStringLiteral(OTHER_VERSION_MODULE);
    }
    // The list holds a single place, so a real module elsewhere cannot be picked up instead. The
    // object is declared before the program, which is given a pointer to it, and so outlives it.
    NetworkModule module({place});
    ScriptedHost host;
    RecordingWavePlayer player;
    Program program(host, player, DiscoveryNetwork::Off(), RouterNetwork::Off(), QDir::current(),
                    &module);
    program.start();
    program.main().show();
    ScriptedHost::SettleAll();
    EXPECT_FALSE(module.loaded());

    program.main().MCreareClick();
    ScriptedHost::SettleAll();
    ServerDialog& server = program.cservf();
    server.EPort->setText(QString::number(FreePort()));
    // The count is taken before the click to prove that the click itself brought a new message. It
    // must be an ASSERT below, because back() on an empty list is undefined.
    const size_t before = host.asked.size();
    server.BWayt->click();
    ScriptedHost::SettleAll();
    ASSERT_GT(host.asked.size(), before);
    EXPECT_EQ(host.asked.back().text.toStdString(), GetParam().text);
    EXPECT_FALSE(program.net().IsServerActive());
    // The window takes input again: the player may try another port or give up.
    EXPECT_TRUE(server.BWayt->isEnabled());
    EXPECT_TRUE(server.EPort->isEnabled());
    server.BrenClick();
    ScriptedHost::SettleAll();

    program.main().MConectareClick();
    ScriptedHost::SettleAll();
    ConnectDialog& client = program.consf();
    client.TBInt->click();
    client.EIp->setText(QStringLiteral("127.0.0.1"));
    client.EPort->setText(QString::number(FreePort()));
    client.ENick->setText(QStringLiteral("Ion"));
    // Dialling must give the same text as listening did, so without a fresh count the message left
    // from the server window would satisfy the comparison.
    const size_t dialled = host.asked.size();
    client.BStCon->click();
    ScriptedHost::SettleAll();
    ASSERT_GT(host.asked.size(), dialled);
    EXPECT_EQ(host.asked.back().text.toStdString(), GetParam().text);
    EXPECT_FALSE(program.net().IsClientActive());
    EXPECT_TRUE(client.BStCon->isEnabled());
    // Nothing was loaded in its place, and nothing is heard or announced.
    EXPECT_FALSE(module.loaded());
    EXPECT_TRUE(client.listener().games().empty());
    EXPECT_EQ(server.announcer().sent(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, WithoutTheModule,
    ::testing::Values(Unavailable{"missing",
                                  "Jocul in retea nu poate porni: modulul de retea "
                                  "(libkorvalis-network.so) nu a fost gasit."},
                      Unavailable{"not a library",
                                  "Jocul in retea nu poate porni: modulul de retea "
                                  "(libkorvalis-network.so) nu se poate incarca."},
                      Unavailable{"another version",
                                  "Jocul in retea nu poate porni: modulul de retea "
                                  "(libkorvalis-network.so) este al altei versiuni."}),
    [](const ::testing::TestParamInfo<Unavailable>& p) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "not a
        // library" becomes "not_a_library".
        std::string name = p.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(NetworkModule, IsLookedForBesideTheProgramThenInItsLibraryFolder) {
    // The variable, when set, takes the first place in the list. Its value is kept and the
    // variable removed, so that the default places can be checked whatever environment the tests
    // run in.
    const QByteArray named = qgetenv("KORVALIS_NETWORK_MODULE");
    qunsetenv("KORVALIS_NETWORK_MODULE");
    const QStringList places = NetworkModule::Places(QStringLiteral("/opt/k/games"));
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[0], "/opt/k/games/libkorvalis-network.so");
    // The program's folder of the library folder beside its games folder, as installed.
    const QString installed = QDir::cleanPath(places[1]);
    // Only the two ends of the path are fixed, which leaves room for a folder between them:
    // /opt/k/lib/korvalis/ passes, and so does /opt/k/lib/x86_64-linux-gnu/korvalis/. cleanPath
    // works on the text alone, so none of these folders need exist.
    EXPECT_TRUE(installed.startsWith("/opt/k/lib/")) << installed.toStdString();
    EXPECT_TRUE(installed.endsWith("/korvalis/libkorvalis-network.so")) << installed.toStdString();
    qputenv("KORVALIS_NETWORK_MODULE", "/elsewhere/libkorvalis-network.so");
    EXPECT_EQ(NetworkModule::Places(QStringLiteral("/opt/k/games")).value(0),
              "/elsewhere/libkorvalis-network.so");
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    // qgetenv gives an empty value for an unset variable, hence the unset here rather than an
    // empty setting.
    if (named.isEmpty())
        qunsetenv("KORVALIS_NETWORK_MODULE");
    else
        qputenv("KORVALIS_NETWORK_MODULE", named);
}

// --- the sockets before the network ------------------------------------------------

struct MadeSockets : SocketLayer {
    // The log belongs to the source and is held by reference, so the source must outlive these
    // sockets. Events are written in the order in which they happen.
    explicit MadeSockets(std::vector<std::string>& log) : log_(log) {}
    void SetEvents(SocketEvents* e) override { events = e; }
    void CloseAll() override { log_.push_back("close all"); }
    int ServerPort() const override { return serverPort; }
    void SetServerPort(int p) override { serverPort = p; }
    bool IsServerActive() const override { return listening; }
    void ActivateServer() override {
        listening = true;
        // The port is logged as it stands at this moment, so the log shows whether it was set
        // before listening began or too late.
        log_.push_back("listen " + std::to_string(serverPort));
    }
    void DeactivateServer() override { listening = false; }
    bool HasServerClient() const override { return false; }
    QString WaitingClientAddress() const override { return {}; }
    Connection* AcceptFirstClient() override { return nullptr; }
    int ClientPort() const override { return clientPort; }
    QString ClientHost() const override { return host; }
    QString ClientAddress() const override { return address; }
    void SetClientTarget(int p, const QString& h, const QString& a) override {
        clientPort = p;
        host = h;
        address = a;
    }
    bool IsClientActive() const override { return false; }
    void ActivateClient() override {
        // The address is logged rather than the host name, which shows that all parts of the
        // target arrived. IsClientActive stays false even after this call.
        log_.push_back("dial " + address.toStdString() + ":" + std::to_string(clientPort));
    }
    void DeactivateClient() override {}
    QString LocalHostName() override { return QStringLiteral("gazda"); }
    QString ServerAddress() const override { return {}; }
    bool IsClientConnection(const Connection*) const override { return false; }
    void LookUpName(const QString&, QObject*, std::function<void(const QString&)>) override {}
    QStringList ClientUsableAddresses() override { return {QStringLiteral("192.0.2.1")}; }

    std::vector<std::string>& log_;
    SocketEvents* events = nullptr;
    int serverPort = 0, clientPort = 0;
    QString host, address;
    bool listening = false;
};

// One object plays both the source and the network it hands out. Each request for the network is
// counted, which is how the test sees when the deferred sockets first need it.
struct CountingSource : NetworkSource, Network {
    Network& network() override {
        ++asked;
        return *this;
    }
    std::unique_ptr<SocketLayer> MakeSockets() override {
        auto s = std::make_unique<MadeSockets>(log);
        // Ownership goes to the caller; this plain pointer only lets the test look inside, and is
        // valid while the caller keeps the sockets.
        made = s.get();
        return s;
    }
    std::unique_ptr<Announcer> MakeAnnouncer(const DiscoveryNetwork&) override { return {}; }
    std::unique_ptr<HeardList> MakeHeardList(const DiscoveryNetwork&) override { return {}; }
    std::unique_ptr<PortMapping> MakePortMapping(const RouterNetwork&) override { return {}; }

    int asked = 0;
    MadeSockets* made = nullptr;
    std::vector<std::string> log;
};

// The handlers do nothing because the test only compares the address of this object, to see that
// it reached the real sockets.
struct NoEvents : SocketEvents {
    void ServSockListen() override {}
    bool ServSockClientConnect(bool) override { return false; }
    void ClSockConnecting() override {}
    void ClSockDisconnect(bool) override {}
    void ServSockClientError(const QString&) override {}
    void SockReadable(Connection&, bool) override {}
};

TEST(DeferredSockets, AskNothingOfTheNetworkUntilTheyListenAndPassOnWhatWasSet) {
    CountingSource source;
    NoEvents events;
    DeferredSockets sockets(source);
    // These three settings arrive before any real sockets exist, so they have to be remembered and
    // handed over later.
    sockets.SetEvents(&events);
    sockets.SetServerPort(40001);
    sockets.SetClientTarget(40002, QStringLiteral("gazda"), QStringLiteral("192.0.2.9"));
    // What the windows and the match ask at start, and closing what is not open.
    EXPECT_EQ(sockets.ServerPort(), 40001);
    EXPECT_EQ(sockets.ClientPort(), 40002);
    EXPECT_EQ(sockets.ClientHost(), "gazda");
    EXPECT_FALSE(sockets.IsServerActive());
    EXPECT_FALSE(sockets.IsClientActive());
    EXPECT_FALSE(sockets.HasServerClient());
    EXPECT_EQ(sockets.AcceptFirstClient(), nullptr);
    EXPECT_FALSE(sockets.LocalHostName().isEmpty());
    // Stopping what never started must not create sockets just to close them: the count of
    // requests stays 0 and "close all" never enters the log.
    sockets.DeactivateServer();
    sockets.DeactivateClient();
    sockets.CloseAll();
    EXPECT_EQ(source.asked, 0);
    EXPECT_FALSE(sockets.made());

    // The first activation asks for the network once and must pass on the events and the port
    // before it listens. Had the port come later, the log would read "listen 0" instead of "listen
    // 40001".
    sockets.ActivateServer();
    ASSERT_EQ(source.asked, 1);
    ASSERT_NE(source.made, nullptr);
    EXPECT_EQ(source.made->events, &events);
    EXPECT_TRUE(sockets.IsServerActive());
    sockets.ActivateClient();
    // Once the sockets are made, a setting goes straight through to them, so 40003 is seen at once
    // and no second request is made.
    sockets.SetServerPort(40003);
    EXPECT_EQ(source.made->serverPort, 40003);
    EXPECT_EQ(source.asked, 1);  // made once
    // The whole log is compared, so an extra close, a second listen after the change of port or a
    // wrong order would fail here.
    EXPECT_EQ(source.log, (std::vector<std::string>{"listen 40001", "dial 192.0.2.9:40002"}));
}

}  // namespace
}  // namespace korvalis::testing
