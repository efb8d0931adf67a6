// The line under the games list shows the cell the player selects, never one of the
// number column, which is a fixed column like the header.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "records/games_file.h"
#include "records_rig.h"
#include "ui/tglistf.h"
#include "ui/tmainf.h"

namespace korvalis {
namespace {

TEST(TGListF, TheFullTextLineStaysEmptyUntilAGameCellIsChosen) {
    testing::RecordsRig rig;
    GameRecord r;
    r.PlayerName = "Ana";
    r.OpponentName = "Dan";
    r.EndTime = 46374.75;
    rig.Write("Brevo.gls", EncodeGameRecord(r) + EncodeGameRecord(r));
    rig.Start();
    rig.program->main().show();
    TGListF& f = rig.program->glistf();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SGgl->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.LFull->text(), "");

    auto click = [&](int row, int column) {
        const QRect cell = f.SGgl->visualRect(f.SGgl->model()->index(row, column));
        QTest::mouseClick(f.SGgl->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(1, 0);
    EXPECT_EQ(f.LFull->text(), "");
    click(1, 2);
    EXPECT_EQ(f.LFull->text(), "Dan");
    click(0, 0);
    EXPECT_EQ(f.LFull->text(), "Dan");
    QTest::keyClick(f.SGgl, Qt::Key_Left);  // to the player's name, not into the number column
    EXPECT_EQ(f.LFull->text(), "Ana");
    QTest::keyClick(f.SGgl, Qt::Key_Left);
    EXPECT_EQ(f.LFull->text(), "Ana");
}

}  // namespace
}  // namespace korvalis
