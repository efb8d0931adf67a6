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
    const Case cases[] = {{false, true, 0}, {false, true, 1}, {false, true, 2},
                          {false, false, 0}, {false, false, 1}, {true, true, 0},
                          {true, true, 1},  {true, false, 1}};
    for (const Case& c : cases) {
        sound.SoundOn = c.soundBefore;
        for (int k = 0; k < c.switches; ++k)
            host.atPump(5 + 5 * k, [&] { sound.SoundOn = !sound.SoundOn; });
        display.BombDrop(display.ownImage, Cleared(), MakeCell(3, 3), c.vsComputer);
        const bool expected = c.soundBefore != (c.switches % 2 == 1);
        EXPECT_EQ(sound.SoundOn, expected)
            << "computer " << c.vsComputer << " before " << c.soundBefore << " switches "
            << c.switches;
    }
}

}  // namespace
}  // namespace korvalis::testing
