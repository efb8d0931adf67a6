// Feeds arbitrary datagrams to the announcement decoder and the list of servers heard,
// as a hostile or foreign sender on the local network would: a datagram is taken only
// when it writes back to the same bytes, a name never passes 50 characters nor holds a
// control character, and the list never passes its bound.
#include <QByteArray>
#include <QHostAddress>
#include <cstdint>
#include <cstdlib>

#include "net/discovery.h"

using namespace korvalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HeardGames heard(3000);
    static int64_t now = 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto a = DecodeAnnouncement(bytes);
    if (!a) return 0;
    if (EncodeAnnouncement(a->port, a->name) != bytes) std::abort();
    // The sender's address from the datagram's first bytes, so that many servers are heard.
    const QHostAddress from(static_cast<quint32>(size > 8 ? uint8_t(data[8]) : 0) | 0x0A000000u);
    heard.Heard(from, *a, ++now);
    heard.Expire(now);
    if (heard.games().size() > HeardGames::kMaxHeardGames) std::abort();
    for (const HeardGame& g : heard.games()) {
        if (g.name.size() > kAnnounceMaxName || g.port == 0) std::abort();
        for (QChar ch : g.name)
            if (ch.category() == QChar::Other_Control) std::abort();
    }
    return 0;
}
