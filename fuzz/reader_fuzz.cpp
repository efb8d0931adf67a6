// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole match driven by arbitrary input: the peer's bytes through the reader, and
// the player's clicks, menu commands and answers to message boxes, on either side of
// the connection. Nothing may crash, read outside a board,
// stall the reader, take a fleet that breaks the rules, or leave a game half run.
//
// The input: byte 0 chooses where the match starts (a network match on either side,
// or a game against the computer) and a few switches, byte 1 seeds the generator and
// picks the computer's strength, byte 2 is the length L of the events stream, which is the input's
// last L bytes. The bytes between are the main stream, read op by op: an op below
// 0xA0 delivers the next (op % 40) + 1 bytes to the socket and runs the reader;
// any other is one action of the player (see Play). The events stream feeds what
// happens between the frames of animations and while message boxes are up: bytes that
// arrive, the peer leaving, the player's clicks and menu commands, and the boxes'
// answers. After every op the host's virtual clock runs until nothing is left to play.
// The sockets are a fake under the real peer session: what they report (a client
// knocking, the connection made, bytes waiting, the peer leaving, an error) goes to
// the session, which hands it to the match.
// fuzz/reader_seeds.py writes seeds in this format; fuzz/reader.dict holds every
// message whole, the verified game's too.
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "ai/calc.h"
#include "board/shapes.h"
#include "display/display.h"
#include "match/match.h"
#include "match/session.h"
#include "net/protocol.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/wave_player.h"
#include "records/game_record.h"
#include "sound/sound.h"
// Last: its Check macro would rename the members called Check of the headers above.
#include "check.h"

namespace korvalis {
// The reader's state, which the checks look at.
struct MatchTestAccess {
    static const Reader& reader(const Match& m) { return m.reader_; }
};
}  // namespace korvalis

using namespace korvalis;

namespace {

// The main stream from the front, the events stream from the back.
struct Feed {
    const uint8_t* data = nullptr;
    size_t front = 0, mainEnd = 0, back = 0, eventsBegin = 0;
    bool mainEmpty() const { return front >= mainEnd; }
    uint8_t next() { return front < mainEnd ? data[front++] : 0; }
    bool eventsEmpty() const { return back <= eventsBegin; }
    uint8_t event() { return back > eventsBegin ? data[--back] : 0; }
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

// The two sockets as the peer session drives them, over the one fake connection: the
// server's client connection on the server's side, ClSock's on the client's. No
// addresses: the session's look-ups of names answer at once, with none.
class FuzzSockets : public SocketControl {
public:
    int ServerPort() const override { return port; }
    void SetServerPort(int p) override { port = p; }
    bool IsServerActive() const override { return serverActive; }
    void ActivateServer() override { serverActive = true; }
    void DeactivateServer() override {
        serverActive = false;
        serverClient = false;
        if (!clientSide) conn->closed = true;
    }
    bool HasServerClient() const override { return serverClient; }
    QString WaitingClientAddress() const override { return QString(); }
    Connection* AcceptFirstClient() override { return serverClient ? conn : nullptr; }
    int ClientPort() const override { return port; }
    QString ClientHost() const override { return QString(); }
    QString ClientAddress() const override { return QStringLiteral("127.0.0.1"); }
    void SetClientTarget(int p, const QString&, const QString&) override { port = p; }
    bool IsClientActive() const override { return clientActive; }
    void ActivateClient() override { clientActive = true; }
    void DeactivateClient() override {
        clientActive = false;
        if (clientSide) conn->closed = true;
    }
    QString LocalHostName() override { return QStringLiteral("aici"); }
    QString ServerAddress() const override { return QString(); }
    bool IsClientConnection(const Connection* c) const override { return clientSide && c == conn; }
    // As the sockets answer for no address: with no name, as an event.
    void LookUpName(const QString&, QObject* context,
                    std::function<void(const QString&)> answered) override {
        QTimer::singleShot(0, context, [answered = std::move(answered)] { answered(QString()); });
    }
    QStringList ClientUsableAddresses() override { return {QStringLiteral("127.0.0.1")}; }
    void reset() { serverActive = clientActive = serverClient = false; }
    FuzzConnection* conn = nullptr;
    bool clientSide = true;
    bool serverActive = false, clientActive = false, serverClient = false;
    int port = 33247;
};

// Controls over a map; a control the match never set is enabled and visible.
class MapControls : public Controls {
public:
    struct State {
        bool enabled = true, visible = true, bold = false, checked = false;
        QString caption;
    };
    void setEnabled(const QString& n, bool on) override { map[n].enabled = on; }
    bool isEnabled(const QString& n) const { return map.value(n).enabled; }
    void setVisible(const QString& n, bool on) override { map[n].visible = on; }
    bool isVisible(const QString& n) const { return map.value(n).visible; }
    void setCaption(const QString& n, const QString& t) override { map[n].caption = t; }
    QString caption(const QString& n) const { return map.value(n).caption; }
    void setBold(const QString& n, bool b) override { map[n].bold = b; }
    bool isBold(const QString& n) const { return map.value(n).bold; }
    void setCursor(const QString&, CursorShape) override {}
    bool isChecked(const QString& n) const { return map.value(n).checked; }
    void setChecked(const QString& n, bool on) override { map[n].checked = on; }
    void appendLine(const QString&, const QString& line) override { lines += line.size(); }
    QHash<QString, State> map;
    qint64 lines = 0;
};

class SilentPlayer : public WavePlayer {
public:
    void play(const QString&, bool, bool) override {}
};

class CountingGames : public GamesList {
public:
    void Record(const GameRecord& r) override {
        Check(r.PlayerName.size() <= 50 && r.OpponentName.size() <= 50);
        ++games;
    }
    int games = 0;
};

// Ticks and boxes' answers queue on a virtual clock; Settle runs them in time order,
// one event of the events stream before each, as the window's loop would let run.
class EventHost : public Host {
public:
    // The clock goes on with the virtual time, so the verified game's time limits run out.
    QDateTime now() override {
        return QDateTime(QDate(2026, 12, 18), QTime(16, 0)).addMSecs(elapsed_);
    }
    void after(int ms, std::function<void()> tick) override {
        queue_.emplace(std::pair{elapsed_ + std::max(0, ms), order_++}, std::move(tick));
    }
    void ask(const MessageBox& box, std::function<void(Answer)> answered) override;
    void Settle();
    void Clear() { queue_.clear(); }
    bool Idle() const { return queue_.empty(); }

private:
    std::multimap<std::pair<long long, long long>, std::function<void()>> queue_;
    long long elapsed_ = 0;
    long long order_ = 0;
};

// The fleets the player hides, by a switch of byte 0.
const PlaneSpot kFleets[2][3] = {
    {{3, 1, 4}, {8, 1, 4}, {5, 6, 4}},
    {{3, 10, 2}, {8, 10, 2}, {5, 5, 2}},
};

// Everything but the match lives for the whole run: the display's bitmaps are loaded
// once. Each input gets a new match and a fresh state of the rest.
struct World {
    World() : sound(player), display(host, random, sound), session(sockets) {
        display.drawsPixels = false;
        sockets.conn = &conn;
    }
    void start(const Feed& f) {
        host.Clear();
        feed = f;
        controls.map.clear();
        controls.lines = 0;
        conn = FuzzConnection();
        games.games = 0;
        sound.SoundOn = true;
        sound.CommentaryOn = false;
        session.SetMatch(nullptr);
        match.reset();
        // The session's look-up still waiting answers now, to no match.
        QCoreApplication::processEvents();
        sockets.reset();
        calc.reset();
        calc.emplace(random);
        // The main window's controls as its creation leaves them.
        for (const char* n : {"GLoc", "GAdv", "Binc", "BDelU", "BBomb", "BDel"})
            controls.setEnabled(QString::fromLatin1(n), false);
        for (const char* n : {"BCont", "BRen"}) controls.setVisible(QString::fromLatin1(n), false);
        match.emplace(MatchServices{host, random, controls, sound, display, *calc, games, session});
        match->SetConnectionWindows(&session);
        session.SetMatch(&*match);
        // As the program: a peer that announces plays verified games, any other plain.
        match->SetVerifiedGames(true);
    }
    Match& m() { return *match; }

    EventHost host;
    Random random{1};
    MapControls controls;
    SilentPlayer player;
    Sound sound;
    korvalis::Display display;
    CountingGames games;
    FuzzSockets sockets;
    PeerSession session;
    FuzzConnection conn;
    std::optional<Calc> calc;
    std::optional<Match> match;
    Feed feed;
    int fleet = 0;
    bool serverSide = false;
};

World* w = nullptr;

int Px(int cell) { return cell * w->m().SquareSize() + w->m().SquareSize() / 2; }

bool Enabled(const char* n) { return w->controls.isEnabled(QString::fromLatin1(n)); }
bool Visible(const char* n) { return w->controls.isVisible(QString::fromLatin1(n)); }
// A board takes a click only while it and the window are enabled: the pointer's move
// before it lets events run, which may have ended the match.
bool Takes(const char* board) { return Enabled("Mainf") && Enabled(board); }

const MatchState& S() { return w->m().State(); }
// Against the computer there is no socket: bytes that would arrive are dropped.
void Read() {
    if (!S().VsComputer) w->session.SockReadable(w->conn, w->serverSide);
}

// The fair computer sifts tens of thousands of fleets at each of its bombs, the cost
// of some fifty inputs: the player bombs once a game against it. Its choosing is the
// computer's own tests' ground; here it is its turn in the match that counts.
constexpr size_t kFairGameBombs = 1;

// The socket closes under the match: the peer left, or the connection broke.
void PeerLeaves(bool broke) {
    if (w->conn.closed) return;
    w->conn.closed = true;
    if (w->serverSide) w->sockets.serverClient = false;
    if (broke)
        w->session.ServSockClientError(QStringLiteral("The remote host closed the connection"));
    else
        w->session.ClSockDisconnect(w->serverSide);
}

// A cell of the opponent's board: below 100 one of the hundred, else the cockpit of
// one of the opponent's aircraft (so that games are won as well as lost). A verified
// game shows no fleet before the end: there the cockpits are those of the second fleet,
// the one the seeds' peers commit to.
CellPos Target(uint8_t b) {
    const Board& fleet = S().EnemyFleet;
    if (b >= 100 && fleet.PlaneCount > 0) return fleet.Planes[(b - 100) % fleet.PlaneCount].cell();
    if (b >= 100 && w->m().Verified()) {
        const PlaneSpot& p = kFleets[1][(b - 100) % 3];
        return MakeCell(static_cast<uint8_t>(p.col), static_cast<uint8_t>(p.row));
    }
    return MakeCell(static_cast<uint8_t>(b % 100 / 10 + 1), static_cast<uint8_t>(b % 10 + 1));
}

void AimAt(CellPos c) {
    if (Takes("GAdv")) w->m().AimAt(-1, -1);
    if (Takes("GAdv")) w->m().AimAt(Px(c.col), Px(c.row));
}

// One action of the player, as the main window lets it through: only on enabled,
// visible controls. arg supplies the cell of an action that needs one.
void Play(uint8_t action, uint8_t (*arg)()) {
    Match& m = w->m();
    const bool mainf = Enabled("Mainf");
    const bool enemy = Takes("GAdv");
    switch (action % 14) {
        case 0:  // a bomb
            if (S().FairComputer && S().EnemyView.Shots.size() >= kFairGameBombs) break;
            if (enemy && Enabled("BBomb") && Visible("BBomb")) {
                m.ArmBomb();
                AimAt(Target(arg()));
                if (Takes("GAdv")) m.PickAim();
            }
            break;
        case 1:  // a note: painted, or a mark with the right button
            if (enemy) {
                const uint8_t b = arg();
                AimAt(Target(b));
                if (!Takes("GAdv"))
                    break;
                else if (b & 1)
                    m.MarkOrDisarm(true, Px(S().AimCell.col), Px(S().AimCell.row));
                else
                    m.PickAim();
            }
            break;
        case 2:  // a bomb armed and cancelled
            if (enemy && Enabled("BBomb") && Visible("BBomb")) {
                m.ArmBomb();
                AimAt(Target(arg()));
                if (Takes("GAdv")) m.MarkOrDisarm(true, Px(S().AimCell.col), Px(S().AimCell.row));
            }
            break;
        case 3:
            if (mainf && Enabled("BDel") && Visible("BDel")) m.ClearMarks();
            break;
        case 4:  // "Incepe" / "Ascunde" / "Arata"
            if (mainf && Enabled("Binc")) m.Commit();
            break;
        case 5:  // the fleet placed, one aircraft taken back and put again
            if (Takes("GLoc")) {
                for (const PlaneSpot& p : kFleets[w->fleet]) {
                    // A pump of the last placing may have ended the match: the board
                    // takes no clicks once it is disabled.
                    if (!Takes("GLoc")) break;
                    // Turned as the player would; behind the curtain the clicks do nothing.
                    for (int t = 0; t < 4 && S().Orientation != p.orientation && Takes("GLoc"); ++t)
                        m.TurnPlane(true, 0, 0);
                    if (Takes("GLoc")) m.HoverOwnBoard(0, 0);
                    if (Takes("GLoc")) m.HoverOwnBoard(Px(p.col), Px(p.row));
                    if (Takes("GLoc")) m.PlaceAtHover();
                }
                if (arg() & 1 && Enabled("BDelU") && Enabled("GLoc")) {
                    m.TakeBackPlane();
                    const PlaneSpot& p = kFleets[w->fleet][2];
                    if (Takes("GLoc")) m.HoverOwnBoard(0, 0);
                    if (Takes("GLoc")) m.HoverOwnBoard(Px(p.col), Px(p.row));
                    if (Takes("GLoc")) m.PlaceAtHover();
                }
            }
            break;
        case 6:
            if (mainf && Enabled("BCont") && Visible("BCont")) m.ChooseContinue();
            break;
        case 7:
            if (mainf && Visible("BRen")) m.ChooseGiveUp();
            break;
        case 8:  // "Deconectare/Oprire" from the menu
            if (mainf) m.OfferEndMatch();
            break;
        case 9:
            PeerLeaves(false);
            break;
        case 10:  // the enlargement switched: the squares become 30 or 20 pixels
            w->controls.setChecked("MMd", !w->controls.isChecked("MMd"));
            m.SetEnlarged(w->controls.isChecked("MMd"));
            break;
        case 11:                        // a line of chat, or the connection broken
            if (S().VsComputer) break;  // the window has no chat against the computer
            if (arg() & 1)
                m.SendChat(QStringLiteral("salut"));
            else
                PeerLeaves(true);
            break;
        case 12:  // a second client knocks while a match runs, or the first is refused
            if (!w->serverSide) break;
            if (!w->session.ServSockClientConnect(w->sockets.HasServerClient())) break;
            w->session.Reject();
            break;
        default:  // the pointer wanders over the own board
            if (Takes("GLoc")) {
                const CellPos c = Target(arg() % 100);
                m.HoverOwnBoard(Px(c.col), Px(c.row));
                if (arg() & 1 && Takes("GLoc")) m.TurnPlane(true, Px(c.col), Px(c.row));
            }
            break;
    }
}

uint8_t MainArg() { return w->feed.next(); }
uint8_t EventArg() { return w->feed.event(); }

// Between two frames or while a box is up: the events stream says what happens.
void BetweenFrames() {
    Feed& f = w->feed;
    if (f.eventsEmpty()) return;
    const uint8_t e = f.event();
    if (e >= 0x80 && e < 0xC0) {
        for (int n = (e & 0x3F) + 1; n > 0 && !f.eventsEmpty(); --n)
            w->conn.in.append(static_cast<char>(f.event()));
        Read();
    } else if (e >= 0xC0 && e < 0xE0) {
        PeerLeaves(e & 1);
    } else if (e >= 0xE0) {
        Play(e, EventArg);
    }
}

void EventHost::ask(const MessageBox& box, std::function<void(Answer)> answered) {
    const uint8_t a = w->feed.eventsEmpty() ? 0 : w->feed.event();
    const Answer answer = box.buttons == Buttons::Ok ? Answer::Ok
                          : a & 1                    ? Answer::No
                                                     : Answer::Yes;
    queue_.emplace(std::pair{elapsed_, order_++}, [answered = std::move(answered), answer] {
        if (answered) answered(answer);
    });
}

void EventHost::Settle() {
    // Every animation ends and every box is answered: the loop is bounded by the
    // frames of the animations the events start.
    for (int guard = 0; !queue_.empty() && guard < 1000000; ++guard) {
        BetweenFrames();
        if (queue_.empty()) break;
        auto it = queue_.begin();
        elapsed_ = it->first.first;
        auto run = std::move(it->second);
        queue_.erase(it);
        run();
    }
    Check(queue_.empty());
}

void CheckSteadyState() {
    const MatchState& m = S();
    Check(!w->display.Animating() && w->host.Idle());
    Check(!m.GameOverRunning());
    Check(m.OwnBoard.PlaneCount <= 3 && m.EnemyView.PlaneCount <= 3);
    for (CellPos c : m.OwnBoard.Shots) Check(IsValidCell(c));
    for (CellPos c : m.EnemyView.Shots) Check(IsValidCell(c));
    Check(m.PeerNick.size() <= 50);
    // A fleet is taken whole or not at all: three aircraft of ten cells each, apart.
    if (!m.VsComputer) {
        Check(m.EnemyFleet.PlaneCount == 0 || m.EnemyFleet.PlaneCount == 3);
        int cells = 0;
        for (uint8_t c : m.EnemyFleet.Cells) cells += c != 0;
        Check(cells == 10 * m.EnemyFleet.PlaneCount);
    }
    // The idle window bombs nothing.
    if (!m.Connected() && !m.VsComputer && !m.GameFinished())
        Check(!Enabled("BBomb") || !Enabled("GAdv"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static World world;
    w = &world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const size_t events = std::min<size_t>(data[2], size - 3);
    Feed feed{data, 3, size - events, size, size - events};
    const uint8_t setup = data[0];
    w->random = Random(data[1]);
    w->start(feed);
    w->fleet = (setup >> 6) & 1;
    w->controls.setChecked("MMd", setup & 0x10);
    w->m().SetEnlarged(setup & 0x10);
    w->sound.CommentaryOn = setup & 0x20;
    Match& m = w->m();

    // Where the match starts: 0 the client waits for the accept byte; 1, 2 accepted
    // and placing as server or client; 3, 4 the same with the own fleet committed;
    // 5 against the computer at the strength byte 1 picks, 6 against the fair computer.
    const int kind = setup & 7;
    const int start = kind == 7 ? 2 : kind;
    const bool computer = start >= 5;
    w->serverSide = start == 1 || start == 3;
    w->sockets.clientSide = !w->serverSide;
    if (computer) {
        w->conn.closed = true;
        m.BeginComputerGame(data[1] % 10 + 1, (setup & 0x80) ? QStringLiteral("Ana") : QString(),
                            start == 6);
    } else if (w->serverSide) {
        w->session.ServerWindowOpened();
        w->session.Listen(33247);
        w->session.ServSockListen();
        w->sockets.serverClient = w->session.ServSockClientConnect(false);
        QCoreApplication::processEvents();  // the caller's name: none
        w->session.Accept((setup & 0x80) ? QStringLiteral("Ana") : QString());
    } else {
        w->session.ClientWindowOpened();
        w->session.Connect(33247, QString(), QStringLiteral("127.0.0.1"),
                           (setup & 0x80) ? QStringLiteral("Ion") : QString());
        w->session.ClSockConnecting();
        QCoreApplication::processEvents();  // the server's name: none
        if (start != 0) {                   // the server's accept byte has come
            w->conn.in.append('\x01');
            Read();
        }
    }
    if (start == 3 || start == 4) {  // placed and committed, as the player would
        Play(5, [] { return uint8_t(0); });
        Play(4, [] { return uint8_t(0); });
    }
    w->host.Settle();
    CheckSteadyState();

    for (int guard = 0; !w->feed.mainEmpty() && guard < 100000; ++guard) {
        const uint8_t op = w->feed.next();
        if (op < 0xA0) {
            for (int n = op % 40 + 1; n > 0 && !w->feed.mainEmpty(); --n)
                w->conn.in.append(static_cast<char>(w->feed.next()));
            Read();
            if (S().Connected() && !w->conn.closed) {
                // Only the start of one message may be left waiting.
                const Reader& r = MatchTestAccess::reader(m);
                const qint64 need = r.RxType >= 2 ? r.RxLen : 2;
                Check(w->conn.bytesAvailable() < std::max<qint64>(need, 1));
            }
        } else {
            Play(op - 0xA0, MainArg);
        }
        w->host.Settle();
        CheckSteadyState();
    }
    return 0;
}
