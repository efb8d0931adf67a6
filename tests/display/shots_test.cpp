// Not a check: with KORVALIS_SHOTS set to a folder, saves pictures of boards, frames
// of every animation and the artwork there, for a person to look at.
#include <QDir>
#include <QPainter>

#include "board/shapes.h"
#include "display_fixture.h"

namespace korvalis::testing {
namespace {

// Save writes one finished image. Record runs an animation and saves chosen frames through the
// image's changed callback, so it sees a frame as soon as it is delivered.
class Shots : public DisplayTest {
protected:
    void SetUp() override {
        dir = qEnvironmentVariable("KORVALIS_SHOTS");
        // A skip in SetUp also keeps the test body from running, so the tests can rely on dir
        // being set.
        if (dir.isEmpty()) GTEST_SKIP() << "set KORVALIS_SHOTS to a folder to save pictures";
        // mkpath creates missing parent folders as well and accepts a folder that is already
        // there.
        QDir().mkpath(dir);
    }
    // An image whose width differs from size is stretched to a square of that size. Callers with
    // other widths therefore pass their own, such as 80 for the enlarged cursor, to keep its
    // pixels unsmoothed.
    void Save(const QImage& img, const QString& name, int size = 220) {
        const QImage out = size == img.width() ? img
                                               : img.scaled(size, size, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        out.save(dir + "/" + name + ".png");
    }
    // Saves the frames with the given numbers (1 = the first) delivered to image.
    void Record(BoardImage& image, const QString& name, std::vector<int> wanted,
                const std::function<void()>& run) {
        int n = 0;
        image.changed = [&] {
            ++n;
            // Frame 3 of "wipe" is saved as wipe_003.png, and the padding keeps files in frame
            // order. A wanted number beyond the last frame saves nothing and raises no error.
            for (int w : wanted)
                if (w == n) Save(image.image, QString("%1_%2").arg(name).arg(n, 3, 10, QChar('0')));
        };
        run();
        // The handler refers to locals and parameters of Record, so it must be removed before they
        // go out of scope.
        image.changed = nullptr;
    }
    QString dir;
};

TEST_F(Shots, Boards) {
    Save(Render(Cleared()), "empty");

    // Placement: two aircraft placed, the third tried where it does not fit.
    Aeroport place = Cleared();
    PlacePlane(place, MakeCell(3, 2), 4);
    PlacePlane(place, MakeCell(8, 4), 4);
    PlacePlane(place, MakeCell(9, 8), 3);
    place.CornerColour = LightRed;
    place.Highlight = MakeCell(9, 8);
    Save(Render(place), "placement_red");

    Aeroport battle = Cleared();
    PlacePlane(battle, MakeCell(5, 2), 4);
    PlacePlane(battle, MakeCell(2, 9), 2);
    PlacePlane(battle, MakeCell(9, 6), 1);
    for (auto [c, r] : {std::pair{5, 2}, {5, 3}, {1, 1}, {7, 7}, {3, 8}, {9, 6}, {10, 10}, {4, 5}})
        AddShot(battle, MakeCell(c, r));
    // Cell (7, 7) is also bombed, so the picture shows a cell with both signs, where the shot's
    // marker is the one drawn.
    for (auto [c, r] : {std::pair{2, 2}, {8, 9}, {7, 7}}) battle.Marks[CellIndex(c, r)] = 1;
    battle.Highlight = MakeCell(6, 8);
    battle.CornerColour = LightGreen;
    Save(Render(battle), "battle_220");
    Save(Render(battle), "battle_330", 330);

    Aeroport lit = Cleared();
    lit.Highlight = MakeCell(4, 8);
    const QImage litImage = Render(lit);
    // Scaling without a smooth mode repeats pixels, so the labels are enlarged to hard-edged 4 x 4
    // blocks.
    litImage.copy(0, 0, 220, 20).scaled(880, 80).save(dir + "/labels_top_x4.png");
    // The cut runs from y = 120 to 219, the labels of rows 6 to 10, with the lit row 8 in the
    // middle.
    litImage.copy(0, 120, 40, 100).scaled(160, 400).save(dir + "/labels_left_x4.png");

    for (int n = 1; n <= 14; ++n) Save(RenderPicture(LoadPicture(n)), QString("picture_%1").arg(n));

    Save(Bitmap("INCHIS"), "inchis");
    Save(Bitmap("INCHIS"), "inchis_330", 330);
    QImage icon = display.TargetCursorImage();
    Save(icon.scaled(80, 80), "target_x4", 80);
    const QImage main = QImage::fromData(*LoadResource("bitmap", "MAINICON"));
    Save(main, "mainicon", 32);
    Save(main.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "mainicon_16", 16);
    Save(main.scaled(128, 128), "mainicon_x4", 128);
    const QImage about = QImage::fromData(*LoadResource("bitmap", "ABOUT"));
    about.save(dir + "/about.png");
    about.scaled(240, 252).save(dir + "/about_x4.png");
}

TEST_F(Shots, Animations) {
    const Grid pic = LoadPicture(8);
    Aeroport b = Cluttered();
    Record(display.ownImage, "wipe", {3, 10, 14, 21},
           [&] { display.DiagonalWipe(display.ownImage, b, pic); });
    // Rebuilt before the next animation so that it starts from the same board, whatever the
    // previous one did to the record.
    b = Cluttered();
    Record(display.ownImage, "rising", {1, 4, 8, 12, 14},
           [&] { display.RisingPlanes(display.ownImage, b, pic); });
    b = Cluttered();
    Record(display.ownImage, "cross", {2, 5, 8, 11},
           [&] { display.CrossSweep(display.ownImage, b, pic); });
    b = Cluttered();
    Record(display.ownImage, "flood", {20, 60, 80, 101},
           [&] { display.FloodReveal(display.ownImage, b, pic, FloodMode::Fill); });
    b = Cleared();
    // The picture is also the board's own Cells, so the marking runs over cells that are already
    // occupied.
    b.Cells = LoadPicture(9);
    Record(display.ownImage, "marks", {10, 40, 51},
           [&] { display.FloodReveal(display.ownImage, b, b.Cells, FloodMode::Mark); });

    Aeroport own = Cleared();
    PlacePlane(own, MakeCell(5, 2), 4);
    Record(display.ownImage, "bomb", {2, 20, 40, 60},
           [&] { display.BombDrop(display.ownImage, own, MakeCell(5, 4), true); });
    Record(display.ownImage, "curtain_down", {3, 6, 11}, [&] {
        // While this is false DrawBoard leaves the own image alone, so it cannot draw the board
        // over the curtain.
        display.state.OwnBoardShown = false;
        display.LowerCurtain();
    });
    Record(display.ownImage, "curtain_up", {2, 10, 20}, [&] {
        display.state.OwnBoardShown = true;
        // DrawBoard does not pump messages while this is off. It is switched on again afterwards
        // because the fixture's display keeps the setting.
        display.state.DrawPumpsMessages = false;
        display.RaiseCurtain(own);
        display.state.DrawPumpsMessages = true;
    });
}

}  // namespace
}  // namespace korvalis::testing
