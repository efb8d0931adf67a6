// A copy that has played a network match connects again: giving up the new attempt
// before the server answers ends that attempt, whatever the last match left behind.
#include <QTcpServer>

#include "netgame_fixture.h"

namespace korvalis::testing {
namespace {

TEST_F(NetGameTest, CancelledConnectAfterAMatchLeavesNothingOpen) {
    for (bool wasClient : {true, false}) {
        SCOPED_TRACE(wasClient ? "the last match as client" : "the last match as server");
        Copy& a = copy();
        Copy& b = copy();
        connectPair(a, b);
        Copy& again = wasClient ? b : a;
        Copy& other = wasClient ? a : b;
        again.main().MDeconectareClick();
        ASSERT_TRUE(SpinUntil([&] { return !other.match().Connected; }));

        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        again.main().MConectareClick();
        TConSF& d = again.con();
        d.TBInt->click();
        d.EIp->setText("127.0.0.1");
        d.EPort->setText(QString::number(probe.serverPort()));
        d.BStCon->click();
        d.BRen->click();  // before the connection is made
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(again.net().IsClientActive());
        SpinFor(200);
        EXPECT_FALSE(again.match().ConnectPending);
        EXPECT_FALSE(again.net().IsClientActive());
        copies_.clear();
    }
}

}  // namespace
}  // namespace korvalis::testing
