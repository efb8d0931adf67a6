// Arbitrary peer bytes through the reader into a real match: the first bytes choose
// where the match stands (waiting for the accept byte, placing, in battle, client or
// server side) and how the rest is cut into arrivals; some arrivals come while an
// animation pumps, as they do on a real socket. Nothing may crash, read outside a
// board, stall the reader or give the opponent more than three aircraft.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ai/calc.h"
#include "display/display.h"
#include "match/match.h"
#include "net/protocol.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/wave_player.h"
#include "records/game_record.h"
#include "sound/sound.h"

// The libraries are built without coverage feedback; the reader is compiled into
// this program as well, so the fuzzer sees its branches. Its definitions here are the
// ones linked, and the library's copy is not pulled in.
#include "../src/net/protocol.cpp"  // NOLINT(bugprone-suspicious-include)

using namespace korvalis;

namespace {

// The peer's bytes as they arrive, cut into pieces.
struct Feed {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    uint8_t next() { return pos < size ? data[pos++] : 0; }
    bool empty() const { return pos >= size; }
};

class FuzzConnection : public Connection {
public:
    qint64 bytesAvailable() const override { return closed ? 0 : in.size(); }
    QByteArray receive(qint64 maxBytes) override {
        if (closed) return QByteArray();
        QByteArray part = in.left(maxBytes);
        in.remove(0, part.size());
        return part;
    }
    void send(const QByteArray& bytes) override { sentBytes += bytes.size(); }
    QByteArray in;
    bool closed = false;
    qint64 sentBytes = 0;
};

class Link : public NetLink {
public:
    void CloseActiveSocket() override { conn->closed = true; }
    QString LocalHostName() override { return QStringLiteral("aici"); }
    QString PeerHostName() override { return QStringLiteral("acolo"); }
    bool IsClientSide() const override { return clientSide; }
    FuzzConnection* conn = nullptr;
    bool clientSide = true;
};

class Controls0 : public Controls {
public:
    struct State {
        bool enabled = true, visible = true, bold = false, checked = false;
        QString caption;
    };
    void setEnabled(const QString& n, bool on) override { map[n].enabled = on; }
    bool isEnabled(const QString& n) const override { return map.value(n).enabled; }
    void setVisible(const QString& n, bool on) override { map[n].visible = on; }
    bool isVisible(const QString& n) const override { return map.value(n).visible; }
    void setCaption(const QString& n, const QString& t) override { map[n].caption = t; }
    QString caption(const QString& n) const override { return map.value(n).caption; }
    void setBold(const QString& n, bool b) override { map[n].bold = b; }
    bool isBold(const QString& n) const override { return map.value(n).bold; }
    void setCursor(const QString&, CursorShape) override {}
    bool isChecked(const QString& n) const override { return map.value(n).checked; }
    void setChecked(const QString& n, bool on) override { map[n].checked = on; }
    void appendLine(const QString&, const QString& line) override { lines += line.size(); }
    QHash<QString, State> map;
    qint64 lines = 0;
};

class SilentPlayer : public WavePlayer {
public:
    void play(const QString&, bool, bool) override {}
};

class NoGames : public GamesList {
public:
    void AddGame(const GameRecord&, bool) override {}
};

// Pumps deliver some of the next bytes and run the reader again, nested, as a read
// notification inside an animation does.
class PumpHost : public Host {
public:
    void pumpMessages() override {
        if (!feed || !match || feed->empty() || ++pumps % 7 != 0) return;
        const uint8_t n = feed->next() % 8;
        for (uint8_t i = 0; i < n && !feed->empty(); ++i) conn->in.append(char(feed->next()));
        match->reader.SockRead(*conn, *match);
    }
    void sleepMs(int) override {}
    Answer ask(const MessageBox& box) override {
        return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 18), QTime(16, 0)); }
    Feed* feed = nullptr;
    Match* match = nullptr;
    FuzzConnection* conn = nullptr;
    long pumps = 0;
};

struct World {
    World()
        : random(1),
          sound(player),
          display(host, random, sound, controls),
          calc(random),
          match(MatchServices{host, random, controls, sound, display, calc, games, net}) {
        net.conn = &conn;
        host.conn = &conn;
    }
    PumpHost host;
    Random random;
    Controls0 controls;
    SilentPlayer player;
    Sound sound;
    korvalis::Display display;
    Calc calc;
    NoGames games;
    Link net;
    FuzzConnection conn;
    Match match;
};

int Px(int cell) { return cell * 20 + 10; }

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto w = std::make_unique<World>();
    Match& m = w->match;
    Feed feed{data, size};
    const uint8_t setup = feed.next();
    w->net.clientSide = setup & 1;
    w->random = Random(feed.next());

    if ((setup & 6) != 0) {
        // Accepted and placing; with bit 2 the own fleet is committed as well.
        m.Connected = true;
        m.PeerSocket = &w->conn;
        m.StartNewGame();
        if (setup & 4) {
            const int cockpits[3][2] = {{3, 1}, {8, 1}, {5, 6}};
            for (const auto& c : cockpits) {
                m.ILocMouseMove(0, 0);
                m.ILocMouseMove(Px(c[0]), Px(c[1]));
                m.ILocClick();
            }
            m.BincClick();
        }
    }
    w->host.feed = &feed;
    w->host.match = &m;

    for (int guard = 0; !feed.empty() && guard < 100000; ++guard) {
        const uint8_t n = feed.next() % 32 + 1;
        for (uint8_t i = 0; i < n && !feed.empty(); ++i) w->conn.in.append(char(feed.next()));
        m.reader.SockRead(w->conn, m);
        Check(!m.reader.RxBusy);
        if (m.Connected && !w->conn.closed) {
            // Only the start of one message may be left waiting.
            const qint64 need = m.reader.RxType >= 2 ? m.reader.RxLen : 2;
            Check(w->conn.bytesAvailable() < std::max<qint64>(need, 1));
        }
        Check(m.EnemyFleet.PlaneCount <= 3 && m.EnemyView.PlaneCount <= 3);
        Check(m.OwnBoard.PlaneCount <= 3);
        for (CellPos c : m.OwnBoard.Shots) Check(IsValidCell(c));
        Check(m.PeerNick.size() <= 50);
        // A feedback turn: the player bombs back when it is the player's turn.
        if (m.Connected && m.OwnCommitted && w->controls.isEnabled("BBomb") && (feed.next() & 1)) {
            const uint8_t cell = feed.next() % 100;
            m.BBombClick();
            m.IAdvMouseMove(Px(cell / 10 + 1), Px(cell % 10 + 1));
            m.IAdvClick();
        }
    }
    w->host.feed = nullptr;
    return 0;
}
