// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netio/port_mapping.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>
#include <poll.h>

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QThread>
#include <algorithm>

#include "netio/host_names.h"
#include "platform/tr.h"

namespace korvalis {

namespace {

// UPnP's error for a port forwarded already to another computer.
constexpr int kUpnpConflict = 718;
// How long the program's exit waits for the router to take the mapping back.
constexpr int kExitWaitMs = 4000;

QString Kept(const char* text, int most) {
    return QString::fromLatin1(text, static_cast<int>(strnlen(text, static_cast<size_t>(most))));
}

}  // namespace

bool IsPrivateOrShared(const QHostAddress& address) {
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (!ok)
        return address.isNull() || address.isLoopback() || address.isLinkLocal() ||
               address.isUniqueLocalUnicast() || address.isMulticast() ||
               address == QHostAddress(QHostAddress::AnyIPv6);
    const auto in = [v4](quint32 net, int bits) {
        return (v4 >> (32 - bits)) == (net >> (32 - bits));
    };
    return in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) || in(0x64400000, 10) ||
           in(0x7F000000, 8) || in(0xA9FE0000, 16) || in(0, 8) || in(0xE0000000, 4) ||
           in(0xF0000000, 4);
}

QStringList GlobalIpv6Addresses(const QList<QHostAddress>& local, int most) {
    QStringList out;
    for (const QHostAddress& a : local) {
        if (out.size() >= most) break;
        if (a.protocol() != QAbstractSocket::IPv6Protocol) continue;
        bool mapped = false;
        a.toIPv4Address(&mapped);
        if (mapped) continue;
        // 2000::/3, the global unicast range.
        if ((a.toIPv6Address()[0] & 0xE0) != 0x20) continue;
        const QString text = a.toString();
        if (!out.contains(text)) out << text;
    }
    return out;
}

QStringList GlobalIpv6Addresses() { return GlobalIpv6Addresses(QNetworkInterface::allAddresses()); }

// --- the blocking requests -----------------------------------------------------------

struct RouterClient::Upnp {
    UPNPUrls urls{};
    IGDdatas data{};
    char lanaddr[64] = {};
    ~Upnp() { FreeUPNPUrls(&urls); }
};

RouterClient::RouterClient(RouterNetwork net) : net_(std::move(net)) {}

RouterClient::~RouterClient() = default;

bool RouterClient::HasMapping() const { return upnpPort_ != 0 || natpmpPort_ != 0; }

RouterResult RouterClient::Map(uint16_t port, const std::function<bool()>& cancelled) {
    Remove();
    RouterResult off;
    if (!net_.enabled || port == 0) return off;
    bool upnpAnswered = false;
    RouterResult upnp = MapUpnp(port, upnpAnswered);
    // A UPnP router that refuses may still grant the port over NAT-PMP.
    if (upnpAnswered && upnp.outcome != RouterOutcome::Refused) return upnp;
    if (cancelled && cancelled()) return off;
    bool natpmpAnswered = false;
    RouterResult natpmp = MapNatpmp(port, natpmpAnswered);
    if (natpmpAnswered) return natpmp;
    if (upnpAnswered) return upnp;
    RouterResult none;
    none.outcome = RouterOutcome::NoRouter;
    none.detail = upnp.detail + QStringLiteral("; ") + natpmp.detail;
    return none;
}

RouterResult RouterClient::MapUpnp(uint16_t port, bool& answered) {
    RouterResult r;
    r.method = QStringLiteral("UPnP");
    answered = false;
    int error = 0;
    // Every kind of gateway is searched for at once, so a network without one costs a
    // single wait (upnpDiscover waits once for each kind in turn).
    static const char* const kinds[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                        "urn:schemas-upnp-org:service:WANIPConnection:1",
                                        "urn:schemas-upnp-org:service:WANPPPConnection:1",
                                        "upnp:rootdevice", nullptr};
    UPNPDev* devices = upnpDiscoverDevices(kinds, net_.discoverMs, nullptr, nullptr,
                                           UPNP_LOCAL_PORT_ANY, 0, 2, &error, 1);
    if (!devices) {
        r.detail = QStringLiteral("UPnP: no device answered (%1)").arg(error);
        return r;
    }
    auto found = std::make_unique<Upnp>();
    const int igd = UPNP_GetValidIGD(devices, &found->urls, &found->data, found->lanaddr,
                                     sizeof found->lanaddr);
    freeUPNPDevlist(devices);
    // 1: a connected gateway; 2: one that says its outside link is down, asked all the
    // same (some report it wrongly); 3: a UPnP device that is no gateway.
    if (igd != 1 && igd != 2) {
        r.detail = QStringLiteral("UPnP: no gateway among the devices (%1)").arg(igd);
        return r;
    }
    answered = true;
    const char* control = found->urls.controlURL;
    const char* service = found->data.first.servicetype;

    char external[40] = {};
    QHostAddress outside;
    if (UPNP_GetExternalIPAddress(control, service, external) == UPNPCOMMAND_SUCCESS)
        outside = QHostAddress(Kept(external, sizeof external));
    r.external = ShownAddress(outside);
    if (IsPrivateOrShared(outside)) {
        r.outcome = RouterOutcome::SharedAddress;
        r.detail = QStringLiteral("UPnP: outside address %1").arg(Kept(external, sizeof external));
        return r;
    }

    const QByteArray portText = QByteArray::number(port);
    const QByteArray desc = net_.description.toUtf8();
    const QByteArray lease = QByteArray::number(net_.leaseSeconds);
    // A mapping already on this port: ours from an earlier run is taken away, so the
    // new one replaces it; anyone else's is left alone.
    char client[40] = {}, clientPort[6] = {}, oldDesc[80] = {}, enabled[4] = {}, left[16] = {};
    if (UPNP_GetSpecificPortMappingEntry(control, service, portText.constData(), "TCP", nullptr,
                                         client, clientPort, oldDesc, enabled,
                                         left) == UPNPCOMMAND_SUCCESS) {
        const bool ours =
            Kept(client, sizeof client) == QLatin1String(found->lanaddr) &&
            QByteArray(oldDesc, static_cast<int>(strnlen(oldDesc, sizeof oldDesc))) == desc;
        if (!ours) {
            r.outcome = RouterOutcome::Conflict;
            r.detail = QStringLiteral("UPnP: port held by %1 (%2)")
                           .arg(Kept(client, sizeof client), Kept(oldDesc, sizeof oldDesc));
            return r;
        }
        UPNP_DeletePortMapping(control, service, portText.constData(), "TCP", nullptr);
    }
    const int added =
        UPNP_AddPortMapping(control, service, portText.constData(), portText.constData(),
                            found->lanaddr, desc.constData(), "TCP", nullptr, lease.constData());
    if (added != UPNPCOMMAND_SUCCESS) {
        r.outcome = added == kUpnpConflict ? RouterOutcome::Conflict : RouterOutcome::Refused;
        r.detail = QStringLiteral("UPnP: AddPortMapping %1 %2").arg(added).arg(strupnperror(added));
        return r;
    }
    r.outcome = RouterOutcome::Mapped;
    r.externalPort = port;
    r.detail = QStringLiteral("UPnP: %1:%2 -> %3:%2")
                   .arg(r.external)
                   .arg(port)
                   .arg(QLatin1String(found->lanaddr));
    upnp_ = std::move(found);
    upnpPort_ = port;
    return r;
}

// Waits for the answer to the request pending on p, resending it as the library
// spaces the tries, and gives up after net_.natpmpTries of them.
static int AwaitNatpmp(natpmp_t& p, natpmpresp_t& response, int tries) {
    for (;;) {
        timeval tv{};
        if (getnatpmprequesttimeout(&p, &tv) < 0) return NATPMP_ERR_NOPENDINGREQ;
        const int ms = std::max(0, static_cast<int>(tv.tv_sec * 1000 + tv.tv_usec / 1000));
        pollfd fd{p.s, POLLIN, 0};
        ::poll(&fd, 1, ms);
        const int read = readnatpmpresponseorretry(&p, &response);
        if (read != NATPMP_TRYAGAIN) return read;
        if (p.try_number >= tries) return NATPMP_TRYAGAIN;
    }
}

bool RouterClient::NatpmpRequest(uint16_t port, uint32_t lifetime, RouterResult& r) {
    natpmp_t p{};
    if (initnatpmp(&p, 0, 0) < 0) {
        r.detail = QStringLiteral("NAT-PMP: no gateway");
        return false;
    }
    natpmpresp_t response{};
    bool answered = false;
    int got = NATPMP_ERR_NOPENDINGREQ;
    if (lifetime > 0 && sendpublicaddressrequest(&p) >= 0)
        got = AwaitNatpmp(p, response, net_.natpmpTries);
    else if (lifetime == 0)
        got = 0;
    // An answer of another kind than asked is no answer to trust.
    if (got == 0 && lifetime > 0 && response.type != NATPMP_RESPTYPE_PUBLICADDRESS)
        got = NATPMP_ERR_UNDEFINEDERROR;
    // A network failure (result 3) is the router saying it has no outside address of
    // its own to map to: miniupnpd answers so when its address is private.
    if (got == NATPMP_ERR_NETWORKFAILURE && lifetime > 0) {
        r.outcome = RouterOutcome::SharedAddress;
        r.detail = QStringLiteral("NAT-PMP: no public address");
        closenatpmp(&p);
        return true;
    }
    if (got == 0 && lifetime > 0) {
        answered = true;
        const QHostAddress outside(ntohl(response.pnu.publicaddress.addr.s_addr));
        r.external = ShownAddress(outside);
        if (IsPrivateOrShared(outside)) {
            r.outcome = RouterOutcome::SharedAddress;
            r.detail = QStringLiteral("NAT-PMP: outside address %1").arg(r.external);
            closenatpmp(&p);
            return true;
        }
    }
    if (got == 0) {
        const uint16_t suggested = lifetime > 0 ? port : 0;
        got = sendnewportmappingrequest(&p, NATPMP_PROTOCOL_TCP, port, suggested, lifetime) < 0
                  ? NATPMP_ERR_SENDERR
                  : AwaitNatpmp(p, response, net_.natpmpTries);
        if (got == 0 && lifetime > 0 &&
            (response.type != NATPMP_RESPTYPE_TCPPORTMAPPING ||
             response.pnu.newportmapping.mappedpublicport == 0))
            got = NATPMP_ERR_UNDEFINEDERROR;
    }
    closenatpmp(&p);
    if (got == 0) {
        r.outcome = RouterOutcome::Mapped;
        r.externalPort = response.pnu.newportmapping.mappedpublicport;
        r.detail = QStringLiteral("NAT-PMP: %1:%2, %3 s")
                       .arg(r.external)
                       .arg(r.externalPort)
                       .arg(response.pnu.newportmapping.lifetime);
        return true;
    }
    // A result code from the router is an answer; silence and unreachable ports are not.
    answered = answered || got == NATPMP_ERR_NOTAUTHORIZED || got == NATPMP_ERR_NETWORKFAILURE ||
               got == NATPMP_ERR_OUTOFRESOURCES || got == NATPMP_ERR_UNSUPPORTEDOPCODE ||
               got == NATPMP_ERR_UNSUPPORTEDVERSION || got == NATPMP_ERR_UNDEFINEDERROR;
    r.outcome = answered ? RouterOutcome::Refused : RouterOutcome::NoRouter;
    r.detail = QStringLiteral("NAT-PMP: error %1").arg(got);
    return answered;
}

RouterResult RouterClient::MapNatpmp(uint16_t port, bool& answered) {
    RouterResult r;
    r.method = QStringLiteral("NAT-PMP");
    answered = NatpmpRequest(port, static_cast<uint32_t>(net_.leaseSeconds), r);
    if (r.outcome == RouterOutcome::Mapped) natpmpPort_ = port;
    return r;
}

bool RouterClient::Renew() {
    if (upnpPort_ != 0) {
        const QByteArray portText = QByteArray::number(upnpPort_);
        const QByteArray desc = net_.description.toUtf8();
        const QByteArray lease = QByteArray::number(net_.leaseSeconds);
        return UPNP_AddPortMapping(upnp_->urls.controlURL, upnp_->data.first.servicetype,
                                   portText.constData(), portText.constData(), upnp_->lanaddr,
                                   desc.constData(), "TCP", nullptr,
                                   lease.constData()) == UPNPCOMMAND_SUCCESS;
    }
    if (natpmpPort_ != 0) {
        RouterResult r;
        NatpmpRequest(natpmpPort_, static_cast<uint32_t>(net_.leaseSeconds), r);
        return r.outcome == RouterOutcome::Mapped;
    }
    return false;
}

void RouterClient::Remove() {
    if (upnpPort_ != 0) {
        const QByteArray portText = QByteArray::number(upnpPort_);
        UPNP_DeletePortMapping(upnp_->urls.controlURL, upnp_->data.first.servicetype,
                               portText.constData(), "TCP", nullptr);
    }
    if (natpmpPort_ != 0) {
        RouterResult r;
        NatpmpRequest(natpmpPort_, 0, r);
    }
    upnp_.reset();
    upnpPort_ = 0;
    natpmpPort_ = 0;
}

// --- the worker thread ---------------------------------------------------------------

// What the worker and the mapper share: the generation of the request wanted last, and
// the way back to the mapper, which the mapper cuts when it goes.
struct PortMapper::Shared {
    std::atomic<int> wanted{0};
    QMutex mutex;
    PortMapper* owner = nullptr;
};

// Lives on the worker thread; every call of it runs there, one after another.
class RouterWorker : public QObject {
public:
    RouterWorker(RouterNetwork net, std::shared_ptr<PortMapper::Shared> shared)
        : client_(std::move(net)), shared_(std::move(shared)) {}

    void Map(int generation, uint16_t port) {
        if (shared_->wanted != generation) return;
        const RouterResult r =
            client_.Map(port, [this, generation] { return shared_->wanted != generation; });
        if (shared_->wanted != generation) {
            client_.Remove();  // stopped meanwhile
            return;
        }
        Post(generation, r);
    }
    void Renew(int generation, uint16_t port) {
        if (shared_->wanted != generation) return;
        if (client_.Renew()) return;
        Map(generation, port);
    }
    void Remove() { client_.Remove(); }

private:
    void Post(int generation, const RouterResult& r) {
        QMutexLocker lock(&shared_->mutex);
        if (PortMapper* owner = shared_->owner)
            QMetaObject::invokeMethod(
                owner, [owner, generation, r] { owner->Deliver(generation, r); },
                Qt::QueuedConnection);
    }

    RouterClient client_;
    std::shared_ptr<PortMapper::Shared> shared_;
};

PortMapper::PortMapper(RouterNetwork net, QObject* parent)
    : QObject(parent), net_(std::move(net)), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    renew_.setSingleShot(false);
    connect(&renew_, &QTimer::timeout, this, [this] { Renew(); });
}

PortMapper::~PortMapper() {
    {
        QMutexLocker lock(&shared_->mutex);
        shared_->owner = nullptr;
    }
    if (!thread_) return;
    shared_->wanted = -1;
    // The removal, then the end of the thread, in this order: after whatever request
    // is under way (which, cancelled, takes its own mapping back).
    RouterWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->Remove();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(kExitWaitMs)) {
        delete worker_;
        delete thread_;
    }
    // A router that holds the worker longer is not waited for: the thread and its worker
    // are left to the end of the process rather than destroyed while they run.
}

void PortMapper::start(uint16_t port) {
    if (port == 0) return;
    if (!net_.enabled) {
        port_ = port;  // wanted, but nothing is sent
        return;
    }
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("router"));
        worker_ = new RouterWorker(net_, shared_);
        worker_->moveToThread(thread_);
        thread_->start();
    }
    port_ = port;
    const int generation = ++generation_;
    shared_->wanted = generation;
    RouterWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, generation, port] { worker->Map(generation, port); },
        Qt::QueuedConnection);
    result_ = RouterResult{};
    result_.outcome = RouterOutcome::Asking;
    renew_.stop();
    emit changed();
}

void PortMapper::stop() {
    renew_.stop();
    if (port_ == 0) return;
    port_ = 0;
    if (!thread_) return;
    shared_->wanted = ++generation_;
    RouterWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->Remove(); }, Qt::QueuedConnection);
    result_ = RouterResult{};
    emit changed();
}

void PortMapper::Deliver(int generation, const RouterResult& result) {
    if (generation != generation_ || port_ == 0) return;
    if (result.outcome == RouterOutcome::Mapped)
        renew_.start(std::max(1, net_.leaseSeconds / 2) * 1000);
    if (result == result_) return;
    result_ = result;
    emit changed();
}

void PortMapper::Renew() {
    if (!thread_ || port_ == 0) return;
    const int generation = generation_;
    const uint16_t port = port_;
    RouterWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, generation, port] { worker->Renew(generation, port); },
        Qt::QueuedConnection);
}

void PortMapper::onChanged(std::function<void()> changed) {
    connect(this, &PortMapper::changed, this, std::move(changed));
}

QStringList PortMapper::GlobalIpv6Addresses(int most) const {
    return korvalis::GlobalIpv6Addresses(QNetworkInterface::allAddresses(), most);
}

}  // namespace korvalis
