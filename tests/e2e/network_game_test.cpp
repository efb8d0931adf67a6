// Two whole copies of the program in one process, over loopback, set up through the
// real dialogs: a server, a client calling it by host name, the accept, a chat, a
// game to its end, "Continua" on both sides, a second game and "Renunta"; then a
// second connection by IP address and a third game. Both copies' games lists agree
// game by game: one win and one loss, the names the other way round.
#include <QElapsedTimer>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QThread>
#include <functional>

#include "e2e_fixture.h"
#include "records/games_file.h"
#include "ui/tconsf.h"
#include "ui/tcservf.h"
#include "ui/tglistf.h"

namespace korvalis::testing {
namespace {

// Lets real events run until cond holds or timeoutMs has passed; returns cond().
bool SpinUntil(const std::function<bool()>& cond, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!cond()) QThread::msleep(1);
    }
    return cond();
}

// A port nobody listens on just now.
int FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0)) return 0;
    return probe.serverPort();
}

// Replaces an edit's text by typing.
void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

struct Copy {
    Copy() {
        host.processRealEvents = true;  // the sockets' notifications run at every pump
        program = std::make_unique<Program>(host, player);
        program->start();
        main().show();
        QApplication::processEvents();
    }
    TMainf& main() { return program->main(); }
    Match& match() { return main().match(); }
    Hands hands() { return Hands{main()}; }
    bool placing() {
        return match().Connected && main().GLoc->isEnabled() && !match().OwnCommitted &&
               match().OwnBoard.PlaneCount == 0 && main().isEnabled();
    }
    bool myTurn() { return main().BBomb->isEnabled() && main().BBomb->isVisible(); }
    bool choosing() {
        return match().GameFinished && !match().GameOverRunning && main().BCont->isVisible() &&
               main().BCont->isEnabled();
    }
    bool idle() {
        return !match().Connected && !main().GLoc->isEnabled() && !main().GAdv->isEnabled() &&
               main().isEnabled();
    }
    QString lastChatLine() { return main().MChat->toPlainText().split('\n').last(); }
    int asked(const QString& text) const {
        int n = 0;
        for (const MessageBox& b : host.asked) n += b.text == text;
        return n;
    }
    QStringList row(int r) {
        QStringList texts;
        for (int c = 0; c < 5; ++c) texts << main().GListF->SGgl->item(r, c)->text();
        return texts;
    }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;
};

class NetworkGame : public InTempDir {
protected:
    // "C&reare Server": port and name typed, "Creaza".
    void createServer(int port) {
        server.hands().menu(Qt::Key_J, Qt::Key_R);
        TCServF& d = *server.main().CServF;
        ASSERT_TRUE(d.isVisible());
        Type(d.EPort, QString::number(port));
        Type(d.ENick, "Ana");
        QTest::mouseClick(d.BWayt, Qt::LeftButton);
        ASSERT_TRUE(SpinUntil([&] { return d.Status().startsWith("Asteapta"); }))
            << d.Status().toStdString();
    }
    // "C&onectare la Server": by host name or by address, then "Conectare".
    void connectClient(int port, bool byAddress) {
        client.hands().menu(Qt::Key_J, Qt::Key_O);
        TConSF& d = *client.main().ConSF;
        ASSERT_TRUE(d.isVisible());
        QTest::mouseClick(byAddress ? d.TBInt : d.TBRet, Qt::LeftButton);
        if (byAddress) {
            Type(d.EIp, "127.0.0.1");
        } else {
            Type(d.EUser, "localhost");
        }
        Type(d.EPort, QString::number(port));
        Type(d.ENick, "Ion");
        QTest::mouseClick(d.BStCon, Qt::LeftButton);
    }
    // The server's "Accepta" once the client is through; both copies start placing.
    void accept(bool byAddress) {
        TCServF& s = *server.main().CServF;
        ASSERT_TRUE(SpinUntil([&] { return s.Status().startsWith("Accesare"); }));
        const QString q = "\"";
        ASSERT_TRUE(SpinUntil([&] { return client.match().ConnectPending; }));
        EXPECT_EQ(client.main().ConSF->Status(),
                  "Conectare ( User: " + q + (byAddress ? "" : "localhost") + q + " )");
        QTest::mouseClick(s.BAcc, Qt::LeftButton);
        ASSERT_TRUE(SpinUntil([&] { return server.placing() && client.placing(); }));
        ASSERT_TRUE(SpinUntil([&] { return server.match().PeerNick == "Ion"; }));
        EXPECT_EQ(client.match().PeerNick, "Ana");
        EXPECT_FALSE(s.isVisible());
        EXPECT_FALSE(client.main().ConSF->isVisible());
    }
    // Both fleets placed with the mouse and committed; one side bombs first.
    void placeBoth() {
        for (Copy* c : {&server, &client}) {
            Hands h = c->hands();
            for (const PlaneSpot& p : kPlayerFleet) h.place(p);
            QTest::mouseClick(c->main().Binc, Qt::LeftButton);
        }
        ASSERT_TRUE(SpinUntil([&] {
            return server.main().GAdv->isEnabled() && client.main().GAdv->isEnabled() &&
                   server.myTurn() != client.myTurn();
        }));
    }
    // Turns in order until the winner has shot down the loser's three aircraft; the
    // loser bombs only water. Both copies end up offering "Continua".
    void playOut(Copy& winner, Copy& loser) {
        std::vector<CellPos> cockpits;
        for (const PlaneSpot& p : loser.match().OwnBoard.Planes) cockpits.push_back(p.cell());
        const std::vector<CellPos> water = Water(winner.match().OwnBoard);
        size_t hit = 0, miss = 0;
        while (!winner.match().GameFinished) {
            ASSERT_TRUE(SpinUntil([&] { return winner.myTurn() || loser.myTurn(); }));
            const bool winnersTurn = winner.myTurn();
            Copy& target = winnersTurn ? loser : winner;
            const size_t before = target.match().OwnBoard.Shots.size();
            (winnersTurn ? winner : loser)
                .hands()
                .bomb(winnersTurn ? cockpits.at(hit++) : water.at(miss++));
            // The last bomb ends the game, whose show clears the board.
            ASSERT_TRUE(SpinUntil([&] {
                return target.match().OwnBoard.Shots.size() > before || target.match().GameFinished;
            }));
        }
        ASSERT_TRUE(SpinUntil([&] { return winner.choosing() && loser.choosing(); }));
        EXPECT_TRUE(winner.match().PlayerWon);
        EXPECT_FALSE(loser.match().PlayerWon);
        bombs.push_back({winner.match().ShotsFired, loser.match().ShotsFired});
    }
    void expectRows(int game, bool serverWon) {
        SCOPED_TRACE(game);
        const auto [w, l] = bombs.at(static_cast<size_t>(game));
        const QString number = QString::number(game + 1);
        const auto shot = [](int n) { return "   " + QString::number(n); };
        EXPECT_EQ(server.row(game), QStringList({number, "Ana", "Ion", serverWon ? "   DA" : "   NU",
                                                 shot(serverWon ? w : l)}));
        EXPECT_EQ(client.row(game), QStringList({number, "Ion", "Ana", serverWon ? "   NU" : "   DA",
                                                 shot(serverWon ? l : w)}));
    }

    void SetUp() override {
        InTempDir::SetUp();
        // The pointer finds the topmost window under it: the two copies sit side by
        // side, not one over the other.
        client.main().move(server.main().frameGeometry().right() + 40, server.main().y());
        QApplication::processEvents();
    }

    Copy server;
    Copy client;
    std::vector<std::pair<int, int>> bombs;  // per game: the winner's and the loser's
};

TEST_F(NetworkGame, ByHostNameTwoGamesThenByAddressAThird) {
    const int port = FreePort();
    ASSERT_NE(port, 0);
    createServer(port);
    connectClient(port, false);
    accept(false);

    // A chat line each way while placing.
    QTest::keyClicks(client.main().EChat, "salut Ana");
    QTest::keyClick(client.main().EChat, Qt::Key_Return);
    EXPECT_EQ(client.lastChatLine(), "<Ion> salut Ana");
    ASSERT_TRUE(SpinUntil([&] { return server.lastChatLine() == "<Ion> salut Ana"; }));
    EXPECT_TRUE(server.main().BChat->font().bold());
    QTest::mouseClick(server.main().BChat, Qt::LeftButton);
    EXPECT_EQ(server.main().BChat->text(), "Ascunde Chatul");
    QTest::keyClicks(server.main().EChat, "noroc");
    QTest::keyClick(server.main().EChat, Qt::Key_Return);
    ASSERT_TRUE(SpinUntil([&] { return client.lastChatLine() == "<Ana> noroc"; }));

    // The first game: the server wins. "Continua" on both sides starts the second.
    placeBoth();
    playOut(server, client);
    ASSERT_EQ(server.main().GListF->SGgl->rowCount(), 1);
    ASSERT_EQ(client.main().GListF->SGgl->rowCount(), 1);
    expectRows(0, true);
    QTest::mouseClick(client.main().BCont, Qt::LeftButton);
    EXPECT_FALSE(client.main().BCont->isEnabled());  // waits for the other side
    QTest::mouseClick(server.main().BCont, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([&] { return server.placing() && client.placing(); }));

    // The second game: the client wins; the server's player gives up.
    placeBoth();
    playOut(client, server);
    expectRows(1, false);
    QTest::mouseClick(server.main().BRen, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([&] { return client.asked("Adversarul a renutat") == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return server.idle() && client.idle(); }));
    EXPECT_EQ(server.asked("Conexiune Intrerupta") + client.asked("Conexiune Intrerupta"), 0);

    // Again, calling by address this time; the server wins the third game, and the
    // client's player gives up.
    createServer(port);
    connectClient(port, true);
    accept(true);
    placeBoth();
    playOut(server, client);
    QTest::mouseClick(client.main().BRen, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([&] { return server.asked("Adversarul a renutat") == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return server.idle() && client.idle(); }));

    // The two lists, game by game; the server has won two.
    ASSERT_EQ(server.main().GListF->SGgl->rowCount(), 3);
    ASSERT_EQ(client.main().GListF->SGgl->rowCount(), 3);
    expectRows(0, true);
    expectRows(1, false);
    expectRows(2, true);
    EXPECT_EQ(server.main().GListF->ETjc->text(), " 2");
    EXPECT_EQ(client.main().GListF->ETjc->text(), " 1");
    // Both copies write to the one file of this directory: six records, in the order
    // the games ended on either side, three wins.
    const LoadedGames file = ReadGamesFile(QDir(dir.path()));
    ASSERT_EQ(file.records.size(), 6u);
    EXPECT_EQ(std::count_if(file.records.begin(), file.records.end(),
                            [](const GameRecord& r) { return r.Won; }),
              3);
}

}  // namespace
}  // namespace korvalis::testing
