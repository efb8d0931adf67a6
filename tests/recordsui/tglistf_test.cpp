// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "match/match.h"
#include "records/games_file.h"
#include "records_rig.h"
#include "support/active_window.h"
#include "support/match_access.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"

namespace korvalis {
namespace {

using testing::Arrange;
using testing::FlowSteps;
using testing::RecordsRig;

// Builds a record as the file would hold it, with names as raw bytes. The shot count is stored in
// one byte, so values above 255 would wrap.
GameRecord Game(const QByteArray& player, const QByteArray& opponent, bool won, int bombs) {
    GameRecord r;
    r.PlayerName = player;
    r.OpponentName = opponent;
    r.Won = won;
    r.Bombs = static_cast<uint8_t>(bombs);
    r.EndTime = 46374.75;
    return r;
}

// Encodes n games back to back. The first two are won and game i has 30 + i shots, so Records(5)
// holds two wins and its last game is a lost one with 34 shots.
QByteArray Records(int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += EncodeGameRecord(Game("Ana", "Dan", i < 2, 30 + i));
    return out;
}

QStringList Row(GamesListWindow& f, int row) {
    f.LoadGames();
    QStringList out;
    for (int c = 0; c < 6; ++c) {
        const QModelIndex at = f.SGgl->model()->index(row, c);
        out << (at.isValid() ? at.data().toString() : "?");
    }
    return out;
}

// A started program whose main window has been shown.
struct ListRig : RecordsRig {
    MainWindow& Show() {
        Start();
        program->main().show();
        return program->main();
    }
    GamesListWindow& list() { return program->glistf(); }
    Match& match() { return program->match(); }
    // The match's own recording of a finished game.
    void Finish(bool vsComputer, const QString& peer, bool won, int bombs, int difficulty = 3) {
        Match& m = match();
        Arrange(m).OwnNick = "Ana";
        Arrange(m).PeerNick = peer;
        Arrange(m).VsComputer = vsComputer;
        Arrange(m).Difficulty = static_cast<uint8_t>(difficulty);
        Arrange(m).PlayerWon = won;
        Arrange(m).ShotsFired = static_cast<uint8_t>(bombs);
        FlowSteps(m).RecordGame();
    }
};

TEST(GamesListWindow, HeaderAndLayoutAtBothSizes) {
    ListRig rig;
    rig.Show();
    GamesListWindow& f = rig.list();
    EXPECT_EQ(f.windowTitle(), "Lista de Jocuri");
    EXPECT_EQ(f.size(), QSize(489, 353));
    const QStringList header{"  #",      "Nume (nick)", "Adversar",
                             "Victorie", "Lovituri",    "Data si Ora"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(f.SGgl->model()->headerData(c, Qt::Horizontal).toString(), header[c]);
    EXPECT_EQ(f.LTjc->text(), "Castigate :");
    EXPECT_EQ(f.GameCount(), 0);
    EXPECT_TRUE(f.ETjc->text().isEmpty());

    struct Size {
        bool enlarged;
        int rowHeight;
        std::vector<int> widths;
    };
    const Size sizes[] = {{false, 16, {30, 110, 110, 40, 40, 115}},
                          {true, 24, {45, 165, 165, 60, 60, 172}}};
    rig.Finish(false, "Dan", true, 17);
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.enlarged);
        if (rig.program->main().isChecked("MRF") != s.enlarged) rig.program->main().MRFClick();
        f.show();
        EXPECT_FALSE(rig.program->main().isEnabled());
        EXPECT_EQ(f.SGgl->rowHeight(0), s.rowHeight);
        EXPECT_EQ(f.SGgl->horizontalHeader()->height(), s.rowHeight);
        for (int c = 0; c < 6; ++c) EXPECT_EQ(f.SGgl->columnWidth(c), s.widths[c]) << c;
        QTest::mouseClick(f.BInc, Qt::LeftButton);
        testing::ScriptedHost::SettleAll();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(rig.program->main().isEnabled());
    }
}

TEST(GamesListWindow, ALostGameAgainstTheComputerAtDifficulty5) {
    ListRig rig;
    rig.host.clock = QDateTime(QDate(2026, 12, 18), QTime(18, 0, 5));
    rig.Show();
    rig.Finish(true, "Calculator", false, 37, 5);
    GamesListWindow& f = rig.list();
    ASSERT_EQ(f.GameCount(), 1);
    const QLocale l = QLocale::system();
    const QStringList row = Row(f, 0);
    EXPECT_EQ(row.mid(0, 5), (QStringList{"1", "Ana", "Calculator (5)", "   NU", "   37"}));
    EXPECT_TRUE(
        row[5].startsWith(" " + l.toString(QDate(2026, 12, 18), QLocale::ShortFormat) + " - "))
        << row[5].toStdString();
    EXPECT_TRUE(row[5].contains("05")) << row[5].toStdString();
    EXPECT_EQ(f.WinCount, 0);
    EXPECT_EQ(f.ETjc->text(), " 0");
    // The file holds the same game.
    const LoadedGames file = ReadGamesFile(rig.dir());
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].OpponentName, "Calculator (5)");
    EXPECT_EQ(DaysToDateTime(file.records[0].EndTime), rig.host.clock);
}

TEST(GamesListWindow, AWonNetworkGameRaisesTheWinCount) {
    ListRig rig;
    rig.Write("Brevo.gls", Records(3));  // two of them won
    rig.Show();
    GamesListWindow& f = rig.list();
    EXPECT_EQ(f.GameCount(), 3);
    EXPECT_EQ(f.ETjc->text(), " 2");
    rig.Finish(false, "Dan", true, 22);
    EXPECT_EQ(Row(f, 3).mid(0, 5), (QStringList{"4", "Ana", "Dan", "   DA", "   22"}));
    EXPECT_EQ(f.WinCount, 3);
    EXPECT_EQ(f.ETjc->text(), " 3");
}

TEST(GamesListWindow, FiveGamesAndAnIncompleteTail) {
    ListRig rig;
    rig.Write("Brevo.gls", Records(5) + QByteArray(37, '\x7f'));
    rig.Show();
    GamesListWindow& f = rig.list();
    f.LoadGames();  // the list is read once only
    ASSERT_EQ(f.GameCount(), 5);
    EXPECT_EQ(Row(f, 4).mid(0, 5), (QStringList{"5", "Ana", "Dan", "   NU", "   34"}));
    rig.Finish(false, "Eva", false, 50);
    EXPECT_EQ(Row(f, 5)[0], "6");
    const QByteArray bytes = rig.Read("Brevo.gls");
    ASSERT_EQ(bytes.size(), 720);
    EXPECT_EQ(bytes.left(600), Records(5));
    EXPECT_EQ(DecodeGameRecord(bytes, 600).OpponentName, "Eva");
}

TEST(GamesListWindow, OnlyTheLowerCaseFileIsReadAndAppendedTo) {
    ListRig rig;
    rig.Write("brevo.gls", Records(2));
    rig.Show();
    EXPECT_EQ(rig.list().GameCount(), 2);
    rig.Finish(false, "Dan", true, 20);
    EXPECT_EQ(rig.Files(), QStringList{"brevo.gls"});
    EXPECT_EQ(rig.Read("brevo.gls").size(), 360);
}

TEST(GamesListWindow, LongNamesAreCutTo50AndTheSelectedCellShowsWhole) {
    ListRig rig;
    rig.Show();
    const QString longName = QString(60, 'h');
    rig.Finish(false, longName, true, 9);
    GamesListWindow& f = rig.list();
    EXPECT_EQ(Row(f, 0)[2], QString(50, 'h'));
    EXPECT_EQ(ReadGamesFile(rig.dir()).records[0].OpponentName, QByteArray(50, 'h'));
    f.show();
    f.SGgl->setCurrentIndex(f.SGgl->model()->index(0, 5));
    EXPECT_EQ(f.LFull->text(), Row(f, 0)[5]);
    f.SGgl->setCurrentIndex(f.SGgl->model()->index(0, 2));
    EXPECT_EQ(f.LFull->text(), QString(50, 'h'));
    EXPECT_EQ(f.LFull->textFormat(), Qt::PlainText);
}

TEST(GamesListWindow, NamesFromTheFileShowAsPlainText) {
    ListRig rig;
    rig.Write("Brevo.gls", EncodeGameRecord(Game("<b>x</b>\n\x01", "\xe2\xee", false, 3)));
    rig.Show();
    const QStringList row = Row(rig.list(), 0);
    EXPECT_EQ(row[1], "<b>x</b>  ");
    EXPECT_EQ(row[2],
              QString::fromUtf8("\xc3\xa2\xc3\xae"));  // Windows-1250 a-circumflex, i-circumflex
}

TEST(GamesListWindow, AnsweringNoToTheResetChangesNothing) {
    ListRig rig;
    rig.Write("Brevo.gls", Records(3));
    rig.Show();
    GamesListWindow& f = rig.list();
    f.show();
    rig.player.clear();
    rig.host.answer(Answer::No);
    QTest::mouseClick(f.BRes, Qt::LeftButton);
    testing::ScriptedHost::SettleAll();
    ASSERT_EQ(rig.host.asked.size(), 1u);
    const MessageBox& box = rig.host.asked[0];
    EXPECT_EQ(box.text, "Suntei sigur ca vreti sa stergeti toate jocurile din lista ?");
    EXPECT_EQ(box.caption, "Resetare");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.owner, "TGListF");
    EXPECT_EQ(rig.player.cues(), (std::vector<int>{111, 110}));
    EXPECT_EQ(f.GameCount(), 3);
    EXPECT_EQ(f.ETjc->text(), " 2");
    EXPECT_EQ(rig.Read("Brevo.gls"), Records(3));
}

TEST(GamesListWindow, AnsweringYesDeletesTheFileAndEmptiesTheList) {
    ListRig rig;
    rig.Write("Brevo.gls", Records(3));
    rig.Show();
    GamesListWindow& f = rig.list();
    f.show();
    rig.player.clear();
    rig.host.answer(Answer::Yes);
    QTest::mouseClick(f.BRes, Qt::LeftButton);
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(rig.player.cues(), (std::vector<int>{111, 111}));
    EXPECT_EQ(f.GameCount(), 0);
    EXPECT_EQ(f.WinCount, 0);
    EXPECT_TRUE(f.ETjc->text().isEmpty());
    EXPECT_TRUE(rig.Files().isEmpty());
    EXPECT_TRUE(f.isVisible());

    // A reset with no file is no error; the next game starts the file again at 1.
    rig.host.answer(Answer::Yes);
    QTest::mouseClick(f.BRes, Qt::LeftButton);
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(rig.host.asked.size(), 2u);
    rig.Finish(false, "Dan", false, 40);
    EXPECT_EQ(Row(f, 0)[0], "1");
    EXPECT_EQ(rig.Read("Brevo.gls").size(), 120);
}

// The list observes the games log: a game the log records shows once, whether the
// list had read the file before or reads it only now, when the game is in it already.
TEST(GamesListWindow, AGameTheLogRecordsShowsOnce) {
    for (const bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "read before" : "read at the game");
        ListRig rig;
        rig.Write("Brevo.gls", Records(2));
        rig.Show();
        if (readBefore) {
            EXPECT_EQ(rig.list().GameCount(), 2);
        }
        rig.program->games().Record(Game("Ana", "Ion", true, 40));
        GamesListWindow& f = rig.list();
        ASSERT_EQ(f.GameCount(), 3);
        EXPECT_EQ(Row(f, 2)[2], "Ion");
        EXPECT_EQ(rig.Read("Brevo.gls").size(), 3 * 120);
        EXPECT_EQ(f.ETjc->text(), " 3");
    }
}

TEST(GamesListWindow, AGamesFileThatCannotBeWrittenIsToldOnce) {
    ListRig rig;
    ASSERT_TRUE(rig.dir().mkdir("Brevo.gls"));  // neither readable nor writable as a file
    rig.Show();
    GamesListWindow& f = rig.list();
    EXPECT_EQ(f.GameCount(), 0);
    EXPECT_TRUE(rig.host.asked.empty());
    rig.Finish(false, "Dan", true, 20);
    rig.Finish(false, "Dan", false, 21);
    EXPECT_EQ(f.GameCount(), 2);  // the games still show for this run
    ASSERT_EQ(rig.host.asked.size(), 1u);
    EXPECT_EQ(rig.host.asked[0].icon, Icon::Warning);
    EXPECT_EQ(rig.host.asked[0].buttons, Buttons::Ok);
    EXPECT_TRUE(rig.host.asked[0].text.startsWith("Jocul nu a putut fi salvat"));

    // Once the file can be written again, a later failure is told again.
    ASSERT_TRUE(rig.dir().rmdir("Brevo.gls"));
    rig.Finish(false, "Dan", true, 22);
    EXPECT_EQ(rig.Read("Brevo.gls").size(), 120);
    ASSERT_TRUE(QFile::remove(rig.path("Brevo.gls")));
    ASSERT_TRUE(rig.dir().mkdir("Brevo.gls"));
    rig.Finish(false, "Dan", true, 23);
    EXPECT_EQ(rig.host.asked.size(), 2u);
}

TEST(GamesListWindow, HelpOpensItsTopicAndPlaysCue129) {
    ListRig rig;
    rig.Show();
    rig.list().show();
    rig.player.clear();
    QTest::mouseClick(rig.list().BHelp, Qt::LeftButton);
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(rig.player.cues(), std::vector<int>{129});
}

// The line under the games list shows the cell the player selects, never one of the
// number column, which is a fixed column like the header.
TEST(GamesListWindow, TheFullTextLineStaysEmptyUntilAGameCellIsChosen) {
    testing::RecordsRig rig;
    GameRecord r;
    r.PlayerName = "Ana";
    r.OpponentName = "Dan";
    r.EndTime = 46374.75;
    rig.Write("Brevo.gls", EncodeGameRecord(r) + EncodeGameRecord(r));
    rig.Start();
    rig.program->main().show();
    GamesListWindow& f = rig.program->glistf();
    f.show();
    ASSERT_TRUE(testing::ActivateAndWait(&f));
    f.SGgl->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.LFull->text(), "");

    auto click = [&](int row, int column) {
        const QRect cell = f.SGgl->visualRect(f.SGgl->model()->index(row, column));
        QTest::mouseClick(f.SGgl->viewport(), Qt::LeftButton, {}, cell.center());
        testing::ScriptedHost::SettleAll();
    };
    click(1, 0);
    EXPECT_EQ(f.LFull->text(), "");
    click(1, 2);
    EXPECT_EQ(f.LFull->text(), "Dan");
    click(0, 0);
    EXPECT_EQ(f.LFull->text(), "Dan");
    QTest::keyClick(f.SGgl, Qt::Key_Left);  // to the player's name, not into the number column
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(f.LFull->text(), "Ana");
    QTest::keyClick(f.SGgl, Qt::Key_Left);
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(f.LFull->text(), "Ana");
}

// The program's start does not read the games list: what the file holds when the list
// is first needed (shown, or a game added) is what the list shows.
TEST(GamesListWindow, TheListIsReadWhenFirstNeededNotAtTheStart) {
    struct Case {
        const char* what;
        std::function<void(ListRig&)> need;
        int rows;
    };
    const Case cases[] = {
        {"shown", [](ListRig& rig) { rig.list().show(); }, 2},
        {"a game added", [](ListRig& rig) { rig.Finish(false, "Dan", true, 20); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListRig rig;
        rig.Write("Brevo.gls", Records(5));
        rig.Show();
        // Changed after the start, before the list is needed.
        rig.Write("Brevo.gls", Records(2));
        c.need(rig);
        EXPECT_EQ(rig.list().GameCount(), c.rows);
        EXPECT_EQ(Row(rig.list(), c.rows - 1)[0], QString::number(c.rows));
    }
}

// A hundred thousand games: every one is in the grid, the last one's row reads as it
// should and can be scrolled to and chosen, and the next game comes after it.
TEST(GamesListWindow, AHundredThousandGamesStayUsable) {
    constexpr int kGames = 100000;
    ListRig rig;
    QByteArray bytes;
    bytes.reserve(kGames * GameRecordSize);
    for (int i = 0; i < kGames; ++i)
        bytes +=
            EncodeGameRecord(Game("Ana", "Dan" + QByteArray::number(i % 7), i % 3 == 0, i % 90));
    rig.Write("Brevo.gls", bytes);
    rig.Show();
    GamesListWindow& f = rig.list();
    f.show();
    ASSERT_EQ(f.GameCount(), kGames);
    EXPECT_EQ(f.ETjc->text(), " " + QString::number((kGames + 2) / 3));
    EXPECT_EQ(Row(f, kGames - 1).mid(0, 5),
              (QStringList{"100000", "Ana", "Dan" + QString::number((kGames - 1) % 7), "   DA",
                           "   " + QString::number((kGames - 1) % 90)}));
    const QModelIndex last = f.SGgl->model()->index(kGames - 1, 2);
    f.SGgl->scrollTo(last);
    f.SGgl->setCurrentIndex(last);
    EXPECT_TRUE(f.SGgl->viewport()->rect().intersects(f.SGgl->visualRect(last)));
    EXPECT_EQ(f.LFull->text(), "Dan" + QString::number((kGames - 1) % 7));
    rig.Finish(false, "Ion", true, 12);
    EXPECT_EQ(Row(f, kGames)[0], "100001");
    EXPECT_EQ(rig.Read("Brevo.gls").size(), (kGames + 1) * GameRecordSize);
}

// The most memory the process has held so far, in bytes.
qint64 PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// A games list of a hundred gigabytes (a sparse file: no disk is used) opens in the
// memory of a few blocks: the newest million games are listed and numbered by their
// place in the file, the player is told that the older ones are not shown, the file
// is not changed, and the next game goes after its last record.
TEST(GamesListWindow, AHugeFileOpensInBoundedMemoryAndSaysWhatIsNotListed) {
    constexpr qint64 kSize = 100LL << 30;
    constexpr qint64 kGames = kSize / GameRecordSize;  // 894784853, and a tail of 40
    ListRig rig;
    {
        QFile f(rig.path("Brevo.gls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!f.resize(kSize)) GTEST_SKIP() << "no sparse file of 100 GB here";
        // The newest game is a real one.
        ASSERT_TRUE(f.seek((kGames - 1) * GameRecordSize));
        f.write(EncodeGameRecord(Game("Ana", "Dan", true, 33)));
    }
    const qint64 peakBefore = PeakResidentBytes();
    rig.Show();
    GamesListWindow& f = rig.list();
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.GameCount(), GamesModel::kMaxListedGames);
    EXPECT_LT(f.games->HeldBytes(), 1 << 20);
    EXPECT_LT(PeakResidentBytes() - peakBefore, qint64(64) << 20);
    ASSERT_EQ(rig.host.asked.size(), 1u);
    EXPECT_EQ(rig.host.asked[0].text,
              "Fisierul Brevo.gls are 894784853 jocuri, prea multe pentru a fi aratate toate: "
              "lista arata ultimele 1000000. Fisierul ramane intreg, iar jocurile noi se adauga "
              "la sfarsitul lui.");
    EXPECT_EQ(rig.host.asked[0].owner, "TGListF");
    EXPECT_EQ(Row(f, 0)[0], QString::number(kGames - GamesModel::kMaxListedGames + 1));
    EXPECT_EQ(Row(f, GamesModel::kMaxListedGames - 1).mid(0, 5),
              (QStringList{QString::number(kGames), "Ana", "Dan", "   DA", "   33"}));
    EXPECT_EQ(f.ETjc->text(), " 1");
    // The numbers show whole: their column grows for them.
    EXPECT_GT(f.SGgl->columnWidth(0),
              f.SGgl->fontMetrics().horizontalAdvance(QString::number(kGames)));

    rig.Finish(false, "Ion", false, 12);
    EXPECT_EQ(Row(f, GamesModel::kMaxListedGames).mid(0, 3),
              (QStringList{QString::number(kGames + 1), "Ana", "Ion"}));
    EXPECT_EQ(QFileInfo(rig.path("Brevo.gls")).size(), (kGames + 1) * GameRecordSize);
    QFile file(rig.path("Brevo.gls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.seek((kGames - 1) * GameRecordSize));
    EXPECT_EQ(file.read(GameRecordSize), EncodeGameRecord(Game("Ana", "Dan", true, 33)));
    EXPECT_EQ(DecodeGameRecord(file.read(GameRecordSize)).OpponentName, "Ion");

    // Shown again, the window does not tell it twice.
    f.hide();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(rig.host.asked.size(), 1u);
}

}  // namespace
}  // namespace korvalis
