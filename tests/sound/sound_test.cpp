// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cue variants and the spoken commentary, heard through a recording player.
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "support/recording_wave_player.h"

namespace korvalis {
namespace {

using testing::RecordingWavePlayer;

// Drives Sound with a player that records requests instead of making noise, then reads back the
// names and flags it was asked for. The spoken commentary is checked from a table of shots, each
// with the exact sequence of cue numbers expected. The remaining tests cover the two switches,
// commentary and sound, which work independently, and the flags each way of playing passes on.
// Each case builds a fresh player and Sound, so no request or switch carries over.
CellPos Cell(int col, int row) { return CellPos{int8_t(col), int8_t(row)}; }

struct ShotCase {
    const char* what;
    // A plain int, so that a row can hold a class such as 40 that is then cast to Shot.
    int col, row, shotClass;
    std::vector<int> cues;
};

class SayShotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(SayShotTest, AnnouncesWhoColumnRowAndResultInOrder) {
    const ShotCase& c = GetParam();
    RecordingWavePlayer player;
    Sound sound(player);
    sound.CommentaryOn = true;
    sound.SayShot(Cell(c.col, c.row), static_cast<Shot>(c.shotClass));
    EXPECT_EQ(player.cues(), c.cues);
    // Each word must be played to its end before the next is asked for; an asynchronous request
    // would let a later word cut off an earlier one.
    for (const auto& r : player.requests) {
        EXPECT_FALSE(r.async) << r.name.toStdString();
        EXPECT_FALSE(r.noStop) << r.name.toStdString();
    }
}

// The four cues are who, 230 + column, 240 + row and the result. C7 gives 233 and 247. Classes 1
// to 3 start with 224, the higher ones with 220, and classes 4 to 6 repeat the results of 1 to 3.
// Past the byte, column 27 gives 257 - 256 = 1, row 20 gives 260 - 256 = 4, and class 40 gives 220
// + 37 - 256 = 1.
INSTANTIATE_TEST_SUITE_P(
    Commentary, SayShotTest,
    ::testing::Values(ShotCase{"opponent cockpit C7", 3, 7, 6, {220, 233, 247, 223}},
                      ShotCase{"own miss J10", 10, 10, 2, {224, 240, 250, 222}},
                      ShotCase{"opponent hit A1", 1, 1, 4, {220, 231, 241, 221}},
                      ShotCase{"own hit A1", 1, 1, 1, {224, 231, 241, 221}},
                      ShotCase{"own cockpit E2", 5, 2, 3, {224, 235, 242, 223}},
                      ShotCase{"opponent miss H9", 8, 9, 5, {220, 238, 249, 222}},
                      // Cue numbers are bytes: the sums wrap modulo 256.
                      ShotCase{"column and row past the byte", 27, 20, 1, {224, 1, 4, 221}},
                      ShotCase{"class past the byte", 1, 1, 40, {220, 231, 241, 1}}));

TEST(SayShot, TheClassOfABombFromWhatItHitAndWhoseItIs) {
    EXPECT_EQ(ShotClass(ShotHit::Body, true), Shot::Body);
    EXPECT_EQ(ShotClass(ShotHit::Water, true), Shot::Water);
    EXPECT_EQ(ShotClass(ShotHit::Cockpit, true), Shot::Cockpit);
    EXPECT_EQ(ShotClass(ShotHit::Body, false), Shot::TheirBody);
    EXPECT_EQ(ShotClass(ShotHit::Water, false), Shot::TheirWater);
    EXPECT_EQ(ShotClass(ShotHit::Cockpit, false), Shot::TheirCockpit);
}

TEST(SayShot, SilentWhileCommentaryIsOff) {
    RecordingWavePlayer player;
    Sound sound(player);
    EXPECT_FALSE(sound.CommentaryOn);  // the default
    // SoundOn is left at its default, on, so the silence comes from the commentary switch alone.
    sound.SayShot(Cell(3, 7), Shot::TheirCockpit);
    EXPECT_TRUE(player.requests.empty());
}

TEST(SayShot, HeardWithSoundOffAndLeavesTheSwitchAsItWas) {
    // Both starting values are needed: code that turned sound on to speak and then set a fixed
    // value would pass with one of them.
    for (const bool soundOn : {false, true}) {
        RecordingWavePlayer player;
        Sound sound(player);
        sound.SoundOn = soundOn;
        sound.CommentaryOn = true;
        sound.SayShot(Cell(2, 4), Shot::TheirWater);
        EXPECT_EQ(player.cues(), (std::vector<int>{220, 232, 244, 222}));
        EXPECT_EQ(sound.SoundOn, soundOn);
        // Only the commentary ignores the switch.
        player.clear();
        sound.PlayCue(110);
        EXPECT_EQ(player.requests.size(), soundOn ? 1u : 0u);
    }
}

struct VariantCase {
    const char* what;
    // The variants take an int, so 300 reaches them whole and is cut to a byte inside Sound: 300 -
    // 256 = 44.
    void (Sound::*play)(int);
    bool async, noStop;
};

TEST(Sound, VariantsAskThePlayerForTheirWayOfPlaying) {
    const VariantCase cases[] = {
        {"PlayCue", &Sound::PlayCue, true, false},
        {"PlayCueNoStop", &Sound::PlayCueNoStop, true, true},
        {"PlayCueSync", &Sound::PlayCueSync, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingWavePlayer player;
        Sound sound(player);
        EXPECT_TRUE(sound.SoundOn);  // the default
        (sound.*c.play)(122);
        (sound.*c.play)(300);  // a byte: 300 is cue 44
        // Stops the test here on a wrong count, since the lines below index both requests.
        ASSERT_EQ(player.requests.size(), 2u);
        EXPECT_EQ(player.requests[0].name, "#122");
        EXPECT_EQ(player.requests[1].name, "#44");
        EXPECT_EQ(player.requests[0].async, c.async);
        EXPECT_EQ(player.requests[0].noStop, c.noStop);

        player.clear();
        sound.SoundOn = false;
        (sound.*c.play)(122);
        EXPECT_TRUE(player.requests.empty());
    }
}

TEST(Sound, PlayWavePassesTheNameAndFlagsStraightOn) {
    RecordingWavePlayer player;
    Sound sound(player);
    // None of the three cue variants asks for this pair of flags, so it can only come from the
    // arguments.
    sound.PlayWave("#131", false, true);
    ASSERT_EQ(player.requests.size(), 1u);
    EXPECT_EQ(player.requests[0].name, "#131");
    EXPECT_FALSE(player.requests[0].async);
    EXPECT_TRUE(player.requests[0].noStop);
}

}  // namespace
}  // namespace korvalis
