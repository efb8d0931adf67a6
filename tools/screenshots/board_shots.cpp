// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the renderer's work for a person to look at, not a check: boards in
// placement and battle, frames of every animation, the artwork and the icons.
//
//   board_shots OUT-DIR
//
// Runs offscreen on the display's own code, with a host that never sleeps.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

#include "board/shapes.h"
#include "display/display_fixture.h"

namespace korvalis::testing {
namespace {

// Draws boards and display effects through one shared Display and writes them as PNG files into
// dir_. Boards makes still pictures, mostly through Render and Save. Animations runs each effect
// inside Record, which picks numbered frames out of the stream delivered to the display's own
// image.
class Shots {
public:
    explicit Shots(QString dir) : dir_(std::move(dir)) {}

    void Boards();
    void Animations();

private:
    void Save(const QImage& img, const QString& name, int size = 220) {
        // Only the width is compared: an image already size wide is written untouched, whatever
        // its height. Anything else is smoothed into a size by size square, so pictures that
        // aren't square have to bypass Save.
        const QImage out = size == img.width() ? img
                                               : img.scaled(size, size, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        out.save(dir_ + "/" + name + ".png");
    }
    // The image DrawBoard makes of board, drawn on a spare image without pumping.
    QImage Render(const Board& board) {
        BoardImage spare(false);
        display_.DrawBoard(spare, board);
        return spare.image;
    }
    // Saves the frames with the given numbers (1 = the first) delivered to image.
    void Record(BoardImage& image, const QString& name, std::vector<int> wanted,
                const std::function<void()>& run) {
        int n = 0;
        // The callback refers to n and to Record's parameters, so it must not outlive this call;
        // that is why it is cleared at the end. With name "wipe" and wanted {3, 10}, the third and
        // tenth calls write wipe_003.png and wipe_010.png. A number past the last frame writes
        // nothing.
        image.changed = [&] {
            ++n;
            for (int w : wanted)
                if (w == n) Save(image.image, QString("%1_%2").arg(name).arg(n, 3, 10, QChar('0')));
        };
        run();
        // Runs while the callback is still installed, so frames delivered during settling are
        // counted too.
        host_.settle();
        image.changed = nullptr;
    }
    QString dir_;
    ScriptedHost host_;
    Random random_{12345};
    RecordingWavePlayer player_;
    Sound sound_{player_};
    FakeControls controls_;
    // Declared last because members are built in declaration order and this one is built from
    // host_, random_ and sound_; sound_ likewise has to follow player_.
    Display display_{host_, random_, sound_};
};

void Shots::Boards() {
    Save(Render(Cleared()), "empty");

    // Placement: two aircraft placed, the third tried where it does not fit.
    Board place = Cleared();
    PlacePlane(place, MakeCell(3, 2), 4);
    PlacePlane(place, MakeCell(8, 4), 4);
    PlacePlane(place, MakeCell(9, 8), 3);
    place.CornerColour = LightRed;
    place.Highlight = MakeCell(9, 8);
    Save(Render(place), "placement_red");

    Board battle = Cleared();
    PlacePlane(battle, MakeCell(5, 2), 4);
    PlacePlane(battle, MakeCell(2, 9), 2);
    PlacePlane(battle, MakeCell(9, 6), 1);
    // The element type is deduced from the one spelled-out std::pair; the bare braces then convert
    // to it, so at least one must stay written in full.
    for (auto [c, r] : {std::pair{5, 2}, {5, 3}, {1, 1}, {7, 7}, {3, 8}, {9, 6}, {10, 10}, {4, 5}})
        AddShot(battle, MakeCell(c, r));
    // Cell (7, 7) is also in the shot list above, so the picture shows a cell with both a shot and
    // a mark.
    for (auto [c, r] : {std::pair{2, 2}, {8, 9}, {7, 7}}) battle.Marks[CellIndex(c, r)] = 1;
    battle.Highlight = MakeCell(6, 8);
    battle.CornerColour = LightGreen;
    Save(Render(battle), "battle_220");
    Save(Render(battle), "battle_330", 330);

    Board lit = Cleared();
    lit.Highlight = MakeCell(4, 8);
    const QImage litImage = Render(lit);
    // Scaled four times without smoothing, which keeps the single pixels visible as blocks, and
    // saved directly because Save would squash the strip into a square.
    litImage.copy(0, 0, 220, 20).scaled(880, 80).save(dir_ + "/labels_top_x4.png");
    litImage.copy(0, 120, 40, 100).scaled(160, 400).save(dir_ + "/labels_left_x4.png");

    for (int n = 1; n <= 14; ++n) {
        Board b = Cleared();
        b.Cells = LoadPicture(n);
        Save(Render(b), QString("picture_%1").arg(n));
    }

    Save(Bitmap("INCHIS"), "inchis");
    Save(Bitmap("INCHIS"), "inchis_330", 330);
    QImage icon = display_.TargetCursorImage();
    // Enlarged here with Qt's default unsmoothed scaling; Save then finds the width already right
    // and leaves the hard pixel edges alone.
    Save(icon.scaled(80, 80), "target_x4", 80);
    const QImage main = QImage::fromData(*LoadResource("bitmap", "MAINICON"));
    Save(main, "mainicon", 32);
    Save(main.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "mainicon_16", 16);
    Save(main.scaled(128, 128), "mainicon_x4", 128);
    const QImage about = QImage::fromData(*LoadResource("bitmap", "ABOUT"));
    about.save(dir_ + "/about.png");
    about.scaled(240, 252).save(dir_ + "/about_x4.png");
}

void Shots::Animations() {
    const Grid pic = LoadPicture(8);
    // A reference, not a copy: the curtain calls below take no image argument, so Record has to
    // listen on the display's own image to see their frames.
    BoardImage& own = display_.ownImage;
    Board b = Cluttered();
    Record(own, "wipe", {3, 10, 14, 21}, [&] { display_.DiagonalWipe(own, b, pic); });
    // Each effect gets a fresh board, so its pictures don't depend on what the one before did to
    // b.
    b = Cluttered();
    Record(own, "rising", {1, 4, 8, 12, 14}, [&] { display_.RisingPlanes(own, b, pic); });
    b = Cluttered();
    Record(own, "cross", {2, 5, 8, 11}, [&] { display_.CrossSweep(own, b, pic); });
    b = Cluttered();
    Record(own, "flood", {20, 60, 80, 101},
           [&] { display_.FloodReveal(own, b, pic, FloodMode::Fill); });
    b = Cleared();
    b.Cells = LoadPicture(9);
    Record(own, "marks", {10, 40, 51},
           [&] { display_.FloodReveal(own, b, b.Cells, FloodMode::Mark); });

    Board board = Cleared();
    PlacePlane(board, MakeCell(5, 2), 4);
    Record(own, "bomb", {2, 20, 40, 60},
           [&] { display_.BombDrop(own, board, MakeCell(5, 4), true); });
    Record(own, "curtain_down", {3, 6, 11}, [&] {
        // The flag is set inside the recorded call, just before the curtain moves. Both curtain
        // runs share one display, so the raising starts from the state the lowering left.
        display_.state.OwnBoardShown = false;
        display_.LowerCurtain();
    });
    Record(own, "curtain_up", {2, 10, 20}, [&] {
        display_.state.OwnBoardShown = true;
        display_.RaiseCurtain(board);
    });
}

}  // namespace
}  // namespace korvalis::testing

int main(int argc, char** argv) {
    // Must come before the application object, which chooses its platform plugin while being
    // constructed. A value already set by the user wins; unset and empty both become offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication is built because it removes the options it recognises from
    // argc and argv, so "-platform xcb OUT" still counts as one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_shots OUT-DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "board_shots: cannot make %s\n", argv[1]);
        return 1;
    }
    korvalis::testing::Shots shots(dir);
    shots.Boards();
    shots.Animations();
    // Read back from the directory rather than tallied while saving; the exit code is 1 when it
    // holds no PNG.
    const int count = int(QDir(dir).entryList({"*.png"}, QDir::Files).size());
    std::printf("%d pictures in %s\n", count, argv[1]);
    return count > 0 ? 0 : 1;
}
