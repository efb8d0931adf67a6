// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTest>

#include "display/display.h"
#include "records/options.h"
#include "records_rig.h"
#include "ui/colours_dialog.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"

namespace korvalis {
namespace {

using testing::RecordsRig;

// A started program with its colours dialog shown and a scripted colour chooser.
struct ColoursRig : RecordsRig {
    // The order matters. Start creates the program that colf() and main() reach into, the colours
    // are set before show() because the dialog takes them when it is shown, and the player is
    // cleared last so that tests count their own cues only.
    ColoursRig() {
        Start();
        // Stands in for the real colour chooser: it notes the colour it was opened with and
        // answers with whatever chosen holds at that moment. It captures this, so the rig must
        // stay where it was built.
        colf().ChooseColour = [this](const QColor& initial, QWidget*) {
            offered.push_back(initial);
            return chosen;
        };
        program->display().state.BodyColour = 0x010203;
        program->display().state.CockpitColour = 0x040506;
        program->display().state.IndexColour = 0x070809;
        colf().show();
        player.clear();
    }
    MainWindow& main() { return program->main(); }
    ColoursDialog& colf() { return program->colf(); }
    uint32_t Swatch(ColourSwatch* s) { return ValueFromColour(s->colour()); }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Empty means that the player cancelled the chooser, which is the state a new rig starts in.
    std::optional<QColor> chosen;
    std::vector<QColor> offered;
};

TEST(ColoursDialog, ShowingTakesTheColoursAndDisablesTheMainWindow) {
    ColoursRig rig;
    ColoursDialog& f = rig.colf();
    EXPECT_EQ(f.windowTitle(), "Culori");
    EXPECT_EQ(rig.Swatch(f.Sca), 0x010203u);
    EXPECT_EQ(rig.Swatch(f.Scav), 0x040506u);
    EXPECT_EQ(rig.Swatch(f.Sip), 0x070809u);
    // The main window stays disabled for as long as the dialog is open; closing it with BRen must
    // enable it again.
    EXPECT_FALSE(rig.main().isEnabled());
    rig.Click(f.BRen);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(rig.main().isEnabled());
    EXPECT_EQ(rig.player.cues(), std::vector<int>{111});
}

TEST(ColoursDialog, ResetThenCancelKeepsTheColours) {
    ColoursRig rig;
    ColoursDialog& f = rig.colf();
    rig.Click(f.BRes);
    EXPECT_EQ(rig.Swatch(f.Sca), DefaultBodyColour);
    EXPECT_EQ(rig.Swatch(f.Scav), DefaultCockpitColour);
    EXPECT_EQ(rig.Swatch(f.Sip), DefaultIndexColour);
    EXPECT_EQ(rig.program->display().state.BodyColour, 0x010203u);  // not yet
    rig.Click(f.BRen);
    const DisplayState& s = rig.program->display().state;
    EXPECT_EQ(s.BodyColour, 0x010203u);
    EXPECT_EQ(s.CockpitColour, 0x040506u);
    EXPECT_EQ(s.IndexColour, 0x070809u);
    // BRes plays 110 and BRen plays 111; the order of the list shows which button was handled
    // first.
    EXPECT_EQ(rig.player.cues(), (std::vector<int>{110, 111}));
}

TEST(ColoursDialog, ResetThenAcceptRestoresTheDefaultsInMemoryOnly) {
    ColoursRig rig;
    OptionsRecord saved;
    // Differs both from the default and from the colour the rig sets, so the last check can tell
    // whether accepting wrote to the file.
    saved.BodyColour = 0x111111;
    ASSERT_TRUE(SaveOptionsFile(saved, rig.dir()));
    rig.Click(rig.colf().BRes);
    rig.Click(rig.colf().BAcc);
    const DisplayState& s = rig.program->display().state;
    EXPECT_EQ(s.BodyColour, DefaultBodyColour);
    EXPECT_EQ(s.CockpitColour, DefaultCockpitColour);
    EXPECT_EQ(s.IndexColour, DefaultIndexColour);
    EXPECT_FALSE(rig.colf().isVisible());
    EXPECT_EQ(rig.player.cues(), (std::vector<int>{110, 110}));
    EXPECT_EQ(ReadOptionsFile(rig.dir()).options.BodyColour, 0x111111u);
}

TEST(ColoursDialog, TheChooserOpensOnMouseReleaseAndOnlyAConfirmedColourChangesTheSwatch) {
    ColoursRig rig;
    ColoursDialog& f = rig.colf();
    // Cancelled: the swatch stays as it was.
    QTest::mouseRelease(f.Scav, Qt::RightButton, {}, QPoint(10, 8));
    testing::ScriptedHost::SettleAll();
    ASSERT_EQ(rig.offered.size(), 1u);
    // The chooser opens on the swatch's own colour, here the cockpit colour set by the rig.
    EXPECT_EQ(ValueFromColour(rig.offered[0]), 0x040506u);
    EXPECT_EQ(rig.Swatch(f.Scav), 0x040506u);
    // Confirmed: only the swatch changes until the player accepts.
    rig.chosen = QColor(0x80, 0x40, 0x20);
    QTest::mouseRelease(f.Sip, Qt::LeftButton, {}, QPoint(10, 8));
    testing::ScriptedHost::SettleAll();
    // Red is the low byte of a colour value, so QColor(0x80, 0x40, 0x20) reads as 0x204080.
    EXPECT_EQ(rig.Swatch(f.Sip), 0x204080u);
    EXPECT_EQ(rig.program->display().state.IndexColour, 0x070809u);
    rig.Click(f.BAcc);
    EXPECT_EQ(rig.program->display().state.IndexColour, 0x204080u);
    // Accepting takes all the swatches, and the one whose chooser was cancelled still carries its
    // old colour.
    EXPECT_EQ(rig.program->display().state.CockpitColour, 0x040506u);
    EXPECT_EQ(f.Sca->cursor().shape(), Qt::PointingHandCursor);
}

TEST(ColoursDialog, HelpOpensItsTopicAndPlaysCue129) {
    ColoursRig rig;
    rig.Click(rig.colf().BHelp);
    EXPECT_EQ(rig.player.cues(), std::vector<int>{129});
    EXPECT_TRUE(rig.colf().isVisible());
}

TEST(ColoursDialog, EnlargingAndReducingScalesEveryControl) {
    ColoursRig rig;
    ColoursDialog& f = rig.colf();
    rig.Click(f.BRen);
    // Sizes and positions are multiplied by 3/2 with halves rounded up: the height 65 gives 97.5
    // and becomes 98, and the button's 17 gives 25.5 and becomes 26.
    f.chs(3, 2);
    EXPECT_EQ(f.size(), QSize(348, 98));
    EXPECT_EQ(f.BAcc->geometry(), QRect(216, 12, 98, 26));
    EXPECT_EQ(f.Sip->geometry(), QRect(126, 60, 74, 26));
    // The way back must land on the starting numbers in spite of the rounding: 98 * 2 / 3 is 65.3
    // and becomes 65, 26 * 2 / 3 is 17.3 and becomes 17, and 74 * 2 / 3 is 49.3 and becomes 49.
    f.chs(2, 3);
    EXPECT_EQ(f.size(), QSize(232, 65));
    EXPECT_EQ(f.BAcc->geometry(), QRect(144, 8, 65, 17));
    EXPECT_EQ(f.Sip->geometry(), QRect(84, 40, 49, 17));
}

}  // namespace
}  // namespace korvalis
