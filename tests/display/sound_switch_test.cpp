// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Switching the sound from the menu while a bomb falls: once the bomb has landed the
// sound is as the player left it, whatever the bomb muted in between.
#include "display_fixture.h"

namespace korvalis::testing {
namespace {

TEST_F(DisplayTest, ASoundSwitchDuringTheFallingBombStands) {
    struct Case {
        bool vsComputer;
        bool soundBefore;
        int switches;  // how many times the player switches while the bomb falls
    };
    const Case cases[] = {{false, true, 0},  {false, true, 1}, {false, true, 2}, {false, false, 0},
                          {false, false, 1}, {true, true, 0},  {true, true, 1},  {true, false, 1}};
    for (const Case& c : cases) {
        sound.SoundOn = c.soundBefore;
        for (int k = 0; k < c.switches; ++k)
            host.atTick(5 + 5 * k, [&] { sound.SoundOn = !sound.SoundOn; });
        display.BombDrop(display.ownImage, Cleared(), MakeCell(3, 3), c.vsComputer);
        host.settle();
        const bool expected = c.soundBefore != (c.switches % 2 == 1);
        EXPECT_EQ(sound.SoundOn, expected) << "computer " << c.vsComputer << " before "
                                           << c.soundBefore << " switches " << c.switches;
    }
}

// The bomb's silence is a mute beside the player's switch, so neither a switch made
// while the bomb falls nor a cue asked after it breaks the silence: the menu's
// switching cues and a chat line's cue stay unheard until the bomb has landed.
TEST_F(DisplayTest, TheFallingBombsSilenceHoldsThroughASoundSwitch) {
    // What the menu's sound command does.
    const auto menuSwitch = [&] {
        if (sound.SoundOn) sound.PlayCue(135);
        sound.SoundOn = !sound.SoundOn;
        if (sound.SoundOn) sound.PlayCue(136);
    };
    struct Case {
        bool soundBefore;
        std::vector<int> heard;
    };
    const Case cases[] = {{true, {140}}, {false, {123}}};
    for (const Case& c : cases) {
        player.clear();
        sound.SoundOn = c.soundBefore;
        host.atTick(5, menuSwitch);
        host.atTick(10, [&] { sound.PlayCue(130); });
        display.BombDrop(display.ownImage, Cleared(), MakeCell(3, 3), false);
        host.settle();
        EXPECT_EQ(player.cues(), c.heard) << "sound before " << c.soundBefore;
        EXPECT_EQ(sound.SoundOn, !c.soundBefore);
    }
}

}  // namespace
}  // namespace korvalis::testing
