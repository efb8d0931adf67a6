// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/network_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSysInfo>
#include <QTimer>
#include <QtGlobal>

#include "platform/tr.h"

namespace korvalis {
namespace {

// Serves twice: as the name looked for in each directory and as the %1 of the messages shown when
// no module can be used.
constexpr char kModuleFile[] = "libkorvalis-network.so";

// --- the network without the module ---------------------------------------------

class UnavailableSockets : public SocketLayer {
public:
    // Stands in for real sockets: settings are kept and read back, every state query says idle,
    // and the two activate calls report reason_ through the registered events. The report is made
    // inside the call, so a caller has to be ready for the error before ActivateServer or
    // ActivateClient returns.
    explicit UnavailableSockets(QString reason) : reason_(std::move(reason)) {}
    void SetEvents(SocketEvents* events) override { events_ = events; }
    void CloseAll() override {}
    int ServerPort() const override { return serverPort_; }
    void SetServerPort(int port) override { serverPort_ = port; }
    bool IsServerActive() const override { return false; }
    void ActivateServer() override { Report(); }
    void DeactivateServer() override {}
    bool HasServerClient() const override { return false; }
    QString WaitingClientAddress() const override { return {}; }
    Connection* AcceptFirstClient() override { return nullptr; }
    int ClientPort() const override { return clientPort_; }
    QString ClientHost() const override { return clientHost_; }
    QString ClientAddress() const override { return clientAddress_; }
    void SetClientTarget(int port, const QString& host, const QString& address) override {
        clientPort_ = port;
        clientHost_ = host;
        clientAddress_ = address;
    }
    bool IsClientActive() const override { return false; }
    void ActivateClient() override { Report(); }
    void DeactivateClient() override {}
    QString LocalHostName() override { return QSysInfo::machineHostName(); }
    QString ServerAddress() const override { return {}; }
    bool IsClientConnection(const Connection*) const override { return false; }
    void LookUpName(const QString&, QObject* context,
                    std::function<void(const QString& name)> answered) override {
        // There is no name to look up without the network: the answer, as an event
        // like every answer, is that there is none.
        QTimer::singleShot(0, context, [answered = std::move(answered)] {
            // Runs from the event loop, after LookUpName has returned; Qt drops the call if
            // context is destroyed first.
            if (answered) answered(QString());
        });
    }
    QStringList ClientUsableAddresses() override { return {QStringLiteral("127.0.0.1")}; }

private:
    void Report() {
        // Listening and dialling share this one event. Without a registered receiver the reason is
        // dropped.
        if (events_) events_->ServSockClientError(reason_);
    }

    QString reason_;
    SocketEvents* events_ = nullptr;
    int serverPort_ = kDefaultPort;
    int clientPort_ = kDefaultPort;
    QString clientHost_;
    QString clientAddress_;
};

class SilentAnnouncer : public Announcer {
public:
    void start(uint16_t, const QByteArray&, std::function<bool()>) override {}
    void stop() override {}
    bool active() const override { return false; }
    int sent() const override { return 0; }
};

class EmptyHeardList : public HeardList {
public:
    void onChanged(std::function<void()>) override {}
    bool start() override { return false; }
    void stop() override {}
    bool listening() const override { return false; }
    const std::vector<HeardGame>& games() const override { return games_; }

private:
    // Stays empty; it exists because games() returns a reference and needs an object that outlives
    // the call.
    std::vector<HeardGame> games_;
};

// Remembers the port but asks no router. After start(5000) active() is true and port() is 5000,
// while result() keeps its default outcome Off, for which RouterText gives an empty line. Port 0
// doubles as the stopped state.
class NoPortMapping : public PortMapping {
public:
    explicit NoPortMapping(const RouterNetwork& net) : net_(net) {}
    void onChanged(std::function<void()>) override {}
    void start(uint16_t port) override { port_ = port; }
    void stop() override { port_ = 0; }
    bool active() const override { return port_ != 0; }
    uint16_t port() const override { return port_; }
    const RouterResult& result() const override { return result_; }
    const RouterNetwork& network() const override { return net_; }
    QStringList GlobalIpv6Addresses(int) const override { return {}; }

private:
    RouterNetwork net_;
    RouterResult result_;
    uint16_t port_ = 0;
};

class Unavailable : public Network {
public:
    // The reason is copied into each socket layer made here, so those sockets do not depend on
    // this object's lifetime.
    explicit Unavailable(QString reason) : reason_(std::move(reason)) {}
    std::unique_ptr<SocketLayer> MakeSockets() override {
        return std::make_unique<UnavailableSockets>(reason_);
    }
    std::unique_ptr<Announcer> MakeAnnouncer(const DiscoveryNetwork&) override {
        return std::make_unique<SilentAnnouncer>();
    }
    std::unique_ptr<HeardList> MakeHeardList(const DiscoveryNetwork&) override {
        return std::make_unique<EmptyHeardList>();
    }
    std::unique_ptr<PortMapping> MakePortMapping(const RouterNetwork& net) override {
        return std::make_unique<NoPortMapping>(net);
    }

private:
    QString reason_;
};

}  // namespace

std::unique_ptr<Network> UnavailableNetwork(const QString& reason) {
    return std::make_unique<Unavailable>(reason);
}

// --- loading the module ------------------------------------------------------------

NetworkModule::NetworkModule(QStringList places) : places_(std::move(places)) {}

NetworkModule::~NetworkModule() = default;

// Built at the first call, so the QCoreApplication must exist by then for its directory to be
// known. The list of places, including the environment variable, is fixed from that moment.
NetworkModule& NetworkModule::ForThisProgram() {
    static NetworkModule module(Places(QCoreApplication::applicationDirPath()));
    return module;
}

QStringList NetworkModule::Places(const QString& programDir) {
    QStringList places;
    // A named file goes first but does not replace the others: if it is missing or unusable,
    // network() goes on to the three usual places. An empty variable counts as unset.
    const QByteArray named = qgetenv("KORVALIS_NETWORK_MODULE");
    if (!named.isEmpty()) places << QString::fromLocal8Bit(named);
    const QDir dir(programDir);
    places << dir.filePath(QLatin1String(kModuleFile))
           << QDir(dir.filePath(QStringLiteral(KORVALIS_MODULE_DIR_FROM_BIN)))
                  .filePath(QLatin1String(kModuleFile))
           << QDir(QStringLiteral(KORVALIS_MODULE_DIR)).filePath(QLatin1String(kModuleFile));
    return places;
}

Network& NetworkModule::network() {
    if (!network_) {
        const char* why =
            QT_TRID_NOOP("Jocul in retea nu poate porni: modulul de retea (%1) nu a fost gasit.");
        for (const QString& place : places_) {
            if (!QFileInfo(place).isFile()) continue;
            // Never unloaded: what it made lives until the program ends.
            QLibrary library(QFileInfo(place).absoluteFilePath());
            // The path given is absolute, so the system loader opens this very file instead of
            // searching its own directories for the name.
            if (!library.load()) {
                qWarning("Korvalis: %s", qPrintable(library.errorString()));
                why = QT_TRID_NOOP(
                    "Jocul in retea nu poate porni: modulul de retea (%1) nu se poate incarca.");
                continue;
            }
            using Version = int (*)();
            using Make = Network* (*)();
            // Both functions are resolved by their plain names, so the module has to export them
            // with C linkage.
            const auto version =
                reinterpret_cast<Version>(library.resolve("korvalis_network_version"));
            const auto make = reinterpret_cast<Make>(library.resolve("korvalis_network"));
            // The order matters: the pointers are tested before version() is called, and the
            // version before make(), because objects from a module built against other interfaces
            // could not be called through ours.
            if (!version || !make || version() != kNetworkModuleVersion) {
                qWarning("Korvalis: %s is not this version's network module", qPrintable(place));
                why = QT_TRID_NOOP(
                    "Jocul in retea nu poate porni: modulul de retea (%1) este al altei "
                    "versiuni.");
                continue;
            }
            // A plain pointer that this class never deletes. If it is null, the next place is
            // tried.
            network_ = make();
            if (network_) break;
        }
        if (!network_) {
            unavailable_ = UnavailableNetwork(Tr(why).arg(QLatin1String(kModuleFile)));
            network_ = unavailable_.get();
        }
    }
    return *network_;
}

// --- the sockets before the network -------------------------------------------------

DeferredSockets::~DeferredSockets() = default;

// Makes the real sockets at the first need and brings them up to date before the caller's command
// runs. SetServerPort(5000) followed by ActivateServer() creates them, passes on 5000 and only
// then listens. If the module is unusable, the same path yields sockets that report the reason,
// which is why the events are handed over too.
SocketLayer& DeferredSockets::Real() {
    if (!real_) {
        real_ = source_.network().MakeSockets();
        real_->SetServerPort(serverPort_);
        real_->SetClientTarget(clientPort_, clientHost_, clientAddress_);
        real_->SetEvents(events_);
    }
    return *real_;
}

void DeferredSockets::SetEvents(SocketEvents* events) {
    events_ = events;
    if (real_) real_->SetEvents(events);
}

// Before the real sockets exist nothing can be open, so closing does not load the network. The
// stop calls and state queries below follow the same rule.
void DeferredSockets::CloseAll() {
    if (real_) real_->CloseAll();
}

// Once made, the real sockets are the authority; the kept value answers only before that.
int DeferredSockets::ServerPort() const { return real_ ? real_->ServerPort() : serverPort_; }

void DeferredSockets::SetServerPort(int port) {
    serverPort_ = port;
    if (real_) real_->SetServerPort(port);
}

bool DeferredSockets::IsServerActive() const { return real_ && real_->IsServerActive(); }

void DeferredSockets::ActivateServer() { Real().ActivateServer(); }

void DeferredSockets::DeactivateServer() {
    if (real_) real_->DeactivateServer();
}

bool DeferredSockets::HasServerClient() const { return real_ && real_->HasServerClient(); }

QString DeferredSockets::WaitingClientAddress() const {
    return real_ ? real_->WaitingClientAddress() : QString();
}

Connection* DeferredSockets::AcceptFirstClient() {
    return real_ ? real_->AcceptFirstClient() : nullptr;
}

int DeferredSockets::ClientPort() const { return real_ ? real_->ClientPort() : clientPort_; }

QString DeferredSockets::ClientHost() const { return real_ ? real_->ClientHost() : clientHost_; }

QString DeferredSockets::ClientAddress() const {
    return real_ ? real_->ClientAddress() : clientAddress_;
}

// Kept even when the real sockets do not exist yet, so the target may be set long before
// ActivateClient dials it.
void DeferredSockets::SetClientTarget(int port, const QString& host, const QString& address) {
    clientPort_ = port;
    clientHost_ = host;
    clientAddress_ = address;
    if (real_) real_->SetClientTarget(port, host, address);
}

bool DeferredSockets::IsClientActive() const { return real_ && real_->IsClientActive(); }

void DeferredSockets::ActivateClient() { Real().ActivateClient(); }

void DeferredSockets::DeactivateClient() {
    if (real_) real_->DeactivateClient();
}

QString DeferredSockets::LocalHostName() {
    // The same as the sockets' own answer (Qt's local host name is the machine's).
    return real_ ? real_->LocalHostName() : QSysInfo::machineHostName();
}

QString DeferredSockets::ServerAddress() const {
    return real_ ? real_->ServerAddress() : QString();
}

bool DeferredSockets::IsClientConnection(const Connection* conn) const {
    return real_ && real_->IsClientConnection(conn);
}

// Needs the network itself, so this loads it, as does ClientUsableAddresses; LocalHostName gets by
// without.
void DeferredSockets::LookUpName(const QString& address, QObject* context,
                                 std::function<void(const QString& name)> answered) {
    Real().LookUpName(address, context, std::move(answered));
}

QStringList DeferredSockets::ClientUsableAddresses() { return Real().ClientUsableAddresses(); }

}  // namespace korvalis
