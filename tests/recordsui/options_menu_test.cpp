// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/options_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "display/display.h"
#include "records/options.h"
#include "records_rig.h"
#include "sound/sound.h"
#include "ui/colours_dialog.h"
#include "ui/games_list_window.h"
#include "ui/main_window.h"

namespace korvalis {
namespace {

using testing::RecordsRig;

// Runs the whole program in a RecordsRig and checks how the options file and the running state
// follow each other. Start loads Brevo.opt into the display, the sound, the menu checks and the
// window sizes, so a test that needs a certain file writes it before calling Start. The menu
// commands then change that state, and MSalOClick writes it back. Tests call SettleAll after a
// command before they look at its results, and read the message boxes shown from rig.host.asked.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

TEST(LoadOptions, FirstStartGivesTheDefaultsAndSavingWritesThem) {
    RecordsRig rig;
    MainWindow& main = rig.Start().main();
    const DisplayState& s = rig.program->display().state;
    EXPECT_EQ(s.BodyColour, 0x008000u);
    EXPECT_EQ(s.CockpitColour, 0x0000FFu);
    EXPECT_EQ(s.IndexColour, 0xFFFF00u);
    EXPECT_TRUE(rig.program->sound().SoundOn);
    EXPECT_FALSE(rig.program->sound().CommentaryOn);
    EXPECT_EQ(main.action("MSnd")->text(), "&Opreste");
    for (const char* item : {"MCom", "MMd", "MRF"}) EXPECT_FALSE(main.isChecked(item)) << item;
    // The dialog's size without enlargement; the cases with OthersEnlarged set compare against 3/2
    // of it.
    EXPECT_EQ(rig.program->colf().size(), QSize(232, 65));

    main.MSalOClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(rig.Read("Brevo.opt"), Bytes({0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                            0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00}));
    // ASSERT rather than EXPECT, since the next line indexes the first box and must not run on an
    // empty list.
    ASSERT_EQ(rig.host.asked.size(), 1u);
    const MessageBox& box = rig.host.asked[0];
    EXPECT_EQ(box.text, "Optiunile au fost salvate");
    EXPECT_EQ(box.caption, "Optiuni");
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.owner, "Mainf");
}

TEST(LoadOptions, SavedSettingsComeBack) {
    struct Case {
        const char* what;
        QByteArray file;
        uint32_t body;
        bool soundOn, commentary, mainEnlarged, othersEnlarged;
        // The caption offers the opposite of the present state: "&Opreste" while the sound is on,
        // "&Porneste" while it is off.
        const char* soundCaption;
    };
    // The flag bytes stand in the order main enlarged, others enlarged, sound, commentary. Colours
    // are stored low byte first, so 1, 2, 3, 0 is 0x030201. The 15-byte file holds a complete body
    // colour, yet the default 0x008000 is expected: a short file is dropped whole.
    const Case cases[] = {
        {"everything set", Bytes({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 0, 1}), 0x030201, false,
         true, true, true, "&Porneste"},
        {"flags as any non-zero byte", Bytes({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 9, 0, 0xFF, 2}),
         0x030201, true, true, true, false, "&Opreste"},
        {"only the main window enlarged",
         Bytes({0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 1, 0, 1, 0}), 0x008000, true, false,
         true, false, "&Opreste"},
        {"short file gives the defaults", Bytes({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 0}),
         0x008000, true, false, false, false, "&Opreste"},
        {"empty file gives the defaults", {}, 0x008000, true, false, false, false, "&Opreste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case gives a new directory and a new program, so nothing loaded by
        // one case carries over to the next.
        RecordsRig rig;
        rig.Write("Brevo.opt", c.file);
        Program& p = rig.Start();
        MainWindow& main = p.main();
        EXPECT_EQ(rig.program->display().state.BodyColour, c.body);
        EXPECT_EQ(rig.program->sound().SoundOn, c.soundOn);
        EXPECT_EQ(rig.program->sound().CommentaryOn, c.commentary);
        EXPECT_EQ(main.isChecked("MCom"), c.commentary);
        EXPECT_EQ(main.isChecked("MMd"), c.mainEnlarged);
        EXPECT_EQ(main.isChecked("MRF"), c.othersEnlarged);
        EXPECT_EQ(main.action("MSnd")->text(), c.soundCaption);
        // The secondary windows are enlarged by 3/2 at once; the main window waits
        // until it is shown.
        EXPECT_EQ(p.colf().size(), c.othersEnlarged ? QSize(348, 98) : QSize(232, 65));
        // Halves round up: 489 * 3 / 2 is 733.5 and becomes 734, and 353 * 3 / 2 is 529.5 and
        // becomes 530.
        EXPECT_EQ(p.glistf().size(), c.othersEnlarged ? QSize(734, 530) : QSize(489, 353));
        EXPECT_TRUE(rig.host.asked.empty());  // nothing is asked at start-up
    }
}

TEST(LoadOptions, ALowerCaseFileIsTheOptionsFile) {
    RecordsRig rig;
    rig.Write("brevo.opt", Bytes({0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 1, 1, 0}));
    MainWindow& main = rig.Start().main();
    EXPECT_TRUE(main.isChecked("MRF"));
    main.MSalOClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(rig.Files(), QStringList{"brevo.opt"});
    // Byte 13 is the OthersEnlarged flag. It was 1 in the file, went through the menu check and
    // came back as 1.
    EXPECT_EQ(rig.Read("brevo.opt")[13], 1);
}

TEST(MSalOClick, AFailedSaveWarnsAndDoesNotConfirm) {
    RecordsRig rig;
    MainWindow& main = rig.Start().main();
    // Made after the start, so the program has already loaded its defaults and the save is the
    // step that meets the directory.
    ASSERT_TRUE(rig.dir().mkdir("Brevo.opt"));  // the name is taken by a directory
    main.MSalOClick();
    testing::ScriptedHost::SettleAll();
    ASSERT_EQ(rig.host.asked.size(), 1u);
    const MessageBox& box = rig.host.asked[0];
    EXPECT_EQ(box.icon, Icon::Warning);
    EXPECT_EQ(box.caption, "Optiuni");
    // Compares the beginning alone, because the reason that follows depends on the failure.
    EXPECT_TRUE(box.text.startsWith("Optiunile nu au putut fi salvate")) << box.text.toStdString();
    EXPECT_TRUE(rig.Files().isEmpty());
}

// A link planted as the options file: the save is refused with its reason, the file
// it points at stays as it was, and no "saved" is said.
TEST(MSalOClick, ALinkAsTheOptionsFileIsRefusedWithItsReason) {
    RecordsRig rig;
    QTemporaryDir other;
    const QString target = other.filePath("theirs");
    {
        // The inner scope destroys the QFile, which closes it and flushes the bytes before the
        // link is made.
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("theirs");
    }
    ASSERT_TRUE(QFile::link(target, rig.path("Brevo.opt")));
    // The start reads through the link, finds 6 bytes where 16 are needed and asks nothing, so the
    // one box counted below comes from the save.
    MainWindow& main = rig.Start().main();
    main.MSalOClick();
    testing::ScriptedHost::SettleAll();
    ASSERT_EQ(rig.host.asked.size(), 1u);
    EXPECT_EQ(rig.host.asked[0].text,
              "Optiunile nu au putut fi salvate (Brevo.opt): fisierul este o legatura simbolica");
    EXPECT_EQ(rig.host.asked[0].icon, Icon::Warning);
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), "theirs");
}

TEST(MSalOClick, SavesTheSettingsAsTheyStand) {
    RecordsRig rig;
    MainWindow& main = rig.Start().main();
    // Set directly in the display state, without the colours dialog: the save has to take the
    // colour from there.
    rig.program->display().state.IndexColour = 0x123456;
    main.MComClick();
    testing::ScriptedHost::SettleAll();
    main.MSndClick();
    testing::ScriptedHost::SettleAll();
    main.MRFClick();
    testing::ScriptedHost::SettleAll();
    main.MSalOClick();
    testing::ScriptedHost::SettleAll();
    // The index colour 0x123456 lies at offset 8 as 56 34 12 00. The flags 00 01 00 01 mean others
    // enlarged, sound off and commentary on: switching the sound off does not clear the commentary
    // choice.
    EXPECT_EQ(rig.Read("Brevo.opt"), Bytes({0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x56,
                                            0x34, 0x12, 0x00, 0x00, 0x01, 0x00, 0x01}));
}

TEST(MSndClick, SwitchingOffAndOnPlaysItsCuesAndFlipsTheCaption) {
    RecordsRig rig;
    MainWindow& main = rig.Start().main();
    // Drops the cue played by the start, so that the lists below hold the cues of the clicks
    // alone.
    rig.player.clear();
    main.MSndClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_FALSE(rig.program->sound().SoundOn);
    EXPECT_EQ(main.action("MSnd")->text(), "&Porneste");
    // Cue 135 is still played although the sound ends up off.
    EXPECT_EQ(rig.player.cues(), std::vector<int>{135});
    main.MSndClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_TRUE(rig.program->sound().SoundOn);
    EXPECT_EQ(main.action("MSnd")->text(), "&Opreste");
    // The player was not cleared between the clicks, so the first cue is still in the list.
    EXPECT_EQ(rig.player.cues(), (std::vector<int>{135, 136}));
}

TEST(MComClick, TogglesTheCheckAndTheCommentaryWithoutACue) {
    RecordsRig rig;
    MainWindow& main = rig.Start().main();
    rig.player.clear();
    main.MComClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_TRUE(main.isChecked("MCom"));
    EXPECT_TRUE(rig.program->sound().CommentaryOn);
    // Commentary and sound are separate switches; turning one must leave the other alone.
    EXPECT_TRUE(rig.program->sound().SoundOn);
    main.MComClick();
    testing::ScriptedHost::SettleAll();
    EXPECT_FALSE(main.isChecked("MCom"));
    EXPECT_FALSE(rig.program->sound().CommentaryOn);
    EXPECT_TRUE(rig.player.cues().empty());
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

TEST(LoadOptions, ASavedMainEnlargementIsAppliedWhenTheWindowIsShown) {
    testing::RecordsRig rig;
    rig.Write("Brevo.opt", Bytes({0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 1, 0, 1, 0}));
    MainWindow& main = rig.Start().main();
    // Measured before show(), while the window still has its normal size; taken later, it would
    // already be the enlarged width.
    const int normalWidth = main.centralWidget()->width();
    main.show();
    EXPECT_TRUE(main.isChecked("MMd"));
    // Adding 1 before the division rounds a half up: a width of 101 would give 304 / 2 = 152.
    EXPECT_EQ(main.centralWidget()->width(), (normalWidth * 3 + 1) / 2);
}

TEST(OptionsMenu, TheMenuItemsReachTheCommands) {
    testing::RecordsRig rig;
    MainWindow& main = rig.Start().main();
    // Triggers the menu action instead of calling the handler, so a menu item that is not
    // connected to its command fails here.
    main.action("MCom")->trigger();
    testing::ScriptedHost::SettleAll();
    EXPECT_TRUE(main.isChecked("MCom"));
    EXPECT_TRUE(rig.program->sound().CommentaryOn);
    main.action("MSnd")->trigger();
    testing::ScriptedHost::SettleAll();
    EXPECT_EQ(main.action("MSnd")->text(), "&Porneste");
    EXPECT_FALSE(rig.program->sound().SoundOn);
    main.action("MSalO")->trigger();
    testing::ScriptedHost::SettleAll();
    // From offset 12 on there are just the four flags: both enlargements off, sound off,
    // commentary on.
    EXPECT_EQ(rig.Read("Brevo.opt").mid(12), Bytes({0, 0, 0, 1}));
}

}  // namespace
}  // namespace korvalis
