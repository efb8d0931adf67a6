// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board image on screen: its picture stretched, and the mouse handed on in
// widget pixels, a left click before the release that ends it.
#include "ui/board_view.h"

#include <QMouseEvent>
#include <QTest>

#include "match/match.h"
#include "sound/cues.h"
#include "support/match_access.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

struct Recorded {
    QStringList log;
    void attach(BoardView& v) {
        v.onMove = [this](int x, int y) { log << QString("move %1,%2").arg(x).arg(y); };
        v.onPress = [this](bool r, int x, int y) {
            log << QString("press %1 %2,%3").arg(r ? "R" : "L").arg(x).arg(y);
        };
        v.onClick = [this] { log << "click"; };
        v.onRelease = [this](bool r, int x, int y) {
            log << QString("release %1 %2,%3").arg(r ? "R" : "L").arg(x).arg(y);
        };
    }
};

// A double click sent to the board as Qt hands it on (press, release, the second press
// and the double click, release) or, where the second press comes as the double click
// alone, without that press.
void DoubleClick(QWidget* w, Qt::MouseButton b, QPoint p, bool secondPress = true) {
    std::vector<QEvent::Type> types{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (secondPress) types.push_back(QEvent::MouseButtonPress);
    types.insert(types.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    for (QEvent::Type t : types) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : b;
        QMouseEvent e(t, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A double click through the window system, timed as one, so that Qt makes it.
void PlatformDoubleClick(QWidget* w, Qt::MouseButton b, QPoint p) {
    QTest::mouseDClick(w->window()->windowHandle(), b, {}, w->mapTo(w->window(), p));
    ScriptedHost::SettleAll();
}

TEST(BoardView, HandsOnMouseEventsInWidgetPixels) {
    struct Case {
        const char* what;
        std::function<void(BoardView&)> act;
        QStringList want;
        Qt::MouseButtons once = Qt::NoButton;  // the board's doubleClickOnce
    };
    const std::vector<Case> cases{
        {"move", [](BoardView& v) { QTest::mouseMove(&v, QPoint(31, 47)); }, {"move 31,47"}},
        {"left click",
         [](BoardView& v) { QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(100, 200)); },
         {"press L 100,200", "click", "release L 100,200"}},
        {"right click",
         [](BoardView& v) { QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(5, 6)); },
         {"press R 5,6", "release R 5,6"}},
        {"left press, released outside",
         [](BoardView& v) {
             QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(10, 10));
             QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(300, 10));
             ScriptedHost::SettleAll();
         },
         {"press L 10,10", "release L 300,10"}},
        // Every press of a double click acts, unless the board counts the button's
        // double click once (a painted guess would be painted and unpainted).
        {"left double-click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::LeftButton, {40, 50});
         },
         {"press L 40,50", "click", "release L 40,50", "press L 40,50", "click",
          "release L 40,50"}},
        {"left double-click counted once",
         [](BoardView& v) {
             DoubleClick(&v, Qt::LeftButton, {40, 50});
         },
         {"press L 40,50", "click", "release L 40,50", "press L 40,50"},
         Qt::LeftButton},
        {"left double-click counted once, second press as the double click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::LeftButton, {40, 50}, false);
         },
         {"press L 40,50", "click", "release L 40,50"},
         Qt::LeftButton},
        {"right double-click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::RightButton, {7, 8});
         },
         {"press R 7,8", "release R 7,8", "press R 7,8", "release R 7,8"},
         Qt::LeftButton},
        {"right double-click, second press as the double click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::RightButton, {7, 8}, false);
         },
         {"press R 7,8", "release R 7,8", "press R 7,8", "release R 7,8"}},
        {"a click after a double-click counted once counts again",
         [](BoardView& v) {
             DoubleClick(&v, Qt::LeftButton, {7, 8});
             QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(9, 9));
             ScriptedHost::SettleAll();
         },
         {"press L 7,8", "click", "release L 7,8", "press L 7,8", "press L 9,9", "click",
          "release L 9,9"},
         Qt::LeftButton},
    };
    BoardImage image(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardView view(image);
        view.doubleClickOnce = c.once;
        view.resize(220, 220);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        Recorded rec;
        rec.attach(view);
        c.act(view);
        // A click may bring a move with it on some platforms; the order of the rest holds.
        rec.log.removeIf(
            [&](const QString& s) { return s.startsWith("move") && c.want.first() != s; });
        EXPECT_EQ(rec.log.join(" | "), c.want.join(" | "));
    }
}

TEST(BoardView, StretchesItsPictureAndRepaintsWhenTold) {
    BoardImage image(false);
    image.image.fill(Qt::red);
    {
        BoardView view(image);
        view.resize(330, 330);
        EXPECT_TRUE(static_cast<bool>(image.changed));
        const QImage shown = view.grab().toImage();
        EXPECT_EQ(shown.size(), QSize(330, 330));
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(329, 329), QColor(Qt::red));
        image.image.fill(Qt::blue);
        image.notifyChanged();
        EXPECT_EQ(view.grab().toImage().pixelColor(200, 300), QColor(Qt::blue));
    }
    // A view gone no longer listens.
    EXPECT_FALSE(static_cast<bool>(image.changed));
    EXPECT_EQ(image.image.size(), QSize(220, 220));
}

// A double click through the window system, on each board in its phase, with each
// button: every right press turns the aircraft or toggles a mark; only a double left
// click on the opponent's board counts once (one guess painted, not painted and wiped).
TEST_F(UiTest, EveryPressOfADoubleClickActsButTheGuessesOne) {
    struct Case {
        const char* what;
        bool battle;  // else placement
        Qt::MouseButton button;
        std::function<void(const MatchState&, const RecordingWavePlayer&)> check;
    };
    const auto cues = [](const RecordingWavePlayer& p, int cue) {
        const std::vector<int> played = p.cues();
        return static_cast<int>(std::count(played.begin(), played.end(), cue));
    };
    const CellPos target = MakeCell(2, 9);
    const std::vector<Case> cases{
        {"placement, right: turned twice", false, Qt::RightButton,
         [&](const MatchState& s, const RecordingWavePlayer& p) {
             EXPECT_EQ(cues(p, cue::PlaneTurned), 2);
             EXPECT_EQ(s.Orientation, 2);
         }},
        {"placement, left: one aircraft, the second click on it places nothing", false,
         Qt::LeftButton,
         [&](const MatchState& s, const RecordingWavePlayer& p) {
             EXPECT_EQ(s.OwnBoard.PlaneCount, 1);
             EXPECT_EQ(cues(p, cue::PlanePlaced), 1);
         }},
        {"battle, left: one guess", true, Qt::LeftButton,
         [&](const MatchState& s, const RecordingWavePlayer& p) {
             EXPECT_EQ(s.EnemyView.Cells[CellIndex(target)], 1);
             EXPECT_EQ(cues(p, cue::NoteOn), 1);
             EXPECT_EQ(cues(p, cue::NoteOff), 0);
         }},
        {"battle, right: the mark put on and taken off", true, Qt::RightButton,
         [&](const MatchState& s, const RecordingWavePlayer& p) {
             EXPECT_EQ(s.EnemyView.Marks[CellIndex(target)], 0);
             EXPECT_EQ(cues(p, cue::NoteOn), 1);
             EXPECT_EQ(cues(p, cue::NoteOff), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program = std::make_unique<Program>(host, player);
        MainWindow& m = main();
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        Match& match = program->match();
        Arrange(match).VsComputer = true;
        FlowSteps(match).StartNewGame();
        ScriptedHost::SettleAll();
        const int s = match.SquareSize();
        ScriptedHost::SettleAll();
        const auto at = [s](CellPos cell) {
            return QPoint(cell.col * s + s / 2, cell.row * s + s / 2);
        };
        BoardView* board = m.ILoc;
        if (c.battle) {
            for (const PlaneSpot& p :
                 {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4}, PlaneSpot{5, 6, 4}}) {
                match.HoverOwnBoard(at(p.cell()).x(), at(p.cell()).y());
                ScriptedHost::SettleAll();
                match.PlaceAtHover();
                ScriptedHost::SettleAll();
            }
            match.Commit();
            ScriptedHost::SettleAll();
            ASSERT_TRUE(m.isEnabled("GAdv"));
            board = m.IAdv;
        }
        const CellPos cell = c.battle ? target : MakeCell(5, 5);
        QMouseEvent move(QEvent::MouseMove, at(cell), board->mapToGlobal(at(cell)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        player.clear();
        PlatformDoubleClick(board, c.button, at(cell));
        c.check(match.State(), player);
    }
}

TEST_F(UiTest, TheBoardImagesReachTheMatch) {
    MainWindow& m = main();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // A new game against the computer opens placement on the own board.
    Arrange(program->match()).VsComputer = true;
    FlowSteps(program->match()).StartNewGame();
    ScriptedHost::SettleAll();
    ASSERT_TRUE(m.isEnabled("GLoc"));
    player.clear();
    // A preview at the cell under the pointer, then a right click turns it.
    QTest::mouseMove(m.ILoc, QPoint(5 * 20 + 3, 5 * 20 + 3));
    const auto hover = program->match().State().HoverCell;
    EXPECT_EQ(hover, MakeCell(5, 5));
    const int before = program->match().State().Orientation;
    QTest::mouseClick(m.ILoc, Qt::RightButton, {}, QPoint(5 * 20 + 3, 5 * 20 + 3));
    ScriptedHost::SettleAll();
    EXPECT_NE(program->match().State().Orientation, before);
    EXPECT_EQ(count(108), 1);
    // A left click places an aircraft where the preview fits.
    for (int tries = 0; tries < 4 && program->match().State().OwnBoard.PlaneCount == 0; ++tries) {
        QTest::mouseMove(m.ILoc, QPoint(5 * 20 + 3 + tries, 5 * 20 + 3));
        QTest::mouseClick(m.ILoc, Qt::LeftButton, {}, QPoint(5 * 20 + 3 + tries, 5 * 20 + 3));
        ScriptedHost::SettleAll();
        if (program->match().State().OwnBoard.PlaneCount == 0)
            QTest::mouseClick(m.ILoc, Qt::RightButton, {}, QPoint(5 * 20 + 3, 5 * 20 + 3));
        ScriptedHost::SettleAll();
    }
    EXPECT_EQ(program->match().State().OwnBoard.PlaneCount, 1);
    EXPECT_TRUE(m.isEnabled("BDelU"));
}

}  // namespace
}  // namespace korvalis::testing
