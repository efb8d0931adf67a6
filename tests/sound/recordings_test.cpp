// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every cue the program names is embedded, in the one wave format, of about its length;
// the commentary's words in English too (en#<cue>), of the Romanian words' lengths.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "ima_test_decoder.h"
#include "platform/resources.h"

namespace korvalis {
namespace {

// Checks the embedded wave resources against one table of cue numbers and expected lengths in
// seconds. Recordings() builds that table, EnglishWords() derives the second language from it, and
// All() joins the two for both tests. The first test compares the joined names with what the
// resource folder holds, so a missing and a surplus file both fail. The second runs once per
// recording, decodes the bytes with the tests' own reader, checks the format and length, then has
// SDL decode the same bytes and compares sample by sample.
struct Recording {
    int cue;
    double low, high;  // seconds
    // Left out of the table rows, so they get "#" and cue 100 is named "#100"; an English word is
    // named like "en#220".
    const char* prefix = "#";
    QString name() const { return QLatin1String(prefix) + QString::number(cue); }
};

std::vector<Recording> Recordings() {
    std::vector<Recording> out = {
        {100, 1.15, 1.15}, {101, 0.05, 0.05}, {102, 0.46, 0.46}, {105, 0.05, 0.05},
        {106, 0.05, 0.05}, {107, 0.05, 0.05}, {108, 0.14, 0.14}, {109, 0.65, 0.65},
        {110, 0.32, 0.32}, {111, 0.18, 0.18}, {115, 1.01, 1.01}, {116, 1.01, 1.01},
        {121, 1.06, 1.06}, {122, 1.34, 1.34}, {123, 0.92, 0.92}, {125, 0.18, 0.18},
        {126, 0.69, 0.69}, {127, 0.18, 0.18}, {128, 0.18, 0.18}, {129, 1.34, 1.34},
        {130, 0.18, 0.18}, {131, 1.15, 1.15}, {135, 0.46, 0.46}, {136, 0.46, 0.46},
        {137, 1.89, 1.89}, {138, 1.57, 1.57}, {139, 1.61, 1.61}, {140, 1.98, 1.98},
        {220, 1.66, 1.66}, {221, 1.34, 1.34}, {222, 1.66, 1.66}, {223, 1.43, 1.43},
        {224, 0.97, 0.97},
    };
    for (int n = 201; n <= 210; ++n) out.push_back({n, 0.05, 0.05});
    for (int n = 231; n <= 240; ++n) out.push_back({n, 0.37, 0.60});  // the columns
    for (int n = 241; n <= 250; ++n) out.push_back({n, 0.69, 1.15});  // the rows
    return out;
}

// The commentary's words in English: those of the Romanian recordings 220-250.
std::vector<Recording> EnglishWords() {
    std::vector<Recording> out;
    for (Recording r : Recordings()) {
        if (r.cue < 220) continue;
        r.prefix = "en#";
        out.push_back(r);
    }
    return out;
}

std::vector<Recording> All() {
    std::vector<Recording> out = Recordings();
    for (const Recording& r : EnglishWords()) out.push_back(r);
    return out;
}

TEST(Recordings, TheSixtyThreeCuesTheTwentyFiveEnglishWordsAndNoOthers) {
    std::set<QString> expected;
    for (const auto& r : All()) expected.insert(r.name());
    // The set folds equal names together, so a cue listed twice in the table fails here instead of
    // hiding a gap.
    ASSERT_EQ(expected.size(), 63u + 25u);
    const QStringList entries = QDir(":/korvalis/wave").entryList(QDir::Files);
    std::set<QString> present;
    for (const QString& e : entries) present.insert(QString(e).remove(".wav"));
    EXPECT_EQ(present, expected);
}

class RecordingTest : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordingTest, IsMonoImaAdpcmOfAboutItsLength) {
    const Recording& r = GetParam();
    const auto bytes = LoadResource("WAVE", r.name());
    ASSERT_TRUE(bytes.has_value());
    // Points into the loaded bytes without copying; both decoders below read through it, so bytes
    // has to outlive them.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());

    const auto wave = testing::DecodeImaWave({data, std::size_t(bytes->size())});
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->formatTag, 17);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 22050);
    EXPECT_EQ(wave->bitsPerSample, 4);
    EXPECT_EQ(wave->blockAlign, 512);
    // A mono block of 512 bytes has a 4-byte header that carries one sample, then 508 bytes of two
    // samples each: 1 + 1016 = 1017.
    EXPECT_EQ(wave->samplesPerBlock, 1017);
    ASSERT_TRUE(wave->hasFact);
    ASSERT_EQ(wave->samples.size(), wave->factSamples);

    const double seconds = wave->factSamples / 22050.0;
    // A quarter either way. For a 0.05 s cue that allows 0.0375 to 0.0625 s, and as one block
    // lasts 1017 / 22050 = 0.046 s, exactly one block fits.
    EXPECT_GE(seconds, r.low * 0.75);
    EXPECT_LE(seconds, r.high * 1.25);

    // SDL decodes it to the same samples.
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(bytes->size()));
    // The 1 has SDL close rw itself, also when loading fails.
    ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16SYS);
    // SDL gives the length in bytes, and a mono 16-bit sample takes two.
    const std::size_t frames = len / 2;
    // Whole blocks only, so every player agrees on the length.
    EXPECT_EQ(wave->factSamples % 1017, 0u);
    EXPECT_EQ(frames, wave->factSamples);
    std::vector<std::int16_t> sdl(frames);
    std::memcpy(sdl.data(), buf, frames * 2);
    SDL_FreeWAV(buf);
    EXPECT_EQ(sdl, wave->samples);
}

// Test names may not contain "#", so the cue's name can't be used as it is; "en220" stays distinct
// from "220".
INSTANTIATE_TEST_SUITE_P(Cues, RecordingTest, ::testing::ValuesIn(All()), [](const auto& test) {
    return (test.param.prefix[0] == 'e' ? "en" : "") + std::to_string(test.param.cue);
});

}  // namespace
}  // namespace korvalis
