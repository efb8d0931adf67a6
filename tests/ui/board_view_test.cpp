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

// A double-click as the platform delivers it: press, release, then the second press
// as a double-click event, and its release.
void DoubleClick(QWidget* w, Qt::MouseButton b, QPoint p) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : b;
        QMouseEvent e(t, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

TEST(BoardView, HandsOnMouseEventsInWidgetPixels) {
    struct Case {
        const char* what;
        std::function<void(BoardView&)> act;
        QStringList want;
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
         },
         {"press L 10,10", "release L 300,10"}},
        // The second press of a double-click is not a second click: a painted guess
        // would be painted and unpainted, a plane placed and removed.
        {"left double-click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::LeftButton, {40, 50});
         },
         {"press L 40,50", "click", "release L 40,50"}},
        {"right double-click",
         [](BoardView& v) {
             DoubleClick(&v, Qt::RightButton, {7, 8});
         },
         {"press R 7,8", "release R 7,8"}},
        {"a click after a double-click counts again",
         [](BoardView& v) {
             DoubleClick(&v, Qt::RightButton, {7, 8});
             QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(9, 9));
         },
         {"press R 7,8", "release R 7,8", "press R 9,9", "release R 9,9"}},
    };
    BoardImage image(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardView view(image);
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

// A right double-click on the opponent's board puts one guess on; the second press
// does not take it off again.
TEST_F(UiTest, ADoubleClickOnTheOpponentsBoardPaintsOneGuess) {
    TMainf& m = main();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    Match& match = program->match();
    Arrange(match).VsComputer = true;
    match.StartNewGame();
    const int s = match.SquareSize();
    for (const PlaneSpot& p : {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4}, PlaneSpot{5, 6, 4}}) {
        match.ILocMouseMove(p.col * s + s / 2, p.row * s + s / 2);
        match.ILocClick();
    }
    match.BincClick();
    ASSERT_TRUE(m.isEnabled("GAdv"));
    const QPoint cell(2 * s + s / 2, 9 * s + s / 2);
    QTest::mouseMove(m.IAdv, cell);
    player.clear();
    DoubleClick(m.IAdv, Qt::RightButton, cell);
    EXPECT_EQ(count(cue::NoteOn), 1);
    EXPECT_EQ(count(cue::NoteOff), 0);
    EXPECT_EQ(match.State().EnemyView.Marks[CellIndex(MakeCell(2, 9))], 1);
}

TEST_F(UiTest, TheBoardImagesReachTheMatch) {
    TMainf& m = main();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // A new game against the computer opens placement on the own board.
    Arrange(program->match()).VsComputer = true;
    program->match().StartNewGame();
    ASSERT_TRUE(m.isEnabled("GLoc"));
    player.clear();
    // A preview at the cell under the pointer, then a right click turns it.
    QTest::mouseMove(m.ILoc, QPoint(5 * 20 + 3, 5 * 20 + 3));
    const auto hover = program->match().State().HoverCell;
    EXPECT_EQ(hover, MakeCell(5, 5));
    const int before = program->match().State().Orientation;
    QTest::mouseClick(m.ILoc, Qt::RightButton, {}, QPoint(5 * 20 + 3, 5 * 20 + 3));
    EXPECT_NE(program->match().State().Orientation, before);
    EXPECT_EQ(count(108), 1);
    // A left click places an aircraft where the preview fits.
    for (int tries = 0; tries < 4 && program->match().State().OwnBoard.PlaneCount == 0; ++tries) {
        QTest::mouseMove(m.ILoc, QPoint(5 * 20 + 3 + tries, 5 * 20 + 3));
        QTest::mouseClick(m.ILoc, Qt::LeftButton, {}, QPoint(5 * 20 + 3 + tries, 5 * 20 + 3));
        if (program->match().State().OwnBoard.PlaneCount == 0)
            QTest::mouseClick(m.ILoc, Qt::RightButton, {}, QPoint(5 * 20 + 3, 5 * 20 + 3));
    }
    EXPECT_EQ(program->match().State().OwnBoard.PlaneCount, 1);
    EXPECT_TRUE(m.isEnabled("BDelU"));
}

}  // namespace
}  // namespace korvalis::testing
