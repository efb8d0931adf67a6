// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home_network.h"

#include <signal.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvalis::testing {

namespace {

// Builds a small network out of three namespaces (home, router, Internet) joined by two veth
// pairs, with nftables rules and, where the setup calls for it, a miniupnpd in the router. The
// constructor lays the network first and then starts the daemon; a failure leaves its text in
// error_ instead of throwing. Tests then run the router driver in the home and Internet namespaces
// and read its output through NsProcess, while Forwardings and LeaseLeft look at the router's own
// state. The destructor ends whatever still runs inside and deletes the namespaces.
constexpr char kMiniupnpd[] = "/usr/sbin/miniupnpd";
// Keeps apart the networks made by one process: with pid 12345 the first prefix is krv123450, the
// next krv123451.
int counter = 0;

QString Which(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

}  // namespace

NsProcess::NsProcess(const QString& ns, const QStringList& command) {
    // Error output joins standard output, so WaitLine and Errors see both.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(Which("ip"), QStringList{"netns", "exec", ns} + command);
    process_.waitForStarted(5000);
}

NsProcess::~NsProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// Consumes lines up to and including the first that contains prefix, anywhere in it; a later call
// goes on after that line and won't find earlier ones again. Returns an empty string on timeout or
// when the process ends without such a line.
QString NsProcess::WaitLine(const QString& prefix, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    for (;;) {
        seen_ += process_.readAll();
        while (true) {
            const qsizetype end = seen_.indexOf('\n', read_);
            // A line without its newline yet stays unread until the rest comes. From "RESULT 0
            // x\nTICKS", read_ moves from 0 to 11 and "TICKS" waits.
            if (end < 0) break;
            const QString line = QString::fromUtf8(seen_.mid(read_, end - read_));
            read_ = end + 1;
            if (line.contains(prefix)) return line;
        }
        // Checked only after the buffered lines, so output that has already arrived is searched
        // even with a timeout of 0.
        const qint64 left = timeoutMs - t.elapsed();
        if (left <= 0) return {};
        if (process_.state() == QProcess::NotRunning && process_.bytesAvailable() == 0) return {};
        // Waits in slices of at most 100 ms, so the end of the process and the deadline are looked
        // at again soon.
        process_.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 100)));
    }
}

void NsProcess::Send(const QByteArray& line) {
    process_.write(line + "\n");
    // Pushes the bytes out here, since the caller need not be running an event loop that would do
    // it.
    process_.waitForBytesWritten(1000);
}

bool NsProcess::Finished(int timeoutMs) {
    if (process_.state() == QProcess::NotRunning) return true;
    const bool done = process_.waitForFinished(timeoutMs);
    // Keeps the last output, which WaitLine and Errors can still use after the exit.
    seen_ += process_.readAll();
    return done;
}

// SIGKILL gives the driver no chance to remove its mapping on the way out, unlike the "quit"
// command.
void NsProcess::Kill9() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(5000);
}

// The whole output since the start, including lines WaitLine has passed; read_ stays where it was.
QString NsProcess::Errors() {
    seen_ += process_.readAll();
    return QString::fromUtf8(seen_);
}

// Returns why the tests can't run here, or an empty string when they can.
QString HomeNetwork::Unavailable() {
    if (::geteuid() != 0) return QStringLiteral("needs root, for network namespaces");
    for (const char* tool : {"ip", "nft"})
        if (Which(tool).isEmpty()) return QStringLiteral("needs %1").arg(tool);
    if (!QFileInfo::exists(kMiniupnpd)) return QStringLiteral("needs Debian's miniupnpd");
    // Being root isn't enough everywhere, in some containers for instance, so a namespace is
    // really made and removed.
    const QString probe = QStringLiteral("krvprobe%1").arg(::getpid());
    QProcess add;
    add.start(Which("ip"), {"netns", "add", probe});
    if (!add.waitForFinished(5000) || add.exitCode() != 0)
        return QStringLiteral("network namespaces cannot be made here");
    QProcess::execute(Which("ip"), {"netns", "del", probe});
    return {};
}

// The prefix must begin with "krv", which InTestNamespace looks for, and stay short: Linux allows
// 15 characters in an interface name, and krv123450h0 takes 11.
HomeNetwork::HomeNetwork(RouterSetup setup)
    : setup_(std::move(setup)),
      prefix_(QStringLiteral("krv%1%2").arg(::getpid() % 100000).arg(counter++)) {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!Build()) return;
    if (setup_.speaks != RouterSpeaks::Nothing && setup_.speaks != RouterSpeaks::Silent)
        StartMiniupnpd();
}

HomeNetwork::~HomeNetwork() {
    // Kills and reaps the daemon before its namespace goes.
    miniupnpd_.reset();
    // Holds only namespaces that were really made, so a half-built network is cleared too.
    for (const QString& ns : namespaces_) {
        QString pids;
        Run({Which("ip"), "netns", "pids", ns}, &pids);
        // A process left inside would keep the namespace alive after its name is deleted.
        for (const QString& pid : pids.split('\n', Qt::SkipEmptyParts))
            ::kill(static_cast<pid_t>(pid.toInt()), SIGKILL);
        Run({Which("ip"), "netns", "del", ns});
    }
}

bool HomeNetwork::Run(const QStringList& command, QString* out) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    const bool done = p.waitForFinished(10000);
    const QString text = QString::fromUtf8(p.readAll());
    if (out) *out = text;
    if (!done || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // The first failure is kept, as later ones often follow from it. A caller that passes out
        // gets the text itself, and error_ stays untouched.
        if (error_.isEmpty() && !out) error_ = command.join(' ') + ": " + text;
        return false;
    }
    return true;
}

bool HomeNetwork::InNs(const QString& ns, const QString& command, QString* out) {
    // With -e the shell stops at the first failing command, so a failure midway isn't hidden by a
    // later success.
    return Run({Which("ip"), "netns", "exec", ns, "sh", "-ec", command}, out);
}

bool HomeNetwork::Build() {
    for (const QString& ns : {Home(), Router(), Internet()}) {
        if (!Run({Which("ip"), "netns", "add", ns})) return false;
        // Recorded at once, so the destructor removes it even if the next step fails.
        namespaces_.push_back(ns);
    }
    const QString p = prefix_;
    const QString out = setup_.outsideNet;
    const QString ip = Which("ip");
    const QStringList steps = {
        QStringLiteral("%1 link add %2h0 netns %3 type veth peer name %2r0 netns %4")
            .arg(ip, p, Home(), Router()),
        QStringLiteral("%1 link add %2r1 netns %3 type veth peer name %2i0 netns %4")
            .arg(ip, p, Router(), Internet()),
    };
    for (const QString& s : steps)
        if (!Run(s.split(' '))) return false;
    const QString nft = Which("nft");
    if (!InNs(Home(), QStringLiteral("%1 link set lo up; %1 addr add 192.168.77.10/24 dev %2h0; "
                                     "%1 link set %2h0 up")
                          .arg(ip, p)))
        return false;
    // Without a default route the home host has no gateway to ask. The route can be added only now
    // that the address and link are up.
    if (setup_.speaks != RouterSpeaks::Nothing &&
        !InNs(Home(), QStringLiteral("%1 route add default via 192.168.77.1").arg(ip)))
        return false;
    if (!InNs(Internet(), QStringLiteral("%1 link set lo up; %1 addr add %3.2/24 dev %2i0; "
                                         "%1 link set %2i0 up")
                              .arg(ip, p, out)))
        return false;
    if (!InNs(Router(),
              QStringLiteral("%1 link set lo up; %1 addr add 192.168.77.1/24 dev %2r0; "
                             "%1 addr add %3.1/24 dev %2r1; %1 link set %2r0 up; "
                             "%1 link set %2r1 up; echo 1 > /proc/sys/net/ipv4/ip_forward")
                  .arg(ip, p, out)))
        return false;
    // The router's own rules: forward the home host's traffic out, masquerade it, and
    // let miniupnpd's chains (which it fills) forward what it maps. A silent router
    // drops everything the home host sends to it.
    const QString silent = setup_.speaks == RouterSpeaks::Silent
                               ? QStringLiteral(
                                     "chain input { type filter hook input priority 0; "
                                     "policy accept; iifname \"%1r0\" drop; }")
                                     .arg(p)
                               : QString();
    QFile rules(dir_.filePath("router.nft"));
    if (!rules.open(QIODevice::WriteOnly)) return false;
    // Forwarding drops by default: a new connection from outside passes only if miniupnpd's chain
    // accepts it. Its prerouting chain rewrites the destination before the forward chain sees the
    // packet.
    rules.write(QStringLiteral(
                    "table inet filter {\n"
                    "  chain forward { type filter hook forward priority 0; policy drop;\n"
                    "    ct state established,related accept; iifname \"%1r0\" oifname "
                    "\"%1r1\" accept; jump miniupnpd; }\n"
                    "  chain miniupnpd {}\n"
                    "  chain prerouting { type nat hook prerouting priority -100; policy accept;\n"
                    "    jump prerouting_miniupnpd; }\n"
                    "  chain postrouting { type nat hook postrouting priority 100; policy "
                    "accept;\n"
                    "    jump postrouting_miniupnpd; oifname \"%1r1\" masquerade; }\n"
                    "  chain prerouting_miniupnpd {}\n"
                    "  chain postrouting_miniupnpd {}\n"
                    "  %2\n"
                    "}\n")
                    .arg(p, silent)
                    .toUtf8());
    // Flushes the rules to disk before nft reads them.
    rules.close();
    return InNs(Router(), QStringLiteral("%1 -f %2").arg(nft, rules.fileName()));
}

bool HomeNetwork::StartMiniupnpd() {
    const bool upnp = setup_.speaks != RouterSpeaks::NatpmpOnly;
    const bool natpmp = setup_.speaks != RouterSpeaks::UpnpOnly;
    // miniupnpd takes up the mappings of its lease file when it starts.
    QFile lease(dir_.filePath("leases"));
    if (!lease.open(QIODevice::WriteOnly)) return false;
    const qint64 expiry = QDateTime::currentSecsSinceEpoch() + 3000;
    for (int port : setup_.portsOfAnotherComputer)
        lease.write(
            QStringLiteral("TCP:%1:192.168.77.11:%1:%2:Alt joc\n").arg(port).arg(expiry).toUtf8());
    lease.close();
    QFile conf(dir_.filePath("miniupnpd.conf"));
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write(QStringLiteral("ext_ifname=%1r1\n"
                              "listening_ip=%1r0\n"
                              "enable_upnp=%2\n"
                              "enable_natpmp=%3\n"
                              "http_port=0\n"
                              "secure_mode=yes\n"
                              "system_uptime=yes\n"
                              "uuid=0b7e8a34-1c2d-4e5f-8a9b-0c1d2e3f4a5b\n"
                              "lease_file=%4\n"
                              "allow 1024-65535 192.168.77.0/24 1024-65535\n"
                              "deny 0-65535 0.0.0.0/0 0-65535\n")
                   .arg(prefix_, upnp ? "yes" : "no", natpmp ? "yes" : "no", lease.fileName())
                   .toUtf8());
    conf.close();
    // With -d the daemon stays in the foreground, so NsProcess holds the daemon itself and can
    // kill it.
    miniupnpd_ = std::make_unique<NsProcess>(
        Router(),
        QStringList{kMiniupnpd, "-d", "-f", conf.fileName(), "-P", dir_.filePath("miniupnpd.pid")});
    const QString ready =
        natpmp ? QStringLiteral("Listening for NAT-PMP") : QStringLiteral("HTTP listening on port");
    // Returning before this line appears would let a test ask a router that isn't listening yet.
    if (miniupnpd_->WaitLine(ready, 5000).isEmpty()) {
        error_ = QStringLiteral("miniupnpd did not start: ") + miniupnpd_->Errors();
        return false;
    }
    return true;
}

// Counts only rules leading to the home host; the \b keeps port 5000 from matching a target of
// 50001. If nft fails, the result is 0.
int HomeNetwork::Forwardings(int port) {
    QString rules;
    InNs(Router(), Which("nft") + " list chain inet filter prerouting_miniupnpd", &rules);
    return static_cast<int>(rules.count(QRegularExpression(
        QStringLiteral("dport %1 dnat ip to 192\\.168\\.77\\.10:%1\\b").arg(port))));
}

// Seconds left on the first TCP lease for the port, negative once it has expired: expiry
// 1700003600 read at 1700000000 gives 3600. No file or no lease gives nullopt.
std::optional<qint64> HomeNetwork::LeaseLeft(int port) {
    QFile f(dir_.filePath("leases"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // TCP:<outside port>:<client>:<inside port>:<expiry, Unix time>:<description>
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> f5 = line.split(':');
        if (f5.size() >= 5 && f5[0] == "TCP" && f5[1].toInt() == port)
            return f5[4].toLongLong() - QDateTime::currentSecsSinceEpoch();
    }
    return std::nullopt;
}

// Returns without waiting for the router's answer; wait for the RESULT line. Destroying the
// process kills it, so send "quit" first where the mapping should be removed.
std::unique_ptr<NsProcess> HomeNetwork::Serve(int port, int discoverMs, int leaseSeconds) {
    return std::make_unique<NsProcess>(
        Home(), QStringList{KORVALIS_ROUTER_DRIVER, "serve", QString::number(port),
                            QString::number(discoverMs), QString::number(leaseSeconds)});
}

bool HomeNetwork::PeerAccepted(int port) {
    NsProcess peer(Internet(),
                   {KORVALIS_ROUTER_DRIVER, "peer", OutsideAddress(), QString::number(port)});
    // 8 seconds outlast the driver's own 3-second limit; after a FAILED line the driver exits,
    // which ends the wait early.
    return !peer.WaitLine("ACCEPTED", 8000).isEmpty();
}

}  // namespace korvalis::testing
